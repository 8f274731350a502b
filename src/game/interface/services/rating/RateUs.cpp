/*
 * Chooses one rating method, runs it, and records what the player answers. The first copy becomes
 * the shared instance and outlives scene loads; later copies only pass on their panel and vanish.
 * When a method's moment comes, it calls `ShowRatePanel`, and the answer returns to `OnRated`. A
 * put-off marks that method and goes back to `Init` for another choice.
 */
#include "game/interface/services/rating/RateUs.h"

#include <fmt/format.h>

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/store/Store.h"
#include "game/days/GameController.h"
#include "game/interface/services/rating/Rate.h"
#include "game/interface/services/rating/RateMethods.h"

namespace qh {
namespace {

// Built from the method's own `index`, not its place in the list, so reordering `methods` keeps
// the put-offs valid. Index 3 gives "RateMethodSkiped3".
std::string PutOffKey(int methodIndex) {
    return fmt::format("RateMethodSkiped{}", methodIndex);
}

}  // namespace

REGISTER_COMPONENT(RateUs);

void RateUs::Describe(Description<RateUs>& rateUs) {
    rateUs.Field("ratePanel", &RateUs::ratePanel).Field("methods", &RateUs::methods).Field("test", &RateUs::test);
}

void RateUs::Created() {
    if (!instance) {
        instance = this;
        Object().KeepAcrossLoads();
        return;
    }
    // The old panel went with its scene, so the reference is empty by now; a panel that still
    // lives is kept.
    if (!instance->ratePanel) {
        instance->ratePanel = ratePanel;
    }
    Destroy(Object());
}

void RateUs::Init() {
    if (methods.empty()) {
        return;
    }
    method = test ? TestMethod() : FirstMethodLeft();
    Log::Error("Chose method {} {}", method, Store::GetInt(kRatedKey));
    Store::SetInt(kMethodKey, method);

    // Developer mode runs the first method every time and forgets an earlier rating. The key
    // written above still holds the normal choice.
    if (const Ref<GameController> game = GameController::Existing(); game && game->developerMode) {
        method = 0;
        Store::SetInt(kRatedKey, 0);
    }
    // The position is -1 when every method was put off, and a stored one may not fit the present
    // list; then nothing runs.
    if (method >= 0 && method < std::ssize(methods)) {
        methods[method]->Run();
    }
}

bool RateUs::ShowRatePanel(int methodIndex) {
    if (!ratePanel) {
        return false;
    }
    Log::Error("Show {}", methodIndex);
    // The index travels with the callback, so the answer is booked on the method that asked.
    ratePanel->Show({this, [this, methodIndex](int stars) { OnRated(methodIndex, stars); }});
    return true;
}

int RateUs::TestMethod() const {
    if (!Store::Has(kMethodKey)) {
        return Random::Range(0, static_cast<int>(methods.size()));
    }
    const int stored = Store::GetInt(kMethodKey);
    Log::Error("Restore method {}", stored);
    return stored;
}

int RateUs::FirstMethodLeft() const {
    for (int i = 0; i < std::ssize(methods); ++i) {
        if (Store::GetInt(PutOffKey(methods[i]->index)) != 1) {
            return i;
        }
        Log::Error("Skip {} {}", i, methods[i]->index);
    }
    return -1;
}

void RateUs::OnRated(int methodIndex, int stars) {
    if (stars >= 0) {
        Log::Error("Rated {}", stars);
        Store::SetInt(kRatedKey, 1);
        return;
    }
    Log::Error("Skiped {}", stars);
    Store::SetInt(PutOffKey(methodIndex), 1);
    // `Prompt` set this to 1 when the panel opened. It must be 0 again before `Init`, or the next
    // method's `Run` would return at once.
    Store::SetInt(kRatedKey, 0);
    Init();
}

}  // namespace qh
