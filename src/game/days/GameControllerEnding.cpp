// Winning, losing, continuing and skipping a day, and its reward.
#include "engine/store/Store.h"
#include "game/core/audio/ButtonSound.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/scene/GroupNames.h"
#include "game/core/scene/Groups.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/days/ProgressTracking.h"
#include "game/days/SavedProgress.h"
#include "game/household/tasks/TaskManager.h"
#include "game/household/wishes/DayProgress.h"
#include "game/interface/hud/CoinPayout.h"
#include "game/interface/hud/FlyingCoin.h"
#include "game/interface/hud/PauseMenu.h"
#include "game/interface/services/ads/AdBreak.h"
#include "game/interface/services/analytics/Analytics.h"
#include "game/interface/services/analytics/SessionTimeTracker.h"

namespace qh {
namespace {

// The key shared by CallLater and CancelCall, so that both mean the same pending call.
constexpr std::string_view kShowButton = "ShowButton";
constexpr float kDeclineDelay = 3;  ///< Seconds for which a video is the only choice.
constexpr int kCoins = 10;
constexpr int kCoinsAfterVideo = 20;
constexpr int kVideoMultiplier = 3;

// The event names the day just won, while the state, the store and the level report get the next
// one: with day 4 saved, the event says 4 and the others 5. Clearing the mark of the win here
// keeps the same day from being counted again at a later start.
void CountWonDay() {
    const int day = SavedProgress::Day();
    const int session = Store::GetInt(SessionTimeTracker::kSessionKey);
    Analytics::SendEvent("LevelCompleted", 0, {"fb_level", day, "fb_session_id", session});
    GameState::Instance().currentTask = day + 1;
    SavedProgress::ClearUncountedWin();
    SavedProgress::SetDay(day + 1);
    ProgressTracking::TrackLevelUp(day + 1);
}

/// A tap may open it in the very frame in which the day ends. The end panels wait on game time, and would wait for
/// ever.
void ClosePauseMenu() {
    if (const Ref<PauseMenu> menu = FindFirst<PauseMenu>()) {
        menu->Close();
    }
}

void PlayAlone(const Asset<SoundClip>& jingle) {
    // Stopping has to come first, or it would silence the jingle too.
    SFXPlayer::Instance().StopAll();
    SFXPlayer::Instance().Play(jingle);
}

}  // namespace

// Notes the full reward as owed as soon as the win is marked, so that SettleInterruptedWin can
// still pay it if TaskCompleted never runs.
void GameController::OnLastWishDone() {
    // The day is counted a second later, and the game may not live to see that.
    if (SavedProgress::HasUncountedWin()) {
        SavedProgress::SetOwedReward(baseReward + reward);
    }
}

void GameController::SettleInterruptedWin() {
    // Both values are read before anything changes, since CountWonDay clears the mark that the
    // last condition asks for again.
    const bool uncounted = SavedProgress::HasUncountedWin();
    const int owed = SavedProgress::OwedReward();
    if (uncounted) {
        CountWonDay();
    }
    if (owed > 0) {
        // Pays the whole debt at once, without flying coins. This also covers a payout that was
        // cut short after its day had been counted.
        SavedProgress::PayOwed(owed);
    }
    if (uncounted || owed > 0) {
        // A restart that was asked for would now begin the next day instead.
        GameState::Instance().state = GameState::State::Menu;
    }
}

void GameController::TaskCompleted() {
    // The exchange sets the flag and returns its old value, so only the first call shows the win.
    // A repeated call just clears the mark, which would otherwise count one more day at the next
    // start.
    if (std::exchange(completed, true)) {
        SavedProgress::ClearUncountedWin();
        return;
    }
    if (SavedProgress::HasUncountedWin()) {
        CountWonDay();
        // Overwrites the amount noted by OnLastWishDone instead of adding to it, so the reward is
        // not doubled.
        SavedProgress::SetOwedReward(baseReward + reward);
    }
    ClosePauseMenu();
    Groups::Instance().SetGroupState(GroupNames::kCanvases, false);
    if (const Ref<DayProgress> wishPanel = FindFirst<DayProgress>()) {
        wishPanel->Object().SetActive(false);
    }
    endPanels.ShowSuccess(baseReward + reward);
    // After CountWonDay this is already the number of the next day, not of the day just won.
    rooms.ShowDayWon(GameState::Instance().currentTask);
    PlayAlone(SFXLibrary::instance->dayPassed);
    OfferDeclineLater();
}

void GameController::FinishLevel() {
    if (CanCollect()) {
        PlayClickFeedback();
        StartRoutine(PayReward(kCoins, baseReward + reward));
    }
}

void GameController::GetX5() {
    if (!CanCollect()) {
        return;
    }
    // The reward is tripled and spread over 20 coins, so a total of 50 pays 150. PayReward asks
    // CanCollect again, because the plain reward may have been collected by the time this runs.
    const auto payMore = [this] {
        StartRoutine(PayReward(kCoinsAfterVideo, (baseReward + reward) * kVideoMultiplier));
    };
    OfferVideo("GetX5", {this, payMore});
}

bool GameController::CanCollect() const {
    return completed && !rewarding && !IsLoading();
}

Routine GameController::PayReward(int numCoins, int crystals) {
    if (!CanCollect()) {
        co_return;
    }
    rewarding = true;
    // Replaces the plain total with the amount chosen for this payout, so that quitting between
    // two coins leaves exactly the rest owed.
    SavedProgress::SetOwedReward(crystals);
    // A call still pending would bring the decline buttons back during the payout.
    CancelCall(kShowButton);
    endPanels.ShowReward(crystals);
    endPanels.HideRewardButtons();
    co_await NextFrame();

    CoinPayout payout(numCoins, crystals);
    Ref<FlyingCoin> coin;
    while (payout.HasCoins()) {
        coin = endPanels.coinTemplate->Launch();
        // The crystals reach the wallet when a coin is launched, not when it lands, so the
        // animation has no say in what is paid.
        SavedProgress::PayOwed(payout.TakeCoin());
        co_await Seconds(CoinPayout::kInterval);
    }
    // Waits for the last coin to finish its flight before leaving. The null check covers a coin
    // that was destroyed on the way and a payout that had no coins.
    co_await Until([coin] { return !coin || !coin->Object().IsActive(); });
    Exit();
}

void GameController::GameOver() {
    const bool canContinue = SavedProgress::CanContinue();
    const int day = GameState::Instance().currentTask;
    Analytics::SendEvent("LevelFailed", 0, {"fb_level", day, "can_continue", canContinue});
    ClosePauseMenu();
    // Matters when no continue is left, since OfferDeclineLater, which cancels as well, is then
    // not called.
    CancelCall(kShowButton);
    if (canContinue) {
        OfferDeclineLater();
    }
    PlayAlone(SFXLibrary::instance->dayFailed);
    endPanels.ShowFailure(canContinue);
}

void GameController::Continue() {
    const auto resume = [this] {
        // The permission is spent inside the grant, so opening the offer does not use it up. The
        // next GameOver then offers no continue, until OpenHouse gives the permission back.
        SavedProgress::SetCanContinue(false);
        endPanels.gameOverMenu->SetActive(false);
        TaskManager::Instance().Continue(addSeconds);
    };
    OfferVideo("LevelContinued", {this, resume});
}

void GameController::Skip() {
    const auto win = [this] {
        endPanels.gameOverMenu->SetActive(false);
        endPanels.skipPanel->SetActive(false);
        TaskManager::Instance().Finish();
    };
    OfferVideo("LevelSkiped", {this, win});
}

void GameController::OfferVideo(const std::string& eventName, const Callback<>& grant) {
    if (!IsLoading()) {
        // The event name is captured by copy, because the callback may outlive the string that the
        // caller passed.
        AdBreak::Show(AdType::unskipablevideo, {this, [eventName] { ProgressTracking::SendDayEvent(eventName); }},
                      grant);
        PlayClickFeedback();
    }
}

void GameController::OfferDeclineLater() {
    // Cancelling first leaves one pending call and restarts the delay, however often this is asked
    // for.
    CancelCall(kShowButton);
    CallLater(kShowButton, kDeclineDelay);
}

void GameController::ShowButton() {
    endPanels.btnNoThanks->SetActive(true);
    // After a lost day `completed` is still false, so this button stays hidden and only the other
    // one appears.
    endPanels.btnNo->SetActive(CanCollect());
}

}  // namespace qh
