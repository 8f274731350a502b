#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// A trigger volume around broken china. Stepping into it costs her some calm.
class Splinters : public Component {
public:
    void TriggerEntered(Ref<Collider> other) override;
};

}  // namespace qh
