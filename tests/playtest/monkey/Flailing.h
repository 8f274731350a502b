#pragma once

#include <array>
#include <optional>

#include "engine/math/Math.h"
#include "playtest/monkey/Dice.h"

namespace qh::playtest {

/// Fingers, keys and a pad's stick that do whatever comes to mind. What is down stays down between two calls.
class Flailing {
public:
    explicit Flailing(Dice& randomness) : dice(randomness) {}

    /// Feeds the input of a coming frame of that length.
    void Touch(float seconds);
    /// Lifts every finger, releases every key and centres the stick.
    void LetGo();
    /// The same without a word to the game, as when the window loses the focus and never hears of the release.
    void Forget();

    /// The middle of any button that can be pressed, though seldom of one that ends the day.
    std::optional<Vec2> AnyButton();

private:
    struct Finger {
        Vec2 position;
        Vec2 velocity;  ///< Pixels per second.
        float secondsLeft = 0;
    };

    void Land(size_t finger);
    void Slide(size_t finger, float seconds);
    void ToggleKey();
    Vec2 AnyTilt();

    Dice& dice;
    std::array<std::optional<Finger>, 4> fingers;
    std::array<bool, 9> keysHeld{};
};

}  // namespace qh::playtest
