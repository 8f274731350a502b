#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Stretches every frame to 50 ms, to show how a scene behaves on a slow device.
class Loader : public Component {
public:
    void Frame() override;
};

/// Marks a scene's level object.
class Level : public Component {};

}  // namespace qh
