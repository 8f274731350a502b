/*
 * Declares a thin link between button objects and an Actioner: presses go out through actioner,
 * while the Actioner reaches the btn objects to show or hide them.
 */
#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Actioner;

/// The on-screen buttons of the older interaction.
class ActionButtons : public Component {
public:
    static void Describe(Description<ActionButtons>& buttons);

    void Use() const;
    void Take() const;
    void Drop() const;
    void Cast() const;
    void Jump() const {}

    Ref<Actioner> actioner;
    Ref<SceneObject> btnUse;
    Ref<SceneObject> btnTake;
    Ref<SceneObject> btnDrop;
    Ref<SceneObject> btnCast;
    Ref<SceneObject> btnJump;
};

}  // namespace qh
