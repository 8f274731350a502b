#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Gives the item on its object another place to return to.
class SetStartPos : public Component {
public:
    /// After the item has recorded its own start pose.
    static constexpr int kStepOrder = 1;

    static void Describe(Description<SetStartPos>& start);

    void FirstFrame() override;

    Vec3 startPos{0};
    Vec3 startRot{0};  ///< Euler degrees.
};

}  // namespace qh
