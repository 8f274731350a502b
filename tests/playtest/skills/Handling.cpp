/*
 * Carries out her actions as a chain: walk to a place with a view, look until the thing is
 * offered, press a button, and wait until her hands are free. Taking, sitting, switching on and
 * seating the baby all run through Use, while putting down and throwing only press a button and
 * wait for empty hands. Frames pass during these steps, and things can move or vanish in them, so
 * targets are kept as Refs and checked again. The code relies on pilot.Fail not returning.
 */
#include "playtest/skills/Handling.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/BabyChair.h"
#include "game/household/objects/Washbasin.h"
#include "game/player/abilities/AbilityInterfaceSearcher.h"
#include "game/player/interfaces/SitPoint.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Doors.h"
#include "playtest/skills/Eyes.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Sight.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

/// Metres along the floor between her and what she acts on.
struct Range {
    bool Holds(Vec3 place, Vec3 point) const {
        const float distance = glm::length(Flattened(point - place));
        return distance >= nearest && distance <= farthest;
    }

    float nearest;
    float farthest;
};

/// Where a person would stand, and failing that, wherever her neck and her reach allow.
constexpr std::array kActingRanges{Range{0.9F, 2.3F}, Range{kNearestView, kFarthestView}};
constexpr std::array kThrowingRanges{Range{1.5F, 2.2F}, Range{1.2F, 4}};

// Seconds.
constexpr float kLongestTumble = 4;
constexpr float kSettlingTime = 0.2F;
constexpr float kLongestAction = 8;
constexpr float kButtonPatience = 1;
constexpr float kSearchTime = 2 * Time::kPhysicsStep;

constexpr float kAtRest = 0.15F;    ///< Metres per second.
constexpr float kStepAside = 0.4F;  ///< Metres.
constexpr int kMostAims = 4;
constexpr int kFramesToTakeEffect = 4;  ///< From a button, over the virtual input, to her hands.

Vec3 EyeAt(Vec3 place) {
    // Takes the height of her eye at this moment as its height above any other place, which holds
    // on a level floor at height 0.
    return place + kUp * mother::Eye().y;
}

/// Follows a falling or rolling thing with her eyes.
void WatchUntilAtRest(Pilot& pilot, Ref<const SceneObject> target) {
    const double deadline = Pilot::Now() + kLongestTumble;
    const Ref<Body> body = target->Get<Body>();
    // It is still for a moment at the top of each bounce, too.
    double restsAt = 0;
    // A thing that lies still from the start costs no frame. Otherwise it must stay slow for 0.2 s
    // on end, as each faster frame moves restsAt ahead. After 4 s she goes on, whatever it does.
    while (body && !body->IsKinematic() && Pilot::Now() < deadline) {
        if (glm::length(body->Velocity()) > kAtRest) {
            restsAt = Pilot::Now() + kSettlingTime;
        } else if (Pilot::Now() >= restsAt) {
            return;
        }
        SwipeToward(pilot, body->GetTransform().Position());
        pilot.Frame();
    }
}

/// She keeps away from the places where she has tried in vain.
bool WalkIntoView(Pilot& pilot, const Sight& sight, const std::vector<Vec3>& tried) {
    for (const Range& range : kActingRanges) {
        const auto hasView = [&](Vec3 place) {
            const auto isNear = [place](Vec3 other) { return glm::length(Flattened(place - other)) < kStepAside; };
            // The view is judged last, so only for places at the right distance that she has not
            // tried.
            return range.Holds(place, sight.Middle()) && std::ranges::none_of(tried, isNear) &&
                   sight.IsPlainFrom(EyeAt(place));
        };
        if (WalkTo(pilot, hasView, sight.Middle())) {
            return true;
        }
    }
    return false;
}

