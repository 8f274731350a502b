#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Food;

/// A trigger volume at her mouth. Food that stays in it for a moment is eaten.
class Mouth : public Component {
public:
    void Frame() override;
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

private:
    Ref<Food> food;
    float timer = 0;  ///< Seconds until the food is eaten.
};

}  // namespace qh
