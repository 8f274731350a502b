#pragma once

#include <optional>

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

class SoundSource;
class Body;

/// An object of the older hover-and-buttons interaction: something to take, to switch, or to put the child on.
class InteractableItem : public Component {
public:
    struct Interactables {
        static void Describe(Description<Interactables>& abilities);

        bool canTake = false;
        bool canUse = false;
        bool toBaby = false;
        bool isPlace = false;
        bool isLie = false;  ///< The child lies on this place rather than sits.
    };

    static void Describe(Description<InteractableItem>& item);

    void Created() override;
    void CollisionBegan(const Collision& collision) override;

    void Action(bool state);
    void ActionSwitch() { Action(!active); }
    void Take(Ref<Transform> target);
    void Drop(std::optional<Vec3> position);
    void Cast();
    void Place(Ref<SceneObject> obj);
    void PickUp();

    Interactables interactables;
    CallbackList<> onActive;
    CallbackList<> onDeActive;
    bool active = false;
    CallbackList<> onPlace;
    CallbackList<> onPickUp;
    bool isEmpty = true;  ///< A place holds nothing.
    Ref<Collider> triggerCollider;

private:
    void SetTouchable(bool touchable) const;

    Ref<Body> rigidbody;
    Ref<SoundSource> hitSource;
};

}  // namespace qh
