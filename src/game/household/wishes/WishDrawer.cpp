/*
 * Shows and hides the wish bubble in answer to events. `Created` subscribes; a new wish switches
 * the bubble on and fills it, and a completed task or satisfied wish switches it off. The bubble
 * has no field of its own but is reached through the label's parent, so the label must sit
 * directly under it.
 */
#include "game/household/wishes/WishDrawer.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/events/EventManager.h"
#include "game/household/wishes/Wish.h"

namespace qh {
namespace {

bool IsInView(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera nothing counts as in view.
    return camera && camera->IsInView(point);
}

}  // namespace

REGISTER_COMPONENT(WishDrawer);

void WishDrawer::Describe(Description<WishDrawer>& drawer) {
    drawer.Field("lblWish", &WishDrawer::lblWish)
        .Field("imgWish", &WishDrawer::imgWish)
        .Field("alert", &WishDrawer::alert);
}

void WishDrawer::Created() {
    Listen(Events::kNewBabyWish, this, &WishDrawer::OnNewWish);
    Listen(Events::kTaskCompleted, this, &WishDrawer::HideBubble);
    Listen(Events::kWishSatisfied, this, &WishDrawer::HideBubble);
}

void WishDrawer::Frame() {
    const bool wasVisible = visible;
    visible = Bubble().IsActive() && IsInView(GetTransform().Position());
    // Logs on the change from unseen to seen, not in each frame that the bubble stays in view.
    if (visible && !wasVisible) {
        Log::Error("Visible");
    }
}

void WishDrawer::SetWish(Ref<Wish> wish) const {
    Log::Info("Set wish {}", NameOf(wish));
    lblWish->text = wish ? wish->description : "?";
    imgWish->sprite = wish ? wish->image : nullptr;
    // The alert is only ever switched on here; hiding the bubble does not touch its own switch.
    if (wish && alert) {
        alert->SetActive(true);
    }
}

void WishDrawer::OnNewWish(std::string_view /*name*/, const EventData& data) {
    const Ref<Wish> wish = data.As<Wish>();
    // Done before the wish is looked at, so an event without one still opens the bubble, with a
    // question mark.
    Bubble().SetActive(true);
    SetWish(wish);
    Log::Error("New wish {}", NameOf(wish));
}

void WishDrawer::HideBubble() {
    Bubble().SetActive(false);
}

SceneObject& WishDrawer::Bubble() const {
    return *lblWish->Object().Parent();
}

}  // namespace qh
