/*
 * Takes a new player through looking, walking and pressing start, in that fixed order. Job is the
 * thread that runs through it: it awaits one part after the other, and shows and hides groups of
 * the interface around them. Taking an item is reported by an event instead, and taking the
 * visible pacifier cuts the looking part short. At the end a separate routine keeps the finger on
 * the start button.
 */
#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Rect.h"
#include "game/core/events/EventManager.h"
#include "game/core/scene/GroupNames.h"
#include "game/days/tutorials/Cue.h"
#include "game/days/tutorials/Finger.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/interface/hud/ScaleAnimation.h"
#include "game/player/hands/PlayerController.h"

namespace qh {

/// Teaches a new player to look around and to walk, and leads her to her first day.
class FirstLaunchTutorial : public Tutorial {
public:
    static void Describe(Description<FirstLaunchTutorial>& lesson) {
        lesson.Field("visiblePacifier", &FirstLaunchTutorial::visiblePacifier);
    }

    void Init() override {
        Log::Error("Init");
        // Hidden from the outset; the throw button returns with the first item she takes, the
        // start button after the walking part.
        Show({GroupNames::kThrowButton, GroupNames::kPutButton, GroupNames::kShopAndCrystals, GroupNames::kBtnStart},
             false);
        Listen(Events::kItemTaked, this, &FirstLaunchTutorial::OnItemTaked);
    }

    Routine Job() override {
        co_await Seconds(kBeat);
        Show({GroupNames::kFinger}, false);
        // The group is read by position: the panel, the start button, then an object that is
        // switched off. Changing their order breaks the lesson, and at() throws if one is absent.
        const std::vector<Ref<SceneObject>> list = *Groups::Instance().GetGroup(GroupNames::kStartPanel);
        const Ref<SceneObject> panel = list.at(0);
        const Ref<Rect> startButton = list.at(1)->Get<Rect>();
        // From the start panel, the only way on is into the day.
        Destroy(panel->Get<PointerListener>());
        list.at(2)->SetActive(false);

        co_await TeachLooking();
        co_await Seconds(kBeat);
        co_await TeachWalking();
        co_await Seconds(kBeat);

        Show({GroupNames::kBtnStart, GroupNames::kStartHint}, true);
        startButton->Object().Add<ScaleAnimation>();
        // The panel becoming active is the sign that she has found the way to it, so the start
        // hint can go.
        co_await Until([panel] { return panel->IsActive(); });
        Show({GroupNames::kStartHint}, false);
        // Set before the finger routine and the idling, neither of which it should wait for.
        done = true;
        // Not awaited, because it loops for as long as the button exists.
        StartRoutine(KeepFingerOn(startButton));
        co_await Idle();
    }

    Ref<SceneObject> visiblePacifier;  ///< Taking it counts as having looked around.

private:
    static constexpr float kLookAngle = 45;       ///< Degrees, in any directions.
    static constexpr float kWalkDistance = 1.5F;  ///< Metres.

    static void Show(std::initializer_list<std::string_view> groups, bool shown) {
        for (const std::string_view group : groups) {
            Groups::Instance().SetGroupState(group, shown);
        }
    }

    void OnItemTaked(std::string_view /*name*/, const EventData& data) {
        if (const Ref<Item> item = data.As<Item>()) {
            // Latched, so taking something else later does not undo it.
            tookPacifier = tookPacifier || visiblePacifier == &item->Object();
            // With the put button hidden, she could not get rid of it otherwise.
            Show({GroupNames::kThrowButton}, true);
        }
    }

    Routine TeachLooking() const {
        Show({GroupNames::kLookAroundHint}, true);
        const Ref<Transform> eye = PlayerController::instance->cam->GetTransform();
        Quat last = eye->Rotation();
        float ang = 0;
        // The flag is read each frame, so taking the pacifier ends the loop midway, or skips it if
        // she already had it.
        while (ang <= kLookAngle && !tookPacifier) {
            co_await NextFrame();
            // Adds up the turn of each frame instead of measuring from the start, so directions do
            // not cancel out: 30 degrees right and 20 back left make 50, which is enough.
            ang += Angle(last, eye->Rotation());
            last = eye->Rotation();
        }
        Show({GroupNames::kLookAroundHint}, false);
    }

    static Routine TeachWalking() {
        Show({GroupNames::kJoystickHint, GroupNames::kRotator}, true);
        const Ref<Transform> player = PlayerController::instance->GetTransform();
        const Vec3 startPos = player->Position();
        // Measured in a straight line from where she stood. One metre out and one back leaves her
        // at zero, unlike the turning above, which adds up.
        co_await Until([=] { return glm::distance(player->Position(), startPos) > kWalkDistance; });
        Show({GroupNames::kJoystickHint, GroupNames::kRotator}, false);
    }

    /// The button moves while its panel pops in.
    static Routine KeepFingerOn(Ref<Rect> button) {
        // Ends by itself when the button is destroyed and the reference turns empty.
        while (button) {
            TutorialManager::Instance().finger->Set(button, "");
            // The finger follows the button's visibility, so it does not point at an empty spot
            // while the button is inactive.
            Show({GroupNames::kFinger}, button->Object().IsActive());
            co_await NextFrame();
        }
    }

    bool tookPacifier = false;
};

REGISTER_COMPONENT(FirstLaunchTutorial);

}  // namespace qh
