/*
 * Crossfades playing things by keeping their weights at a sum of 1, with the newest last in the
 * list.
 */
#include "engine/animation/Fader.h"

#include <algorithm>

namespace qh::animation {
namespace {

constexpr std::size_t kMostAtOnce = 6;

}  // namespace

void Fader::Start(int id, float fadeSeconds) {
    if (fadeSeconds <= 0) {
        playing.clear();
    } else if (playing.size() == kMostAtOnce) {
        // Passing on the weight keeps the sum at 1 when the oldest goes.
        playing[1].weight += playing[0].weight;
        playing.erase(playing.begin());
    }
    playing.push_back({.id = id, .weight = playing.empty() ? 1.0F : 0.0F});
    fadeTime = fadeSeconds;
}

void Fader::Fade(float seconds) {
    if (playing.size() == 1) {
        return;
    }
    const float before = Current().weight;
    const float now = std::min(before + seconds / fadeTime, 1.0F);
    if (now == 1) {
        playing.erase(playing.begin(), playing.end() - 1);
    }
    for (Playing& each : playing) {
        // With weights 0.75 and 0.25, going to 0.5 scales the first by 0.5 / 0.75, to 0.5.
        each.weight *= (1 - now) / (1 - before);
    }
    Current().weight = now;
}

}  // namespace qh::animation
