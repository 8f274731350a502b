#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// The base of every lesson.
class Tutorial : public Component {
public:
    /// Runs when it is made current.
    virtual void Init() {}
    /// Runs again each time it ends, for as long as the lesson is current.
    virtual Routine Job();
};

}  // namespace qh
