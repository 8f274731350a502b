#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct Sprite;

/// An item that the baby plays with, and may wish for.
class Toy : public Component {
public:
    static void Describe(Description<Toy>& toy);

    std::string toyName;
    Ref<Transform> posHandler;  ///< The point that goes into the baby's hand.
    Ref<Transform> leftHandHandler;
    Ref<Transform> rightHandHandler;
    Asset<Sprite> icon;  ///< For the wish bubble.
    bool oneHand = false;
};

}  // namespace qh
