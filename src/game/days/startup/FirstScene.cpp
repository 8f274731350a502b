/*
 * Boots the game behind a progress bar. The language is set on creation; the first frame then
 * starts the play statistics and begins loading the following scene, held back until `time`
 * seconds have passed.
 */
#include "game/days/startup/FirstScene.h"

#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/ui/Picture.h"
#include "game/core/localization/Localizer.h"

namespace qh {
namespace {

/// However slow the load is, the bar shows at least this share of the time that has passed.
constexpr float kLeastPace = 0.9F;

}  // namespace

REGISTER_COMPONENT(FirstScene);

void FirstScene::Describe(Description<FirstScene>& scene) {
    scene.Field("progress", &FirstScene::progress).Field("time", &FirstScene::time);
}

void FirstScene::Created() {
    Localizer::Initialize(Platform::Current().GetDevice().Language());
}

void FirstScene::FirstFrame() {
    Platform::Current().GetPlayStatistics().Initialize();
    load = Scenes::Current().Load(Scenes::Current().ActiveIndex() + 1);
    load->allowActivation = false;
}

void FirstScene::Frame() {
    timer += Time::Delta();
    if (timer < time) {
        const float elapsed = timer / time;
        // Halfway through `time`, a load at 0.2 shows 0.45 and one at 0.8 shows 0.5, so the bar
        // neither stalls nor outruns the clock.
        progress->SetFill(std::min(elapsed, std::max(kLeastPace * elapsed, load->progress)));
    } else {
        load->allowActivation = true;
        // The bar may already be ahead of the load, and must not drop back.
        progress->SetFill(std::max(progress->Fill(), load->progress));
    }
}

}  // namespace qh