/// Does away with what hides the object, an item over it or running water, and has her start afresh.
[[noreturn]] void GiveUpHidden(Pilot& pilot, const SceneObject& hidden) {
    constexpr float kAside = 120;  ///< Degrees.
    const Sight sight(hidden);
    const Vec3 at = sight.Middle();
    const std::string what = fmt::format("{} (x {:.1f}, y {:.1f}, z {:.1f})", hidden.Path(), at.x, at.y, at.z);
    // Where something can be done about it, that comes before the failure: the tap is switched
    // off, the door closed or the cover carried away, so that a new start does not meet the same
    // obstacle.
    if (const Ref<Washbasin> basin = sight.CoveringBasin()) {
        Use(pilot, "switch off", *basin->Object().GetInChildren<Switcher>());
        pilot.Fail(what + " was under the running tap");
    }
    if (!sight.IsDrawn()) {
        pilot.Fail(what + " is drawn nowhere: she cannot see it");
    }
    const Ref<Item> cover = sight.Cover();
    if (!cover && hidden.Get<Item>() && CloseDoorBefore(pilot, at)) {
        pilot.Fail(what + " was behind a door");
    }
    if (const Ref<const SceneObject> met = cover ? nullptr : sight.MetInsteadFrom(mother::Eye())) {
        pilot.Fail(what + " is drawn there, but where she aims at it she meets " +
                   (met == sight.Body() ? std::string("nothing that she can use") : met->Path()));
    }
    if (!cover || !IsInView(cover->Object())) {
        pilot.Fail(what + " is seen from no place that she can walk to");
    }
    Take(pilot, *cover);
    // She turns away before she lets go, or the cover could land on the thing again.
    LookRound(pilot, kAside, 0);
    EmptyHands(pilot);
    pilot.Fail(what + " was covered");
}

bool IsSeenInTheMiddle(const SceneObject& body) {
    // What she holds is part of this picture, so an item held up before the object makes the
    // answer false.
    const SceneObject* middle = eyes::InTheMiddle();
    return middle != nullptr && middle->IsWithin(body);
}

void PressAndLetGo(Pilot& pilot, std::string_view button) {
    pilot.ShotOfAction();
    Press(pilot, button, kButtonPatience);
    // She has to hold something when the button is pressed: with empty hands this wait proves
    // nothing.
    pilot.Expect([] { return !mother::Held() && mother::IsFree(); }, kLongestAction, "her hands to be empty");
}

}  // namespace

void AimAt(Pilot& pilot, const SceneObject& target, const SceneObject* part) {
    const Ref<const SceneObject> kept = target;
    const auto checked = [&pilot, kept]() -> const SceneObject& {
        if (!kept || !kept->IsActive()) {
            pilot.Fail("it is gone");
        }
        return *kept;
    };
    bool seesIt = false;
    // Each vain aim adds the place where she stands, and the next walk has to end at least 0.4 m
    // from it. After the fourth she gives up.
    for (std::vector<Vec3> tried; std::ssize(tried) < kMostAims; tried.push_back(mother::Feet())) {
        WatchUntilAtRest(pilot, checked());
        if (!WalkIntoView(pilot, Sight(checked()), tried)) {
            GiveUpHidden(pilot, checked());
        }
        // A new Sight, since time has passed on the walk. The walk was judged by the whole object;
        // only the aim is narrowed to `part`.
        const Sight sight(checked(), part);
        LookAt(pilot, sight.BestPointFrom(mother::Eye()));
        pilot.Wait(kSearchTime);
        seesIt = sight.Body() != nullptr && IsSeenInTheMiddle(*sight.Body());
        if (seesIt && IsOffered(checked()) && mother::IsFree()) {
            return;
        }
    }
    const std::vector<Ref<AbilityInterface>>& found = AbilityInterfaceSearcher::Existing()->foundInterfaces;
    const std::string offered = found.empty() || !found.front() ? "nothing" : found.front()->Object().Path();
    // The last aim decides the message: the object was not in the middle of her view, or it was
    // and still could not be used.
    if (!seesIt) {
        const SceneObject* middle = eyes::InTheMiddle();
        pilot.Fail(fmt::format("she looks for {}, but the middle of her view shows {}, and she is offered {}",
                               checked().Path(), middle != nullptr ? middle->Path() : "nothing", offered));
    }
    pilot.Fail(fmt::format("she looks at {} as drawn, but is offered {}", checked().Path(), offered));
}

