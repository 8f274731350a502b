#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace qh {

/// Something that the mother eats as soon as she takes it.
class Food : public Component {
public:
    static void Describe(Description<Food>& food);

    void FirstFrame() override;
    void AfterFrame() override;

    /// She eats it after this frame.
    void Use();

    Color color;           ///< Of its crumbs.
    bool dontEat = false;  ///< She can carry it.

private:
    void ScatterCrumbs() const;

    bool use = false;
};

}  // namespace qh
