/*
 * Passes presses of the on-screen buttons on to an Actioner, which decides whether the action is
 * possible at that moment. The methods are registered by name beside the fields, and they need
 * actioner to be set. Showing and hiding the buttons is done from the other side, in
 * Actioner::ShowButtons.
 */
#include "game/player/legacy/ActionButtons.h"

#include "engine/data/Description.h"
#include "game/player/legacy/Actioner.h"

namespace qh {

REGISTER_COMPONENT(ActionButtons);

void ActionButtons::Describe(Description<ActionButtons>& buttons) {
    buttons.Field("actioner", &ActionButtons::actioner)
        .Field("btnUse", &ActionButtons::btnUse)
        .Field("btnTake", &ActionButtons::btnTake)
        .Field("btnDrop", &ActionButtons::btnDrop)
        .Field("btnCast", &ActionButtons::btnCast)
        .Field("btnJump", &ActionButtons::btnJump)
        .Method("Use", &ActionButtons::Use)
        .Method("Take", &ActionButtons::Take)
        .Method("Drop", &ActionButtons::Drop)
        .Method("Cast", &ActionButtons::Cast)
        .Method("Jump", &ActionButtons::Jump);
}

void ActionButtons::Use() const {
    actioner->Use();
}

void ActionButtons::Take() const {
    actioner->Take();
}

void ActionButtons::Drop() const {
    actioner->Drop();
}

void ActionButtons::Cast() const {
    actioner->Cast();
}

}  // namespace qh