void Act(Pilot& pilot) {
    Press(pilot, kActButton, kButtonPatience);
    // Her hands still count as free until the press arrives, so without these frames the wait
    // below could end before the action has begun.
    for (int frame = 0; frame < kFramesToTakeEffect; ++frame) {
        pilot.Frame();
    }
    // A take ends with free hands. At a dock her hand reaches out first, and the picture is taken
    // 0.7 s into that. Both then wait for free hands, with another 8 s to get there.
    if (pilot.WaitUntil([] { return mother::IsFree() || mother::Hands().handReachedOut; }, kLongestAction) &&
        mother::Hands().handReachedOut) {
        constexpr float kIntoTheStream = 0.7F;  ///< Seconds.
        pilot.Wait(kIntoTheStream);
        pilot.Shot("docked");
    }
    pilot.Expect(mother::IsFree, kLongestAction, "her hands to finish");
}

void Use(Pilot& pilot, std::string_view verb, const Component& target, const SceneObject* part) {
    const Ref<const SceneObject> object = target.Object();
    pilot.BeginAction(fmt::format("{} {}", verb, object->name));
    if (!object) {
        pilot.Fail("it is gone");
    }
    AimAt(pilot, *object, part);
    pilot.ShotOfAction();
    Act(pilot);
}

void SwitchOn(Pilot& pilot, const Switcher& switcher) {
    if (!switcher.isOn) {
        Use(pilot, "switch on", switcher);
    }
    // Asks the switch itself, since a finished press does not prove that it turned.
    if (!switcher.isOn) {
        pilot.Fail("it stays off");
    }
}

void SitOn(Pilot& pilot, const SitPoint& seat) {
    constexpr float kSittingDown = 1.5F;  ///< Seconds.
    Use(pilot, "sit on", seat);
    if (!mother::IsSeated()) {
        pilot.Fail("the seat refuses her");
    }
    pilot.Wait(kSittingDown);
    pilot.Shot("seated");
}

void Take(Pilot& pilot, const Component& item) {
    const Ref<Item> wanted = item.Get<Item>();
    if (mother::Held() == wanted) {
        return;
    }
    // Has to come before Use, which acts with whatever she holds.
    EmptyHands(pilot);
    Use(pilot, "take", *wanted);
    // Food is gone as soon as she has it.
    if (wanted && mother::Held() != wanted) {
        pilot.Fail(wanted->busy ? "it is busy" : "she did not get it");
    }
}

const Item& StillHeld(const Pilot& pilot) {
    const Ref<Item> held = mother::Held();
    if (!held) {
        pilot.Fail("what she held has left her hands");
    }
    // The reference is for use at once: after any wait, ask again, as the item may have left her
    // hands.
    return *held;
}

void EmptyHands(Pilot& pilot) {
    GetReady(pilot);
    if (mother::Held<Baby>()) {
        // Needs a chair in the world. Use already waits for her hands to finish; the chair then
        // has one more second to take the baby over.
        Use(pilot, "seat the baby in", *FindFirst<BabyChair>());
        pilot.Expect([] { return !mother::Held(); }, 1, "the chair to take the baby");
    } else if (mother::Held()) {
        // The name is read while she still holds the item, as afterwards there is nothing to ask.
        pilot.BeginAction("put down " + mother::Held()->Object().name);
        PressAndLetGo(pilot, kPutButton);
    }
}

void Throw(Pilot& pilot) {
    GetReady(pilot);
    PressAndLetGo(pilot, kThrowButton);
}

void ThrowAt(Pilot& pilot, const SceneObject& into, Vec3 point, float radius) {
    for (const Range& range : kThrowingRanges) {
        // She sees the place drawn there, and nothing that would stop the flight.
        const auto isClear = [&](Vec3 place) {
            // Distance comes first because it is cheap, while SeenThrough draws a picture for each
            // place it is asked about.
            if (!range.Holds(place, point)) {
                return false;
            }
            const SceneObject* seen = eyes::SeenThrough(EyeAt(place), point);
            return seen != nullptr && seen->IsWithin(into) && IsClearShot(EyeAt(place), point, radius, 2 * radius);
        };
        if (WalkTo(pilot, isClear, point)) {
            // One throw ends it; whether it hit is for the caller to find out.
            LookAt(pilot, point);
            Throw(pilot);
            return;
        }
    }
    pilot.Fail("no place that she can walk to has a clear flight");
}

}  // namespace qh::playtest
