/*
 * Charges a penalty to a timer first, then to a mood or a need's level.
 */
#include "game/household/needs/Fines.h"

#include <algorithm>
#include <utility>

#include "game/household/needs/Need.h"

namespace qh {
namespace {

constexpr float kSetback = 0.2F;
constexpr float kMoodPerFinedSecond = 0.01F;

}  // namespace

void PayFine(float& fineTime, float& timer) {
    // A fine of 8 against a timer of 5 leaves 3 pending and the timer at 0.
    const float paid = std::clamp(timer, 0.0F, fineTime);
    fineTime -= paid;
    timer -= paid;
}

void PayFineInMood(float& fineTime, Need& mood) {
    mood.level -= std::exchange(fineTime, 0) * kMoodPerFinedSecond;
}

void SetBack(Ref<Need> need) {
    if (need) {
        need->level -= kSetback;
    }
}

}  // namespace qh
