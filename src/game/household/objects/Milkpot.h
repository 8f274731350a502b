#pragma once

#include "game/household/objects/Dispenser.h"

namespace qh {

struct SoundClip;

/// The pot on the stove, which fills bottles.
class Milkpot : public Dispenser {
public:
    static void Describe(Description<Milkpot>& pot);

    Asset<SoundClip> sound;  ///< Scene files may set it; nothing plays it.

private:
    static constexpr float kPouringSeconds = 1;

    bool Fills(const Item& item) const override;
    float PouringSeconds() const override { return kPouringSeconds; }
};

}  // namespace qh
