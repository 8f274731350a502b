#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "playtest/skills/Pilot.h"

namespace qh {
class Toy;
}

namespace qh::playtest {

/// The baby's current wish, as the screen shows it.
struct ShownWish {
    std::string_view kind;  ///< One of `WishKinds`; empty when the screen does not say.
    Ref<Toy> toy;           ///< For a toy, the one whose picture the bubble shows, when she has seen it.
};

/// From the bubble's picture when it is in her view, or else from the title of the wish box that is drawn without its
/// tick. None when neither shows an open wish.
std::optional<ShownWish> ShownOpenWish();
/// The number of wishes still to come after the current one, by the icons of the timer's row that are drawn as such.
int WishesToCome();
/// Goes to where she can see the bubble over the baby's head, and turns to it.
void LookAtBubble(Pilot& pilot);

}  // namespace qh::playtest
