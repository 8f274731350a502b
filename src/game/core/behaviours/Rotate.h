#pragma once

#include "engine/scene/Component.h"

namespace qh::QuvTools {

/// Spins its object about its own axes.
class Rotate : public Component {
public:
    static void Describe(Description<Rotate>& rotate);

    void Frame() override;

    Vec3 speed{0};  ///< Degrees per second.
    bool unscaledTime = false;
};

}  // namespace qh::QuvTools
