#include "game/days/LoadingScreen.h"

#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Picture.h"

namespace qh {
namespace {

constexpr float kShortestShowing = 1;  ///< Real seconds.

}  // namespace

void LoadingScreen::Describe(Description<LoadingScreen>& screen) {
    screen.Field("loadingMenu", &LoadingScreen::loadingMenu).Field("loadingBar", &LoadingScreen::loadingBar);
}

void LoadingScreen::Cover(std::shared_ptr<SceneLoad> load) {
    loadingMenu->SetActive(true);
    loadingBar->SetFill(0);
    loadingProgress = std::move(load);
    loadingProgress->allowActivation = false;
    loadingTimer = 0;
}

void LoadingScreen::Advance() {
    if (!IsLoading()) {
        return;
    }
    loadingBar->SetFill(std::min(loadingTimer / kShortestShowing, loadingProgress->progress));
    if (loadingTimer < kShortestShowing) {
        loadingTimer += Time::RealDelta();
        return;
    }
    loadingProgress->allowActivation = true;
    // A panel that stopped the game behind this screen will not be there to start it again.
    Time::SetScale(1);
}

}  // namespace qh
