/*
 * Asks for the player's year of birth, derives an age and passes it on to analytics and the ad
 * network. `Init` asks only if no age is stored and otherwise reports the stored one. A pressed
 * arrow sets a direction through `Hold`, `Frame` steps the year while it is held, and the first
 * step makes the OK button usable. `Ok` stores the age, starts the report and hides the panel.
 */
#include "game/interface/services/AgeSettings.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/days/GameController.h"
#include "game/interface/services/AgeRule.h"
#include "game/interface/services/TrueOrFalse.h"
#include "game/interface/services/analytics/Analytics.h"

namespace qh {
namespace {

// A held arrow repeats faster and faster. All in real seconds.
constexpr float kFirstRepeat = 0.5F;
constexpr float kRepeatSpeedUp = 0.1F;
// Compared before the speed-up, so the pauses run 0.5, 0.4, 0.3 and then stay at 0.2.
constexpr float kFastEnough = 0.25F;

int CurrentYear() {
    return Platform::Current().GetDevice().UtcNow().Year();
}

Routine ReportAge(int age) {
    Log::Error("Wait for sdk");
    AdNetwork& ads = Platform::Current().GetAdNetwork();
    // Both the event and the restriction wait until the network is ready.
    while (!ads.IsInitialized()) {
        co_await NextFrame();
    }
    Log::Error("Set age {}", TrueOrFalse(IsAgeRestricted(age)));
    Analytics::SendEvent("SetAge", static_cast<float>(age), {"Age", age});
    ads.SetAgeRestricted(IsAgeRestricted(age));
}

/// On the game controller, since the panel is hidden.
void StartReport(int age) {
    GameController::Instance().StartRoutine(ReportAge(age));
}

}  // namespace

REGISTER_COMPONENT(AgeSettings);

void AgeSettings::Describe(Description<AgeSettings>& gate) {
    gate.Field("lblYear", &AgeSettings::lblYear)
        .Field("lblYearLeft", &AgeSettings::lblYearLeft)
        .Field("lblYearRight", &AgeSettings::lblYearRight)
        .Field("dots", &AgeSettings::dots)
        .Field("btnOk", &AgeSettings::btnOk)
        .Field("myYear", &AgeSettings::myYear)
        .Field("minYear", &AgeSettings::minYear)
        .Field("maxYear", &AgeSettings::maxYear)
        .Method("LeftDown", &AgeSettings::LeftDown)
        .Method("LeftUp", &AgeSettings::LeftUp)
        .Method("RightDown", &AgeSettings::RightDown)
        .Method("RightUp", &AgeSettings::RightUp)
        .Method("Ok", &AgeSettings::Ok);
}

void AgeSettings::Frame() {
    timer -= Time::RealDelta();
    if (!(left || right) || timer > 0) {
        return;
    }
    myYear = std::clamp(myYear + (left ? -1 : 1), minYear, maxYear);
    Apply();
    timer = nextTime;
    if (nextTime > kFastEnough) {
        nextTime -= kRepeatSpeedUp;
    }
}

void AgeSettings::Init() {
    if (Store::Has(kAgeKey)) {
        StartReport(std::max(Store::GetInt(kAgeKey, kAssumedAge), 0));
        return;
    }
    Object().SetActive(true);
    // `std::clamp` needs a maximum that is not below the minimum, even if the device's clock is
    // far behind.
    maxYear = std::max(CurrentYear(), minYear);
    // No year is chosen yet, so the two labels show neighbours, such as 2000 on the left and 2001
    // on the right.
    lblYearLeft->text = std::to_string(myYear);
    lblYearRight->text = std::to_string(myYear + 1);
    ShowChosen(false);
}

void AgeSettings::LeftDown() {
    // Visible dots mean that no year is chosen yet.
    if (dots->IsSwitchedOn()) {
        // The first step lands on the year that the left label shows.
        ++myYear;
    }
    Hold(true);
}

void AgeSettings::RightDown() {
    Hold(false);
}

// Choosing 2017 in 2030 gives 12, which is restricted, though the player may be 13 already; the
// current year gives 0 instead of -1.
void AgeSettings::Ok() {
    // This year's birthday may still be ahead.
    const int age = std::max(CurrentYear() - (myYear + 1), 0);
    Store::SetInt(kAgeKey, age);
    Log::Error("Age: {} {}", age, TrueOrFalse(IsAgeRestricted(age)));
    StartReport(age);
    Object().SetActive(false);
}

void AgeSettings::Apply() const {
    lblYear->text = std::to_string(myYear);
    lblYearLeft->text = std::to_string(myYear - 1);
    lblYearRight->text = std::to_string(myYear + 1);
    ShowChosen(true);
}

void AgeSettings::Hold(bool earlier) {
    left = earlier;
    right = !earlier;
    // The next frame takes the first step without waiting.
    timer = 0;
    nextTime = kFirstRepeat;
}

void AgeSettings::ShowChosen(bool chosen) const {
    dots->SetActive(!chosen);
    lblYear->Object().SetActive(chosen);
    btnOk->interactable = chosen;
}

}  // namespace qh
