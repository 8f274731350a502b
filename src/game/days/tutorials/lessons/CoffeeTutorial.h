#pragma once

#include <array>

#include "game/days/tutorials/DayTutorial.h"

namespace qh {

class CoffeeBag;
class CoffeeCup;
class Teapot;

/// Making a cup of coffee: the bag, the cup and the kettle. What becomes of the coffee is up to the day.
class CoffeeTutorial : public DayTutorial {
protected:
    enum : int { kTakeBag, kPutBagIn, kTakeCup, kSwitchKettleOn, kFillCup, kServe, kDone };

    /// The finger's words for each step before `kServe`.
    using Notes = std::array<std::string_view, kServe>;

    explicit CoffeeTutorial(const Notes& keys) : notes(keys) {}

    void Gather() override;
    /// Leaves one cup out, and points the first bag out.
    Routine LayOutCoffee();

    /// The step in which she holds the finished coffee.
    virtual void TeachServing() = 0;
    virtual bool IsServed() = 0;
    /// The house has run out of bags.
    virtual void Restock() {}

    Ref<CoffeeBag> coffeeBag;

private:
    void Teach() final;
    void TeachTakingBag();
    void FallBackWithoutCoffee();

    Notes notes;
    Ref<CoffeeCup> coffeeCup;
    Ref<Teapot> teapot;
    Ref<AbilityInterfaceApplyItem> switcher;
};

}  // namespace qh
