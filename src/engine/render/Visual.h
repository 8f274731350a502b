#pragma once

#include "engine/scene/Component.h"

namespace qh {

class FrameBuilder;

/// A component that has a say in the picture. It is only asked in frames that are drawn, so it must not touch
/// anything that the game reads. Disable it to take it out of the picture.
class Visual : public Component {
public:
    /// Comes first: adds what decides how other things are drawn, such as rooms and outlines.
    virtual void Prepare(FrameBuilder& /*frame*/) const {}
    virtual void Draw(FrameBuilder& /*frame*/) {}
};

}  // namespace qh
