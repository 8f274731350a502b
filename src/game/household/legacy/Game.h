#pragma once

#include "engine/scene/Component.h"

namespace qh {

class SoundSource;
class Label;
class WhatDoYouWant;

/// The menu, pause, score and end of the older score game.
class Game : public Component {
public:
    enum class State { Menu, Playing, Over };

    static void Describe(Description<Game>& game);
    static Ref<Game> Instance();
    /// Outlives the scene, which is built according to it.
    static State& state();

    void Created() override;

    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Menu() const;
    void NewGame() const;
    void AddScore(int count);
    void GameOver();
    void ShowContinueAds();
    void Continue();

    Ref<SceneObject> children;
    Ref<SceneObject> player;
    Ref<WhatDoYouWant> WDYW;
    Ref<SceneObject> menuCamera;
    Ref<SceneObject> panelMenu;
    Ref<SceneObject> panelGame;
    Ref<SceneObject> panelPause;
    Ref<SceneObject> panelFinish;
    Ref<SceneObject> BtnContinueAds;
    Ref<Label> textFinish;
    Ref<Label> textScore;
    Ref<Label> textScoreAdd;
    Ref<SoundSource> hitSound;  ///< Copied onto each item that bumps into something.
    int score = 0;              ///< Written through `AddScore`.
    bool revive = false;        ///< The continue has been used.
    bool isGame = false;

private:
    void SetPaused(bool paused);
    void Enter(State next);
    Routine FlashScoreChange() const;

    inline static Ref<Game> instance;

    RoutineHandle flash;
};

}  // namespace qh
