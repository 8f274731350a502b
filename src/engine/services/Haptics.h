#pragma once

#include "engine/services/Service.h"

namespace qh {

enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// Short vibrations.
class Haptics : public Service {
public:
    virtual void Initialize() = 0;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPattern pattern) = 0;
    /// Stops the motor and lets go of it.
    virtual void Release() = 0;
};

}  // namespace qh
