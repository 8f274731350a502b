/*
 * Matches baby events against a wish by the text of its kind and looks up its displayed texts. A
 * `WishChecker` on the same object is optional: `Init` finds and resets it, and `OnUpdate` drives
 * it, apart from the verdict that `Check` gives.
 */
#include "game/household/wishes/Wish.h"

#include "engine/data/Description.h"
#include "engine/data/Values.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Log.h"
#include "game/core/localization/Localizer.h"
#include "game/household/wishes/WishChecker.h"

namespace qh {

REGISTER_COMPONENT(Wish);

void ReadValue(const DataNode& node, WishKind& kind) {
    kind = node.AsText();
    if (std::ranges::find(WishKinds::kAll, kind) == WishKinds::kAll.end()) {
        const std::vector<std::string_view> known(WishKinds::kAll.begin(), WishKinds::kAll.end());
        Log::Fault(fmt::format("{}: {}", node.Place(), UnknownName("wish kind", kind, known)));
    }
}

void Wish::Describe(Description<Wish>& wish) {
    wish.Field("description", &Wish::description)
        .Field("eventName", &Wish::eventName)
        .Field("image", &Wish::image)
        .Field("subTasks", &Wish::subTasks);
}

void Wish::Init() {
    checker = Get<WishChecker>();
    if (checker) {
        checker->Init();
    }
}

bool Wish::Check(std::string_view /*evName*/, const EventData& data) const {
    // A bare "Sleep" passes and so does "Sleep" with true; a pair whose second value is false or
    // holds no flag fails.
    return data.first.text == eventName && (!data.isPair || data.second.flag.value_or(false));
}

void Wish::OnUpdate() {
    if (checker) {
        checker->Check();
    }
}

std::string Wish::Title() const {
    return Localizer::GetString("wish" + eventName, description);
}

std::string Wish::SubTask(size_t index) const {
    // Keys count from one: index 0 of a "Toy" wish reads "wishToySub1". An index past the end
    // throws.
    return Localizer::GetString("wish" + eventName + "Sub" + std::to_string(index + 1), subTasks.at(index));
}

}  // namespace qh
