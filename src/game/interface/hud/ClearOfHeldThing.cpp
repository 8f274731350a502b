/*
 * Chooses between two places for a label in each frame: its rest place, noted in the first frame,
 * or the height `above` at the same x. The choice compares the held item's box on the screen with
 * the box that the text fills at the rest place, not where the label stands now, so moving the
 * label up does not undo the reason for moving it.
 */
#include "game/interface/hud/ClearOfHeldThing.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(ClearOfHeldThing);

void ClearOfHeldThing::Describe(Description<ClearOfHeldThing>& label) {
    label.Field("above", &ClearOfHeldThing::above);
}

void ClearOfHeldThing::FirstFrame() {
    rest = Get<Rect>()->Position();
}

void ClearOfHeldThing::AfterFrame() {
    Get<Rect>()->SetPosition(IsOverHeldThing() ? Vec2(rest.x, above) : rest);
}

bool ClearOfHeldThing::IsOverHeldThing() {
    const Ref<Camera> eye = Camera::Main();
    const Ref<PlayerController> mother = PlayerController::instance;
    const Ref<Item> held = mother ? mother->currentItem : nullptr;
    Label& label = *Get<Label>();
    const std::optional<Box> box =
        eye && held && !label.text.empty() ? heldOnScreen.Measure(*eye, held->Object()) : std::nullopt;
    if (!box) {
        return false;
    }
    // In canvas units from the dot, which the rest place is measured from; the box as it was last laid out.
    Rect& rect = *Get<Rect>();
    const Box laidOut = rect.WorldBox();
    // Pixels per canvas unit: a rect 50 units high that is laid out 100 pixels high gives 2, so
    // pixel 300 is 150 units.
    const float scale = laidOut.Size().y / rect.Size().y;
    const Vec2 dot = laidOut.Centre() / scale - rect.Position();
    const Box thing{box->min / scale - dot, box->max / scale - dot};
    const Vec2 half = label.Measure(rect.Size().x) / 2.0F;
    const Box text{rest - half, rest + half};
    return !text.Overlap(thing).IsEmpty();
}

}  // namespace qh
