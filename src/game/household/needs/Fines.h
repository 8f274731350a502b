#pragma once

#include "engine/scene/Ref.h"

// The ways in which her pass-out is paid for.
namespace qh {

class Need;

/// Takes the seconds of a pending penalty out of a timer. What the timer cannot pay stays pending.
void PayFine(float& fineTime, float& timer);

/// Takes the seconds that no timer could pay out of a mood.
void PayFineInMood(float& fineTime, Need& mood);

/// Takes a fixed share off a need, which a day may lack.
void SetBack(Ref<Need> need);

}  // namespace qh
