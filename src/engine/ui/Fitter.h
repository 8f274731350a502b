#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Sizes its object's `Rect` to what the `Layout`, or else the `Label`, of the same object needs.
class Fitter : public Component {
public:
    static void Describe(Description<Fitter>& fitter);

    bool width = false;
    bool height = false;
    Vec2 minSize;            ///< Canvas units.
    float maxWidth = 10000;  ///< Canvas units; a label wraps there.
};

}  // namespace qh
