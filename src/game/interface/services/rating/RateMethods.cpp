/*
 * Picks the moment for the rating panel. `Run` gives up at once when the stored mark says that the
 * player was asked; otherwise each subclass waits in its own way, for a scene load, for enough
 * hours or for a panel to close. They all end in `Prompt`, which opens the panel through `RateUs`
 * and sets the mark.
 */
#include "game/interface/services/rating/RateMethods.h"

#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/store/Store.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/days/rooms/NewDoorMenu.h"
#include "game/interface/services/rating/RateUs.h"

namespace qh {
namespace {

constexpr std::string_view kFirstLaunchKey = "FirstLaunchDate";
constexpr double kHoursBeforeAsking = 71;

}  // namespace

REGISTER_COMPONENT(RateMethod);
REGISTER_COMPONENT(RateMethod1);
REGISTER_COMPONENT(RateMethod2);
REGISTER_COMPONENT(RateMethod3);
REGISTER_COMPONENT(RateMethod4);

void RateMethod::Describe(Description<RateMethod>& method) {
    method.Field("index", &RateMethod::index);
}

bool RateMethod::IsRated() {
    return Store::GetInt(RateUs::kRatedKey) == 1;
}

bool RateMethod::Prompt() const {
    const bool shown = RateUs::instance->ShowRatePanel(index);
    if (shown) {
        // The mark is set as soon as the panel opens, not when she answers, so quitting with the
        // panel open still counts as asked. `RateUs` clears it when she puts the rating off.
        Store::SetInt(RateUs::kRatedKey, 1);
    }
    return shown;
}

void OpenHouseRateMethod::Run() {
    if (!IsRated()) {
        Scenes::Current().onLoaded.Add({this, &OpenHouseRateMethod::Check});
        running = true;
    }
}

void OpenHouseRateMethod::Check() {
    // The day must match exactly. Without a panel in the scene `Prompt` fails, `running` stays
    // true, and the next load tries again.
    if (running && GameState::Instance().currentTask == DaysWon() && !GameState::InDay()) {
        running = !Prompt();
    }
}

void RateMethod2::Run() {
    if (IsRated()) {
        return;
    }
    const DateTime now = Platform::Current().GetDevice().UtcNow();
    const std::optional<DateTime> firstLaunch = DateTime::FromIso8601(Store::GetString(kFirstLaunchKey));
    // A missing or unreadable date starts the count now. Later launches compare with it: a gap of
    // 71 hours is still too short, 72 is enough.
    if (!firstLaunch) {
        Store::SetString(kFirstLaunchKey, now.ToIso8601());
    } else if (now.HoursSince(*firstLaunch) > kHoursBeforeAsking) {
        Prompt();
    }
}

void RateMethod3::Run() {
    if (!IsRated()) {
        // `RateUs::Init` can run a method again, and two waits side by side could both prompt.
        StopRoutines();
        StartRoutine(AwaitNewRoom());
    }
}

Routine RateMethod3::AwaitNewRoom() {
    while (!IsNewRoomShown()) {
        co_await NextFrame();
    }
    // The first loop has seen the panel open; this one waits until it is hidden. Only then is
    // `Prompt` tried, once a frame until it succeeds.
    while (IsNewRoomShown() || !Prompt()) {
        co_await NextFrame();
    }
}

bool RateMethod3::IsNewRoomShown() {
    if (const Ref<GameController> game = GameController::Existing(); !newDoorMenu && game && game->rooms.newDoorMenu) {
        newDoorMenu = game->rooms.newDoorMenu->Object();
    }
    return newDoorMenu && newDoorMenu->IsSwitchedOn();
}

}  // namespace qh
