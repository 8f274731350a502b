#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace qh {

class Wish;

/// Follows the steps towards the wish on its object and ticks their sub-lines. It does not decide the wish.
class WishChecker : public Component {
public:
    using StepChecker = std::function<bool()>;

    /// A kind of checker calls this first, and then adds its steps.
    virtual void Init();
    virtual bool IsFinished() const { return false; }
    virtual void Check();

    std::vector<StepChecker> stepsCheckers;  ///< Step i ticks sub-line i. Lessons insert steps of their own.
    Ref<Wish> wish;
    bool finished = false;

private:
    std::vector<bool> prevValues;
};

}  // namespace qh
