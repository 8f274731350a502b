#pragma once

#include "game/household/wishes/WishChecker.h"

namespace qh {

class BabyBottle;
class DirtyScript;

/// Take a bottle, fill it, put a teat on, have both clean, feed the baby.
class BottleChecker : public WishChecker {
public:
    void Init() override;
    bool IsFinished() const override;

private:
    bool HoldsBottle();
    bool IsFilled() const;
    bool IsClean() const;

    Ref<BabyBottle> bottle;  ///< The one that she has held since her hands were last empty.
};

/// Take a pacifier, have it clean, give it.
class PacifierChecker : public WishChecker {
public:
    void Init() override;
    bool IsFinished() const override;

private:
    bool IsClean();

    Ref<DirtyScript> pacifier;  ///< The one held last; it still counts once the baby has it.
};

/// Take the old nappy off, powder, put a fresh one on.
class PampersChecker : public WishChecker {
public:
    void Init() override;
    bool IsFinished() const override;
};

/// Take the wished toy, give it.
class ToyChecker : public WishChecker {
public:
    void Init() override;
    bool IsFinished() const override;

private:
    bool HoldsToy() const;
};

}  // namespace qh
