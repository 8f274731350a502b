/*
 * Puts a lesson's panel at its start point in full size, and takes it away by one of two routes.
 * With `collapse` set, Hide turns the animator off and AfterFrame flies the shrinking panel to
 * `endPos`; otherwise Hide fires a trigger and OnEvent waits for the clip's closing event. Either
 * way the object ends up inactive.
 */
#include "game/days/tutorials/TutorialPanel.h"

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

constexpr float kCollapseRate = 15;  ///< Per second at the end of the flight; half of it at the start.
constexpr float kArrived = 0.2F;     ///< Pixels.

}  // namespace

REGISTER_COMPONENT(TutorialPanel);

void TutorialPanel::Describe(Description<TutorialPanel>& message) {
    message.Base<PausingPanel>()
        .Field("collapse", &TutorialPanel::collapse)
        .Field("panel", &TutorialPanel::panel)
        .Field("startPos", &TutorialPanel::startPos)
        .Field("endPos", &TutorialPanel::endPos)
        .Method("Show", &TutorialPanel::Show)
        .Method("Hide", &TutorialPanel::Hide);
}

void TutorialPanel::AfterFrame() {
    if (!collapsing) {
        return;
    }
    const float distance = DistanceToEnd();
    // `startDist` is tested too, as a panel hidden right at `endPos` would otherwise divide by
    // zero below.
    if (distance < kArrived || startDist < kArrived) {
        collapsing = false;
        anim->SetEnabled(true);
        Object().SetActive(false);
        return;
    }
    const float left = distance / startDist;
    // The pull grows on the way: at 60 frames a second the first frame covers 15 / 2 / 60 = 0.125
    // of the distance left, the last ones nearly 0.25.
    const float fraction = kCollapseRate / (left + 1) * Time::RealDelta();
    panel->SetWorldPosition(Lerp(panel->WorldPosition(), endPos->WorldPosition(), fraction));
    panel->GetTransform().SetLocalScale(Vec3(left));
}

void TutorialPanel::OnEvent(const AnimationEvent& event) {
    if (event.text == "Hided" || event.text == "Collapsed") {
        Object().SetActive(false);
    }
}

void TutorialPanel::Show() {
    panel->SetWorldPosition(startPos->WorldPosition());
    panel->GetTransform().SetLocalScale(Vec3(1));
    Open();
}

void TutorialPanel::Hide() {
    // A second call in mid-flight would measure `startDist` afresh, and the panel would jump back
    // to full size.
    if (coolDown > 0 || collapsing) {
        return;
    }
    if (collapse) {
        collapsing = true;
        anim->SetEnabled(false);
        startDist = DistanceToEnd();
    } else {
        anim->SetTrigger("Hide");
    }
}

float TutorialPanel::DistanceToEnd() const {
    return glm::distance(panel->WorldPosition(), endPos->WorldPosition());
}

}  // namespace qh
