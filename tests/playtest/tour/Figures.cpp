/*
 * Leads the baby, the husbands, the guests and the dog through their animation states, so that
 * each can be pictured. A stop starts a suitable day, hands the figure and its expected states to
 * a Portraits, and then alternates between watching for a state and doing the chore that brings on
 * the next. The order of the chores therefore matters: a state is waited for only for a limited
 * time.
 */
#include "game/household/baby/Baby.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/baby/Toy.h"
#include "game/household/characters/Dog.h"
#include "game/household/characters/Guest.h"
#include "game/household/characters/Husband.h"
#include "game/household/characters/Husband1.h"
#include "playtest/chores/BabyCare.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Walking.h"
#include "playtest/tour/Portraits.h"
#include "playtest/tour/Tour.h"

namespace qh::playtest {
namespace {

// Places on the floor from which she sees a face.
constexpr Vec2 kBeforeTheHighChair{-0.3F, -0.6F};
// The second number is the z coordinate on the floor, not a height.
constexpr Vec2 kBeforeTheChangingTable{-2.7F, 3};
constexpr Vec2 kBeforeTheDesk{2.8F, -1.9F};
constexpr Vec2 kBeforeTheArmchair{-3.8F, -8.2F};
constexpr Vec2 kAcrossTheTable{8.3F, 0.2F};
constexpr Vec2 kBesideTheDogsRoute{5.2F, -8.6F};

template <class Figure>
Portraits SittingOf(Pilot& pilot, std::string_view addition, std::string_view machine) {
    // The day has to start first, as the figure is then looked up in the running world.
    StartDayWith(pilot, addition);
    return {pilot, *Required(pilot, FindFirst<Figure>(), addition), Portraits::StatesOf(std::string(machine))};
}

/// A dirty pacifier upsets the baby, and a toy delights it.
void ShowMoods(Pilot& pilot, Portraits& portraits, const std::string& posture, Vec2 place) {
    // She walks back to `place` before handing the item over, so the watching that follows needs
    // no place of its own. No pictures are taken of the errand.
    const auto give = [&](const Component& item) {
        const WithoutShots fetching(pilot);
        GoingOnAfterPanels(pilot, [&] {
            Take(pilot, item);
            WalkTo(pilot, {place.x, 0, place.y});
            GiveHeldToBaby(pilot);
        });
    };
    // The posture is the first half of the state's name: "Sit" waits for "SitIdle", "SitHappy" and
    // "SitCry".
    portraits.WatchUntil(posture + "Idle", place);
    give(*Required(pilot, Handiest<Toy>(), "toy"));
    portraits.WatchUntil(posture + "Happy");
    give(*Required(pilot, Handiest<Pacifier>(), "pacifier"));
    portraits.WatchUntil(posture + "Cry");
}

}  // namespace

void ShowBaby(Pilot& pilot) {
    ArriveBefore(pilot, kDayOfAllRooms);
    // Nothing in the house makes the baby sad.
    std::vector<std::string> states = Portraits::StatesOf("animations/figures/baby.yaml");
    // Left in the list, these states would make ExpectAll fail at the end.
    std::erase_if(states, [](const std::string& state) { return state.ends_with("Sad"); });
    Portraits portraits(pilot, *Baby::instance, states);
    ShowMoods(pilot, portraits, "Sit", kBeforeTheHighChair);
    // The second round of moods waits for states that begin with "Lie", so the baby has to be laid
    // down before it.
    GoingOnAfterPanels(pilot, [&] { LayBabyOnChangingTable(pilot); });
    ShowMoods(pilot, portraits, "Lie", kBeforeTheChangingTable);
    GoingOnAfterPanels(pilot, [&] { ChangeNappy(pilot); });
    GoingOnAfterPanels(pilot, [&] { GiveBottle(pilot); });
    // An extra picture beside those of the states; it takes nothing off the list.
    SettledShot(pilot, "drinking");
    GoingOnAfterPanels(pilot, [&] { PutBabyToBed(pilot); });
    portraits.WatchUntil("LieSleep");
    // Fails with the names of the states that turned up in none of the waits above, whether they
    // were awaited by name or only passed through.
    portraits.ExpectAll();
}

void ShowCoffeeHusband(Pilot& pilot) {
    Portraits portraits =
        SittingOf<Husband>(pilot, "templates/figures/coffee-husband.yaml", "animations/figures/coffee-husband.yaml");
    portraits.WatchUntil("Outburst", kBeforeTheDesk);
    // Without a place she watches from where she already stands.
    portraits.WatchUntil("Sulk");
    ServeCoffee(pilot);
    portraits.WatchUntil("Drink");
    SettledShot(pilot, "sipping");
    portraits.ExpectAll();
}

void ShowFireplaceHusband(Pilot& pilot) {
    Portraits portraits = SittingOf<Husband1>(pilot, "templates/figures/fireplace-husband.yaml",
                                              "animations/figures/fireplace-husband.yaml");
    portraits.WatchUntil("Grumble", kBeforeTheArmchair);
    AddLog(pilot);
    // The place is given again, which brings her back if the chore has left her elsewhere.
    portraits.WatchUntil("Relax", kBeforeTheArmchair);
    PokeFire(pilot);
    pilot.Shot("poking");
}

void ShowChatGuest(Pilot& pilot) {
    Portraits portraits =
        SittingOf<Guest>(pilot, "templates/figures/chat-guest.yaml", "animations/figures/chat-guest.yaml");
    portraits.WatchUntil("Bored", kAcrossTheTable);
    SitWithGuest(pilot);
    // No place is given here: WalkTo begins with GetReady, which would make her leave a seat.
    portraits.WatchUntil("Chat");
    portraits.ExpectAll();
}

void ShowDinnerGuest(Pilot& pilot) {
    Portraits portraits =
        SittingOf<Guest>(pilot, "templates/additions/dinner.yaml", "animations/figures/dinner-guest.yaml");
    portraits.WatchUntil("Bored", kAcrossTheTable);
    ServeCake(pilot);
    portraits.WatchUntil("Eat");
    // These two show stages of the meal that the single picture of "Eat" cannot.
    SettledShot(pilot, "lifting the cake");
    SettledShot(pilot, "eating the cake");
    portraits.ExpectAll();
}

void ShowHungryDog(Pilot& pilot) {
    StartDayWith(pilot, "templates/additions/hungry-dog.yaml");
    // The states are listed by hand, and ExpectAll asks for each of them. "Walk", "LieDown" and
    // "Eating" are never awaited by name; they are pictured when they come up during one of the
    // waits.
    Portraits portraits(pilot, *FindFirst<Dog>(), {"Idle", "Walk", "LieDown", "Lieing", "Eating", "Squatting"});
    portraits.WatchUntil("Lieing", kBesideTheDogsRoute);
    FeedDog(pilot);
    portraits.WatchUntil("Squatting", kBesideTheDogsRoute);
    // Returns at once if "Idle" was already pictured during an earlier wait.
    portraits.WatchUntil("Idle");
    portraits.ExpectAll();
}

void ShowSleepyDog(Pilot& pilot) {
    StartDayWith(pilot, "templates/additions/sleepy-dog.yaml");
    // Each of the three is awaited by name below, and a wait fails when its state does not come,
    // so no ExpectAll is needed.
    Portraits portraits(pilot, *FindFirst<Dog>(), {"Lieing", "Sleeping", "StandUp"});
    portraits.WatchUntil("Lieing", kBesideTheDogsRoute);
    VacuumFur(pilot);
    portraits.WatchUntil("Sleeping", kBesideTheDogsRoute);
    portraits.WatchUntil("StandUp");
}

}  // namespace qh::playtest
