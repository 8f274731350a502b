#pragma once

#include "engine/physics/Casts.h"
#include "engine/physics/Collider.h"
#include "game/days/GameState.h"
#include "game/days/MainFixture.h"
#include "game/days/tutorials/Finger.h"
#include "game/days/tutorials/Surroundings.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/player/walking/FPSCharacterController.h"

namespace qh {

/// A pupil who knows nothing of the game. She is put in front of whatever is marked, and taps what the finger shows.
class LessonFixture : public MainFixture {
protected:
    using MainFixture::MainFixture;

    /// Starts the day, counted from 1, with a baby that has all the patience in the world.
    void StartLesson(int day) {
        Store::SetInt("CurentTask", day - 1);
        Launch();
        Controller().StartGame();
        AwaitReload();
        TaskManager::Instance().GetNeed<BabyMood>()->speed = 0.0001F;
    }

    /// Closes the panel that the lesson opens with, if any, and waits for its first marker.
    void AwaitFirstStep() {
        run.StepSeconds(1.5F);
        for (const char* button : {"BtnGreeting", "BtnMessage"}) {
            if (Shown(button)) {
                OnHint();
                Tap(button);
            }
        }
        ASSERT_TRUE(run.StepUntil([] { return Marked() != nullptr; }));
        Settle();
    }

    /// Does the step that is shown. False when there is no finger to follow.
    bool FollowHint() {
        run.StepUntil([] { return Marked() || Lessons().PointedButton() || Lesson().IsOver(); }, 7);
        Settle();
        if (!Lessons().PointedButton() && !Face(Marked(), [] { return Lessons().PointedButton(); })) {
            return false;
        }
        OnHint();
        run.Tap(Lessons().PointedButton()->WorldPosition());
        Settle();
        return true;
    }

    template <class Condition>
    bool FollowHintsUntil(const Condition& reached) {
        for (int hint = 0; hint < 30 && !reached() && FollowHint(); ++hint) {
        }
        return run.StepUntil(reached, 3);
    }

    void Take(Thing thing) {
        ASSERT_TRUE(Face(thing.object, [thing] { return Offers<InterfaceCollect>(thing); })) << NameOf(thing.object);
        Tap("ActButton");
        Settle();
        ASSERT_TRUE(Holds());
    }

    /// Tries places around the object, and its colliders as aims, until `sees` holds.
    template <class Condition>
    bool Face(Ref<SceneObject> object, const Condition& sees) {
        // A marker may sit on a bare point of the thing.
        while (object && !object->GetInChildren<Collider>()) {
            object = object->Parent();
        }
        if (!object) {
            return false;
        }
        std::vector<Vec3> aims;
        for (const Ref<Collider>& collider : object->GetAllInChildren<Collider>()) {
            aims.push_back(collider->WorldVolume().center);
        }
        for (const float distance : {2.6F, 2.0F, 1.5F}) {
            for (const Vec3& aim : aims) {
                for (const float yaw : {180, 270, 0, 90, 225, 135, 315, 45}) {
                    if (View(aim, Flattened(aim) + AngleAxis(yaw, kUp) * kForward * distance) && sees()) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    /// Until the hands are at rest and the view and the feet are hers again.
    void Settle() {
        run.StepSeconds(0.7F);
        run.StepUntil([] { return !Hands().IsBusy() && !Walker().disableMovement; }, 5);
        run.Step(2);
        run.StepUntil([] { return !Lessons().focus.IsTurning(); }, 5);
    }

    virtual void OnHint() {}

    static TutorialManager& Lessons() { return TutorialManager::Instance(); }
    static Tutorial& Lesson() { return *Lessons().CurrentTutorial(); }

    static Ref<SceneObject> Marked() {
        return Lessons().HighlightedObjects().empty() ? nullptr : Lessons().HighlightedObjects().front();
    }

private:
    bool View(Vec3 aim, Vec3 stand) {
        const CastFilter solid{.hitsTriggers = false, .ignoredTree = Hands().Object()};
        std::vector<Ref<Collider>> inTheWay;
        FindOverlapping(Volume::Capsule(stand + kUp * 0.6F, stand + kUp * 2.0F, 0.36F), inTheWay, solid);
        const auto floor = CastRay(stand + kUp * 0.5F, -kUp, 1, solid);
        if (!inTheWay.empty() || !floor) {
            return false;
        }
        Hands().GetTransform().SetPosition(stand);
        Lessons().FocusOn(Controller().GetTransform(), true, aim, nullptr);
        run.StepUntil([] { return !Lessons().focus.IsTurning(); });
        run.Step(4);
        return true;
    }
};

}  // namespace qh
