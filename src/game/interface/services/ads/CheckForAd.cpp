/*
 * Puts itself between a button and the actions the scene wired to it. The first frame moves those
 * actions into `events` and leaves `OnClick` on the button, which runs them or shows a message,
 * depending on whether a rewarded video is ready. Separately, a routine polls that readiness and
 * fires `onAdReady` or `onAdNotReady` when it changes.
 */
#include "game/interface/services/ads/CheckForAd.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/localization/Localizer.h"
#include "game/interface/hud/FlyingText.h"
#include "game/interface/services/TrueOrFalse.h"
#include "game/interface/services/ads/AdsController.h"

namespace qh {
namespace {

constexpr float kStatusInterval = 0.5F;  ///< Seconds.
constexpr float kMessageLift = 0.05F;    ///< Screen heights above the finger.

bool IsVideoReady() {
    return AdsController::Instance().IsAdReady(AdType::unskipablevideo);
}

}  // namespace

REGISTER_COMPONENT(CheckForAd);

void CheckForAd::Describe(Description<CheckForAd>& guard) {
    guard.Field("lblInfo", &CheckForAd::lblInfo)
        .Field("button", &CheckForAd::button)
        .Field("onAdReady", &CheckForAd::onAdReady)
        .Field("onAdNotReady", &CheckForAd::onAdNotReady);
}

void CheckForAd::Enabled() {
    // Without this, enabling the object again could leave two polling loops side by side.
    StopRoutines();
    StartRoutine(FollowStatus());
}

void CheckForAd::FirstFrame() {
    // Taken out before `OnClick` is added, so that `events` cannot contain this guard's own
    // handler.
    events.wired = std::exchange(button->onClick.wired, {});
    Log::Error("Found {} listeners", events.wired.Count());
    button->onClick.Add({this, &CheckForAd::OnClick});
}

Routine CheckForAd::FollowStatus() {
    // Starts from the assumption that a video is ready and announces it at once. If there is none,
    // the first check, half a second later, corrects this through `onAdNotReady`.
    bool haveAd = true;
    onAdReady.Invoke();
    while (true) {
        co_await Seconds(kStatusInterval);
        if (IsVideoReady() != haveAd) {
            haveAd = !haveAd;
            (haveAd ? onAdReady : onAdNotReady).Invoke();
        }
        co_await NextFrame();
    }
}

void CheckForAd::OnClick() {
    Log::Info("Invoke {}", TrueOrFalse(!skipInvoke));
    if (!std::exchange(skipInvoke, true)) {
        // Asked afresh, since the polled state may be half a second old.
        if (IsVideoReady()) {
            events.Invoke();
        } else {
            Explain();
        }
    }
    skipInvoke = false;
}

// Shows nothing if the button is not under a canvas, as the message needs one as its parent.
void CheckForAd::Explain() const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    if (!canvas) {
        return;
    }
    Platform& platform = Platform::Current();
    const Ref<FlyingText> message = Copy(lblInfo, canvas->Object());
    message->text->text = platform.GetDevice().IsOnline() ? Localizer::GetString("adLoad", "Ad is loading")
                                                          : Localizer::GetString("internetLost", "No connection");
    // Each copy destroys its own object when it has faded, so repeated taps do not pile up
    // messages.
    message->onDisappear = {message, [message] { Destroy(message->Object()); }};

    // On a screen 2000 high with a scale factor of 1, the message sits 100 above the finger.
    const float lift = Canvas::ScaleFactor() * platform.GetScreen().Size().y * kMessageLift;
    const Ref<Rect> place = message->Get<Rect>();
    place->SetSize(button->Get<Rect>()->Size());
    place->SetWorldPosition(Vec3(Input::PointerPosition(), 0) + kUp * lift);
    // Activated last, when text, size and place are set.
    message->Object().SetActive(true);
}

}  // namespace qh
