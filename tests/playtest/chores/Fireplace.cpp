/*
 * Feeds and pokes the fire, aiming at the middle of what is drawn of it. AddLog sees to it that
 * she holds a log and passes on to ThrowHeldLog, which throws it and then looks for it among the
 * fire's wood. PokeFire works with the tip of the poker until the fire has grown enough.
 */
#include <algorithm>

#include "game/household/objects/Fire.h"
#include "game/household/objects/Poker.h"
#include "game/household/objects/Wood.h"
#include "game/household/objects/Woodpile.h"
#include "game/player/interfaces/InterfaceProvider.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Eyes.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Tools.h"

namespace qh::playtest {
namespace {

constexpr float kLogRadius = 0.3F;   ///< Metres.
constexpr float kFlightTime = 0.6F;  ///< Seconds.
constexpr float kBlazing = 0.98F;

/// The middle of the flames as drawn, or of the hearth that they burn on when they are too low to be seen.
Vec3 Heart(const Pilot& pilot, const Fire& fire) {
    // Climbs from the flames towards the fire's own object and takes the first box that is not
    // empty. It stops at that object, so that the box of something around the fire is not taken
    // for the hearth.
    for (const SceneObject* drawn = &fire.fire->Object(); drawn != nullptr; drawn = drawn->Parent().Get()) {
        const Bounds box = eyes::DrawnBox(*drawn);
        if (!box.IsEmpty()) {
            return box.Center();
        }
        if (drawn == &fire.Object()) {
            break;
        }
    }
    pilot.Fail("the fire is drawn nowhere: she cannot see it");
}

}  // namespace

void ThrowHeldLog(Pilot& pilot) {
    const Ref<Fire> fire = Required(pilot, FindFirst<Fire>(), "fire");
    // Remembered before the throw, because her hand cannot tell afterwards which log it was.
    const Ref<Wood> log = mother::Held<Wood>();
    pilot.BeginAction("throw the log into the fire");
    ThrowAt(pilot, fire->Object(), Heart(pilot, *fire), kLogRadius);
    pilot.Wait(kFlightTime);
    if (std::ranges::find(fire->firewoods, log) == fire->firewoods.end()) {
        pilot.Fail("it has missed the fire");
    }
    pilot.Shot("burning log");
}

void AddLog(Pilot& pilot) {
    if (!mother::Held<Wood>()) {
        EmptyHands(pilot);
        Use(pilot, "take a log from", *Required(pilot, FindFirst<Woodpile>(), "woodpile")->interfaceProvider);
        pilot.Expect([] { return static_cast<bool>(mother::Held<Wood>()); }, 1, "a log in her hand");
    }
    ThrowHeldLog(pilot);
}

void PokeFire(Pilot& pilot) {
    const Ref<Fire> fire = Required(pilot, FindFirst<Fire>(), "fire");
    const Ref<Poker> poker = Required(pilot, Handiest<Poker>(), "poker");
    Take(pilot, *poker);
    pilot.BeginAction("poke the fire");
    const Ref<SceneObject> tip = poker->Object().Find("Tip");
    // The tip is read anew at each call, as it moves with her, while the middle of the flames is
    // worked out once, before the work begins.
    WorkAt(
        pilot, [tip] { return tip->GetTransform().Position(); }, Heart(pilot, *fire), true,
        [fire] { return fire->scale > kBlazing; });
}

}  // namespace qh::playtest
