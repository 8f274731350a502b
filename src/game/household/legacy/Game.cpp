/*
 * Runs the score game as three states kept outside the scene. `Menu` and `NewGame` write the state
 * and reload scene 0, and `Created` then builds the new scene from it. `Enter` keeps the panels
 * and the wish gauge in step with the state, while `SetPaused` handles time and `isGame`
 * separately. `GameOver` needs both to agree, and `Continue` restores both.
 */
#include "game/household/legacy/Game.h"

#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/household/legacy/Fade.h"
#include "game/household/legacy/WhatDoYouWant.h"
#include "game/interface/hud/legacy/HighScore.h"
#include "game/interface/services/ads/AdsController.h"

namespace qh {

REGISTER_COMPONENT(Game);

void Game::Describe(Description<Game>& game) {
    game.Field("children", &Game::children)
        .Field("player", &Game::player)
        .Field("WDYW", &Game::WDYW)
        .Field("menuCamera", &Game::menuCamera)
        .Field("panelMenu", &Game::panelMenu)
        .Field("panelGame", &Game::panelGame)
        .Field("panelPause", &Game::panelPause)
        .Field("panelFinish", &Game::panelFinish)
        .Field("BtnContinueAds", &Game::BtnContinueAds)
        .Field("textFinish", &Game::textFinish)
        .Field("textScore", &Game::textScore)
        .Field("textScoreAdd", &Game::textScoreAdd)
        .Field("hitSound", &Game::hitSound)
        .Method("Pause", &Game::Pause)
        .Method("UnPause", &Game::UnPause)
        .Method("Menu", &Game::Menu)
        .Method("NewGame", &Game::NewGame)
        .Method("AddScore", &Game::AddScore)
        .Method("GameOver", &Game::GameOver)
        .Method("ShowContinueAds", &Game::ShowContinueAds)
        .Method("Continue", &Game::Continue);
}

// Searches only while the cached reference is empty, as it is before the first call.
Ref<Game> Game::Instance() {
    instance = instance ? instance : FindFirst<Game>();
    return instance;
}

Game::State& Game::state() {
    return RunLocal<State>();
}

void Game::Created() {
    textScoreAdd->color.a = 0;
    // A leftover `Over` counts as not playing, so it opens the menu.
    const bool playing = state() == State::Playing;
    menuCamera->SetActive(!playing);
    children->SetActive(playing);
    player->SetActive(playing);
    Enter(playing ? State::Playing : State::Menu);
    if (playing) {
        WDYW->SetEmotionValue(1);
        WDYW->NewWant();
    }
    UnPause();
}

void Game::Menu() const {
    // Must be written before the load, because the next `Created` reads it.
    state() = State::Menu;
    Scenes::Current().Load(0);
}

void Game::NewGame() const {
    state() = State::Playing;
    Scenes::Current().Load(0);
}

void Game::AddScore(int count) {
    // The total never drops below zero: 30 with a count of -50 gives 0. A change that ends at zero
    // is not flashed.
    score = std::max(score + count, 0);
    textScore->text = std::to_string(score);
    if (score > 0) {
        textScoreAdd->text = fmt::format("{:+}", count);
        // Ends the running flash, or two routines would write the same opacity.
        flash.Stop();
        flash = StartRoutine(FlashScoreChange());
    }
}

void Game::GameOver() {
    // Makes a repeated call harmless to the result, and ignores one made while paused.
    if (!isGame || state() != State::Playing) {
        return;
    }
    Enter(State::Over);
    isGame = false;
    textFinish->text = fmt::format("Score: {0}", score);
    BtnContinueAds->SetActive(!revive);
    if (score > HighScore::Score()) {
        HighScore::SetScore(score);
    }
}

void Game::ShowContinueAds() {
    AdsController::Instance().onVideoFinished = {this, &Game::Continue};
    AdsController::Instance().TryToShowVideoBanner();
}

void Game::Continue() {
    Log::Info("Continue!");
    // Refills the gauge before `Enter` lets it drain again.
    WDYW->SetEmotionValue(1);
    Enter(State::Playing);
    revive = true;
    UnPause();
}

void Game::SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    panelPause->SetActive(paused);
    isGame = !paused;
}

void Game::Enter(State next) {
    state() = next;
    panelMenu->SetActive(next == State::Menu);
    panelGame->SetActive(next == State::Playing);
    panelFinish->SetActive(next == State::Over);
    WDYW->active = next == State::Playing;
}

Routine Game::FlashScoreChange() const {
    // The second fade is created only after this one ends, so it starts from full opacity.
    co_await Fade(textScoreAdd, 1, {.seconds = 1});
    co_await Fade(textScoreAdd, 0, {.seconds = 1});
}

}  // namespace qh
