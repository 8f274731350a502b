/*
 * Turns what lies in front of the view into arrivals and losses for the abilities. Each physics
 * step casts a sphere, fills `foundInterfaces` from the hit that counts, and compares that with
 * `interfaces`, the list already reported; abilities hear only about the differences. Each frame
 * then reads the input, starts abilities, and shows the action button if something found can be
 * used. Input thus works on the result of the latest physics step.
 */
#include "game/player/abilities/AbilityInterfaceSearcher.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/player/abilities/Ability.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "game/player/interfaces/InterfaceCollect.h"
#include "game/player/interfaces/InterfaceProvider.h"
#include "game/player/interfaces/SitPoint.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

constexpr float kHitMarkRadius = 0.01F;  ///< Metres.

bool OwnKeyWentDown(const Ability& ability) {
    const auto wentDown = [](Key key) { return key != Key::None && InputManager::Instance().GetButtonDown(key); };
    return wentDown(ability.activationKey) || std::ranges::any_of(ability.activationKeys, wentDown);
}

// A provider stands in for another interface, so the one it provides is judged instead of the
// provider itself.
bool OffersAnItem(const Ref<AbilityInterface>& interface) {
    const auto provider = interface.As<InterfaceProvider>();
    return static_cast<bool>((provider ? provider->providedInterface : interface).As<InterfaceCollect>());
}

}  // namespace

REGISTER_COMPONENT(AbilityInterfaceSearcher);

void AbilityInterfaceSearcher::Describe(Description<AbilityInterfaceSearcher>& searcher) {
    searcher.Field("abilities", &AbilityInterfaceSearcher::abilities)
        .Field("length", &AbilityInterfaceSearcher::length)
        .Field("radius", &AbilityInterfaceSearcher::radius)
        .Field("lblInfo", &AbilityInterfaceSearcher::lblInfo)
        .Field("dot", &AbilityInterfaceSearcher::dot)
        .Field("btnAct", &AbilityInterfaceSearcher::btnAct)
        .Field("log", &AbilityInterfaceSearcher::log)
        .Method("AddAbility", &AbilityInterfaceSearcher::AddAbility)
        .Method("RemoveAbility", &AbilityInterfaceSearcher::RemoveAbility);
}

void AbilityInterfaceSearcher::FirstFrame() {
    // The sort is stable, so abilities of equal priority keep the order they were listed in.
    std::ranges::stable_sort(abilities, {}, [](const Ref<Ability>& ability) { return ability->priority; });
}

void AbilityInterfaceSearcher::PhysicsStep() {
    Search();
    ReportChanges();
    ShowLabel();
}

void AbilityInterfaceSearcher::Frame() {
    const bool act = InputManager::Instance().GetButtonDown(Buttons::kAct);
    // By index: an interaction may add or remove abilities.
    for (size_t i = 0; i < abilities.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The act button tries every ability, and an ability's own key tries just that one. Those
        // with no current interface turn the start down themselves, unless they override this.
        if (act || OwnKeyWentDown(*abilities[i])) {
            abilities[i]->StartInteraction();
        }
    }
    if (btnAct) {
        btnAct->SetActive(CanAct());
    }
    if (log) {
        DebugLines::AddSphere(hitPoint, kHitMarkRadius, kRed);
    }
}

bool AbilityInterfaceSearcher::IsThereAnyOf(const std::type_info& type, Ref<SceneObject> go) const {
    return std::ranges::any_of(interfaces, [&](const Ref<AbilityInterface>& entry) {
        const AbilityInterface* interface = entry.Get();
        // Compares exact classes, so a subclass of `type` does not match; the template version
        // accepts subclasses.
        return interface != nullptr && typeid(*interface) == type && (!go || go == &interface->Object());
    });
}

void AbilityInterfaceSearcher::AddAbility(Ref<Ability> ability) {
    if (ability && !Contains(abilities, ability)) {
        const auto notAbove = [&ability](const Ref<Ability>& listed) { return listed->priority <= ability->priority; };
        abilities.insert(std::ranges::find_if(abilities, notAbove), ability);
    }
}

void AbilityInterfaceSearcher::RemoveAbility(Ref<Ability> ability) {
    if (ability && std::erase(abilities, ability) > 0) {
        // `ReportChanges` speaks only to listed abilities, so a removed one would never hear of
        // later losses and would hold on to an interface out of reach.
        for (const Ref<AbilityInterface>& interface : interfaces) {
            ability->OnInterfaceLost(interface);
        }
    }
}

