#pragma once

#include "engine/scene/Component.h"
#include "playtest/skills/Pilot.h"

namespace qh {
class Item;
class SitPoint;
class Switcher;
}  // namespace qh

namespace qh::playtest {

/// Walks to where she has a clear view of the object, and looks at it until the searcher offers it. With `part`, she
/// aims at what is drawn of the object nearest to that part.
void AimAt(Pilot& pilot, const SceneObject& target, const SceneObject* part = nullptr);
/// Presses the action button, and waits for the take or the dock that follows.
void Act(Pilot& pilot);

/// One whole action: aims at the object and acts on it with whatever she holds. `verb` is for messages and pictures.
void Use(Pilot& pilot, std::string_view verb, const Component& target, const SceneObject* part = nullptr);
/// Does nothing when it is on already.
void SwitchOn(Pilot& pilot, const Switcher& switcher);
void SitOn(Pilot& pilot, const SitPoint& seat);

/// Takes the item on that component's object, after emptying her hands of anything else.
void Take(Pilot& pilot, const Component& item);
/// What she holds. A setback when her hands are empty: what she held can fall or be put down while she waits.
const Item& StillHeld(const Pilot& pilot);
/// Lets go of what she holds. The baby is not dropped, but seated in its chair.
void EmptyHands(Pilot& pilot);

/// Presses the throw button, and waits until the item has left her hand.
void Throw(Pilot& pilot);
/// Throws what she holds at `point`, a drawn place of `into`, from where she sees it there and an item of that radius
/// has a clear flight.
void ThrowAt(Pilot& pilot, const SceneObject& into, Vec3 point, float radius);

}  // namespace qh::playtest
