#pragma once

#include <algorithm>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/data/Scenes.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/GameFixture.h"
#include "game/days/GameController.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/economy/Wallet.h"

namespace qh {

/// The shipped Main scene, for a player who is past the first lessons, the age gate and the rating prompt.
class MainFixture : public GameFixture {
protected:
    /// It has no lesson and opens no room.
    static constexpr int kPlainDay = 6;

    explicit MainFixture(SimulationSettings settings = {}) : GameFixture(std::move(settings)) {
        Store::SetInt("FirstLaunch", 0);
        Store::SetInt("DaysSequenceType", 0);
        Store::SetInt("AgeSettings", 30);
        Store::SetInt("Rated", 1);
        Store::SetInt("CurentTask", kPlainDay);
    }

    /// Loads Main as the boot scene does, and waits until a video can be shown.
    void Launch() {
        run.Load("- {template: templates/startup-services.yaml}");
        run.Step();
        Scenes::Current().Load("Main");
        run.StepSeconds(3);
    }

    void Relaunch() {
        run.Restart();
        Launch();
    }

    void Tap(std::string_view button) {
        run.StepSeconds(kSettlingSeconds);
        TapButton(button);
    }

    void AwaitReload() {
        const Ref<GameController> old = Controller();
        ASSERT_TRUE(run.StepUntil([old] { return !old; }, 5));
        run.Step(2);
    }

    void StartDay() {
        Tap("BtnStart");
        Tap("BtnStartDay");
        AwaitReload();
    }

    void LoseDay() {
        TaskManager::Instance().GetNeed<BabyMood>()->level = -0.01F;
        run.Step(2);
    }

    void CloseVideo(bool watched) {
        LocalAdNetwork& network = run.GetPlatform().GetAdNetwork();
        ASSERT_TRUE(
            run.StepUntil([&] { return network.Playing() && (!watched || network.Playing()->IsWatched()); }, 40));
        network.Close();
        run.Step();
    }

    /// What one of the analytics services has received under that name.
    std::vector<AnalyticsRecord> Sent(std::string_view event) const {
        std::vector<AnalyticsRecord> records = run.GetPlatform().Journal().Read();
        std::erase_if(records, [event](const auto& sent) { return sent.service != "social" || sent.event != event; });
        return records;
    }

    static GameController& Controller() { return GameController::Instance(); }
    static int Crystals() { return Wallet::Crystals()->Amount(); }

private:
    static constexpr float kSettlingSeconds = 0.3F;  ///< Until a panel has popped in.
};

}  // namespace qh
