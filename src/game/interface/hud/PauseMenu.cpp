/*
 * Shows and hides the pause menu and stops game time along with it. The sound hangs on the
 * component being enabled, so it comes back however the menu is hidden, while the time scale is
 * set by the methods themselves.
 */
#include "game/interface/hud/PauseMenu.h"

#include "engine/audio/SoundListener.h"
#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "game/days/GameController.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {

REGISTER_COMPONENT(PauseMenu);

void PauseMenu::Describe(Description<PauseMenu>& menu) {
    menu.Method("Switch", &PauseMenu::Switch)
        .Method("Show", &PauseMenu::Show)
        .Method("Close", &PauseMenu::Close)
        .Method("Exit", &PauseMenu::Exit)
        .Method("Restart", &PauseMenu::Restart)
        .Method("Finish", &PauseMenu::Finish);
}

void PauseMenu::Enabled() {
    SoundListener::SetVolume(0);
}

void PauseMenu::Disabled() {
    SoundListener::SetVolume(1);
}

void PauseMenu::Switch() {
    if (Object().IsSwitchedOn()) {
        Close();
    } else {
        Show();
    }
}

void PauseMenu::Show() {
    Object().SetActive(true);
    Time::SetScale(0);
}

void PauseMenu::Close() {
    Object().SetActive(false);
    Time::SetScale(1);
}

// Time must run again before the controller takes over, as the scale is not part of this menu and
// would stay at zero.
void PauseMenu::Exit() const {
    Time::SetScale(1);
    GameController::Instance().Exit();
}

void PauseMenu::Restart() const {
    Time::SetScale(1);
    GameController::Instance().Restart();
}

// Closes first, so that the day ends with time running.
void PauseMenu::Finish() {
    Close();
    TaskManager::Instance().Finish();
}

}  // namespace qh
