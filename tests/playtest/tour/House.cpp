#include <algorithm>
#include <array>
#include <set>

#include "engine/scene/World.h"
#include "game/household/baby/Baby.h"
#include "game/household/objects/Food.h"
#include "game/household/objects/Woodpile.h"
#include "game/player/interfaces/InterfaceProvider.h"
#include "playtest/chores/Choosing.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Sight.h"
#include "playtest/skills/Walking.h"
#include "playtest/tour/Tour.h"

namespace qh::playtest {
namespace {

/// A place on the floor, and the point that she looks at from there.
struct Vista {
    std::string_view caption;
    Vec2 place;
    Vec2 interest;
};

constexpr float kInterestHeight = 1.2F;  ///< Metres.
constexpr float kGlanceDown = -10;       ///< Degrees.

const std::array kVistas{
    Vista{"nursery", {-1.8F, 0.2F}, {-4, 4.5F}},     Vista{"kitchen", {0.4F, 1.6F}, {4.5F, 4}},
    Vista{"living room", {4.3F, -0.8F}, {-2, -3}},   Vista{"living room from the sofa", {-3.5F, -3}, {2, 2}},
    Vista{"playroom", {-6.9F, -3.4F}, {-11, -5.5F}}, Vista{"playroom from the tent", {-10, -6}, {-8, -2}},
    Vista{"lounge", {-3.8F, -6.6F}, {-2.6F, -11}},   Vista{"lounge from the fire", {-3.6F, -9.8F}, {-2, -5.5F}},
    Vista{"hall", {3.4F, -6.9F}, {3, -12}},          Vista{"hall from the front door", {4, -11.6F}, {2, -6}},
    Vista{"bathroom", {8.3F, -3.9F}, {11, -5.6F}},   Vista{"bathroom from the corner", {7.6F, -6.3F}, {10, -3}},
    Vista{"dining room", {7.3F, -0.5F}, {10.5F, 2}}, Vista{"dining room from the window", {11.5F, 3.2F}, {8, -1}},
};

void ShowHeld(Pilot& pilot) {
    LookRound(pilot, 0, kGlanceDown);
    SettledShot(pilot, mother::Held()->Object().name);
}

}  // namespace

void ShowRooms(Pilot& pilot) {
    ArriveBefore(pilot, kDayOfAllRooms);
    for (const Vista& vista : kVistas) {
        pilot.BeginAction("see the " + std::string(vista.caption));
        {
            const WithoutShots onTheWay(pilot);
            WalkTo(pilot, {vista.place.x, 0, vista.place.y});
        }
        LookAt(pilot, {vista.interest.x, kInterestHeight, vista.interest.y});
        SettledShot(pilot, vista.caption);
    }
}

void ShowItems(Pilot& pilot) {
    ArriveBefore(pilot, kDayOfAllRooms);
    std::set<std::string> shown;
    // From the last to the first, as the last of a pile lies on top.
    std::vector<Ref<Item>> items = FindAll<Item>();
    std::ranges::reverse(items);
    for (const Ref<Item>& item : items) {
        // Food is eaten as she takes it, and the baby has a stop of its own.
        const bool isHeld = item && !item->Get<Food>() && !item->Get<Baby>();
        // One under another of its kind waits for that one.
        if (!isHeld || shown.contains(item->Object().name) || !IsAvailable(*item) || !IsInView(item->Object())) {
            continue;
        }
        shown.insert(item->Object().name);
        {
            const WithoutShots onTheWay(pilot);
            Take(pilot, *item);
        }
        ShowHeld(pilot);
        const WithoutShots puttingAway(pilot);
        EmptyHands(pilot);
    }
    for (const Ref<InterfaceProvider>& source : FindAll<InterfaceProvider>()) {
        if (source->Object().GetInParents<Woodpile>()) {
            Use(pilot, "take from", *source);
            ShowHeld(pilot);
        }
    }
}

}  // namespace qh::playtest
