/*
 * Fades and scales a panel in when it is enabled. When it is disabled, a copy with nothing but its
 * looks fades out in its place and destroys itself, since the panel is already hidden by then.
 */
#include "game/interface/hud/PanelMotion.h"

#include "engine/data/Description.h"
#include "engine/math/Ease.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Fitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

constexpr float kInSeconds = 0.25F;
constexpr float kOutSeconds = 0.14F;
constexpr float kSmallestScale = 0.8F;

// The copy keeps only these classes. `PanelMotion` must stay out, or the afterimage would pop in
// and leave an afterimage of its own.
bool IsLook(const Component& component) {
    return IsOfClass<Rect>(component) || IsOfClass<Picture>(component) || IsOfClass<Label>(component) ||
           IsOfClass<Layout>(component) || IsOfClass<Fitter>(component) || IsOfClass<Mask>(component) ||
           IsOfClass<OpacityGroup>(component);
}

/// `presence` runs from 0, gone, to 1.
void Pose(OpacityGroup& panel, const SceneObject& card, float presence, Ease ease) {
    panel.opacity = Eased(Ease::Out, presence);
    // The scale runs from 0.8 to 1, so an eased presence of 0.5 gives 0.9. `Ease::Overshoot` takes
    // it past 1 on the way.
    card.GetTransform().SetLocalScale(Vec3(glm::mix(kSmallestScale, 1.0F, Eased(ease, presence))));
}

Routine PopIn(Ref<OpacityGroup> panel, Ref<SceneObject> card) {
    float elapsed = 0;
    while (elapsed < kInSeconds) {
        Pose(*panel, *card, elapsed / kInSeconds, Ease::Overshoot);
        co_await NextFrame();
        elapsed += Time::RealDelta();
    }
    // The loop leaves off before a presence of 1, so the last pose is set outright.
    Pose(*panel, *card, 1, Ease::Linear);
}

Routine PopOut(Ref<OpacityGroup> panel, Ref<SceneObject> card) {
    // Counts down, so that the same pose function runs backwards: 0.07 seconds left is a presence
    // of 0.5.
    float left = kOutSeconds;
    while (left > 0) {
        Pose(*panel, *card, left / kOutSeconds, Ease::Out);
        co_await NextFrame();
        left -= Time::RealDelta();
    }
    Destroy(panel->Object());
}

}  // namespace

REGISTER_COMPONENT(PanelMotion);

void PanelMotion::Describe(Description<PanelMotion>& motion) {
    motion.Field("card", &PanelMotion::card);
}

void PanelMotion::Enabled() {
    shownInFrame = Time::FrameNumber();
    StartRoutine(PopIn(Get<OpacityGroup>(), card));
}

void PanelMotion::Disabled() {
    // A panel shown in frame 10 and hidden in frame 10 or 11 leaves nothing behind; from frame 12
    // on it does.
    const bool wasSeen = Time::FrameNumber() > shownInFrame + 1;
    // A world that is being torn down must not get new objects.
    if (wasSeen && !IsEnding() && !World::Current().IsTearingDown()) {
        LeaveAfterimage();
    }
}

void PanelMotion::LeaveAfterimage() const {
    const Ref<SceneObject> afterimage = CopyAsTemplate(Object(), &IsLook);
    afterimage->name = "Afterimage";
    afterimage->SetActive(true);
    World::Current().Wake({afterimage});

    const Ref<OpacityGroup> panel = afterimage->Get<OpacityGroup>();
    // The image must not catch touches meant for what lies beneath it.
    panel->touchable = false;
    // `card` refers to the original's card, so the copy's own is looked up by name.
    panel->StartRoutine(PopOut(panel, afterimage->Find(card->name)));
}

}  // namespace qh
