#pragma once

#include <vector>

namespace qh::animation {

/// The things that are playing in one layer: the newest fades in, and the others share what weight it leaves.
class Fader {
public:
    static constexpr int kNothing = -1;

    struct Playing {
        int id = kNothing;  ///< A clip or a state.
        double rounds = 0;  ///< How often it has played through.
        float weight = 1;
    };

    /// Fading to `kNothing` fades to the rest pose.
    void Start(int id, float fadeSeconds);
    void Fade(float seconds);

    Playing& Current() { return playing.back(); }
    const Playing& Current() const { return playing.back(); }
    std::vector<Playing>& All() { return playing; }

private:
    std::vector<Playing> playing{Playing{}};
    float fadeTime = 0;
};

}  // namespace qh::animation