void AbilityInterfaceSearcher::Search() {
    // Cleared before the cast, so that looking at nothing leaves the list empty and
    // `ReportChanges` reports everything as lost.
    foundInterfaces.clear();
    CastSphereAll(GetTransform().Position(), radius, GetTransform().Forward(), length, list);
    std::erase_if(list, [this](const CastHit& each) { return LooksThrough(*each.collider); });
    if (list.empty()) {
        return;
    }
    // Only the first hit that is left counts. If neither it nor its parents carry an interface,
    // nothing is found, whatever the later hits are.
    const CastHit& hit = list.front();
    hitPoint = hit.point;
    hit.collider->Object().GetAll(foundInterfaces);
    // Parents are asked only when the object itself has no interface, which lets a collider on a
    // child part stand for the whole object. The walk goes up to the root and does not stop at the
    // first parent that has one.
    if (foundInterfaces.empty()) {
        for (auto above = hit.collider->Object().Parent(); above; above = above->Parent()) {
            above->GetAll(foundInterfaces);
        }
    }
}

bool AbilityInterfaceSearcher::LooksThrough(const Collider& collider) const {
    const SceneObject& hit = collider.Object();
    // True when the hit object is this one or contains it, as the player's body does.
    const bool isPlayer = Object().IsWithin(hit);
    // The vacuum cleaner hangs from her body, not from her hands.
    const Ref<Item> held = PlayerController::instance ? PlayerController::instance->currentItem : nullptr;
    // Covers all that hangs from the searcher's parent, hands included, and the held item wherever
    // it hangs. Otherwise a carried thing would block the view.
    const bool isCarried =
        (Object().Parent() && hit.IsWithin(*Object().Parent())) || (held && hit.IsWithin(held->Object()));
    // A trigger without an interface of its own is only a zone in space, so the view passes
    // through it. One that carries an interface can be looked at.
    const bool isBareTrigger = collider.IsTrigger() && !hit.Get<AbilityInterface>();
    if (log) {
        Log::Info("Check {} {} {} {}", hit.name, isPlayer, isCarried, isBareTrigger);
    }
    return isPlayer || isCarried || isBareTrigger;
}

void AbilityInterfaceSearcher::ReportChanges() {
    // Arrivals first, so that an ability passes from one object to the next without a gap.
    for (const Ref<AbilityInterface>& found : foundInterfaces) {
        // `AddOnce` is true only for a new entry, so an interface that stays in view is announced
        // once, not at every step.
        if (AddOnce(interfaces, found)) {
            for (const Ref<Ability>& ability : abilities) {
                ability->OnInterfaceFound(found);
            }
        }
    }
    // Runs backwards, because erasing entry `i` shifts only the entries after it, which have been
    // checked already.
    for (size_t i = interfaces.size(); i-- > 0;) {
        if (!Contains(foundInterfaces, interfaces[i])) {
            for (const Ref<Ability>& ability : abilities) {
                ability->OnInterfaceLost(interfaces[i]);
            }
            interfaces.erase(interfaces.begin() + static_cast<ptrdiff_t>(i));
        }
    }
}

void AbilityInterfaceSearcher::ShowLabel() const {
    if (!lblInfo) {
        return;
    }
    if (foundInterfaces.empty()) {
        lblInfo->text.clear();
        return;
    }
    const AbilityInterface& first = *foundInterfaces.front();
    // An interface without a description is shown by its object's name.
    lblInfo->text = first.description.empty() ? first.Object().name : first.description;
}

bool AbilityInterfaceSearcher::CanAct() const {
    const Ref<Item> held = PlayerController::instance->currentItem;
    return std::ranges::any_of(foundInterfaces, [held](const Ref<AbilityInterface>& interface) {
        // For a place that takes items, `IsAppropriateItem` alone decides, and it is asked with
        // empty hands too. Switches and seats count whatever she holds, while something to pick up
        // counts only when she holds nothing.
        if (const auto apply = interface.As<AbilityInterfaceApplyItem>()) {
            return apply->IsAppropriateItem(held);
        }
        return interface.As<Switcher>() || interface.As<SitPoint>() || (!held && OffersAnItem(interface));
    });
}

}  // namespace qh
