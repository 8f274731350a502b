/*
 * Fills percentage bars and explains the next locked room. Set puts the bar at its starting share
 * and Frame carries it to the target, both through Show, which Rooms uses for its own bar too.
 * NextRoomProgress2 works apart from that: a press asks GameController for the next door and opens
 * the message.
 */
#include "game/days/rooms/NextRoomProgress.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/localization/Localizer.h"
#include "game/days/GameController.h"

namespace qh {
namespace {

constexpr float kGrowingSeconds = 2;
constexpr float kWhole = 100;                 ///< Per cent.
constexpr float kRoundingAllowance = 0.001F;  ///< Per cent; keeps 70 from being cut down to 69.

}  // namespace

REGISTER_COMPONENT(NextRoomProgress);
REGISTER_COMPONENT(NextRoomProgress2);

void NextRoomProgress::Describe(Description<NextRoomProgress>& progress) {
    progress.Field("bar", &NextRoomProgress::bar).Field("lblProgress", &NextRoomProgress::lblProgress);
}

void NextRoomProgress::Show(Picture& fill, Label& percentage, float share) {
    fill.SetFill(share);
    // The share is read back from the bar, so the label follows what the bar holds. Per cents are
    // cut, not rounded: 0.456 gives "45%".
    percentage.text = std::to_string(static_cast<int>(fill.Fill() * kWhole + kRoundingAllowance)) + "%";
}

void NextRoomProgress::Set(float from, float to) {
    Show(*bar, *lblProgress, from);
    targetValue = to;
    // Any distance takes the same two seconds: from 0.25 to 0.75 the speed is 0.25 per second.
    speed = (to - from) / kGrowingSeconds;
    animate = true;
}

void NextRoomProgress::Frame() {
    if (animate) {
        const float fill = bar->Fill() + speed * Time::Delta();
        // The frame that reaches the target is the last one, and the minimum below trims its
        // overshoot. A target at or below the start is shown at once in the first frame.
        animate = fill < targetValue;
        Show(*bar, *lblProgress, std::min(fill, targetValue));
    }
}

void NextRoomProgress2::Describe(Description<NextRoomProgress2>& progress) {
    progress.Field("menu", &NextRoomProgress2::menu).Field("info", &NextRoomProgress2::info);
}

void NextRoomProgress2::PointerDown(const PointerEvent& /*event*/) {
    const GameController& controller = GameController::Instance();
    if (controller.GetNextDoorCount() <= 0) {
        return;
    }
    const std::string name = controller.GetNextDoorName();
    Log::Error("{} | {} | {}", name, Localizer::GetString("closedroom" + name, name),
               Localizer::GetString("roomclosedmessage", Rooms::kLockedMessageDefault));
    info->text = Rooms::LockedMessage(name, controller.GetNextDoorInd());
    menu->SetActive(true);
}

void NextRoomProgress2::PointerDragged(const PointerEvent& event) {
    // Dragging back onto the bar does not reopen the message; that takes a new press.
    if (!event.isOver) {
        menu->SetActive(false);
    }
}

void NextRoomProgress2::PointerUp(const PointerEvent& /*event*/) {
    menu->SetActive(false);
}

}  // namespace qh
