#pragma once

#include <vector>

#include "game/core/scene/MonoSingleton.h"

namespace qh {

class Booster;

/// What the next load of Main builds, and for which day. It survives scene loads.
class GameState : public MonoSingleton<GameState> {
public:
    enum class State { Menu, Game };

    /// Whether a day is being played, rather than the open house or a challenge.
    static bool InDay() { return Instance().state == State::Game; }

    void Init() override;

    State state = State::Menu;
    bool started = false;  ///< The game controller has set the scene up.
    int currentTask = 0;   ///< The day counter, from 0. It keeps growing past the last day template.
    std::vector<Ref<Booster>> appliedBoosters;  ///< Bought for the next day, in order of purchase.
};

}  // namespace qh
