/*
 * Plays clips on a small doll and compares the moved transforms, the fields and the events heard
 * with values worked out by hand. The fixture loads a Doll whose Puppet component records what it
 * is told, while a ClipPlayer or an Animator drives its children. Further tests cover the messages
 * for broken clips, arms and heads that reach for a target, and a clip that comes inside a model.
 * Time moves on only through the run's steps, so the expected numbers depend on the exact step
 * lengths.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The receiving end of the tests: text events and calls of Finish go into one list, so their
// common order can be checked.
class Puppet : public Component, public AnimationEventReceiver {
public:
    static void Describe(Description<Puppet>& puppet) {
        // Clips reach the component by these names, as in "Puppet.tint" for a track and
        // "Puppet.Finish" for a call.
        puppet.Field("tint", &Puppet::tint).Method("Finish", &Puppet::Finish);
    }

    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back(event.text);
        last = event;
    }
    void Finish() { heard.emplace_back("Finish()"); }

    Color tint;
    std::vector<std::string> heard;
    AnimationEvent last;
};

REGISTER_COMPONENT(Puppet);

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    // Compares by distance, so the errors of the three axes together must stay below 0.01.
    return glm::distance(arg, Vec3(x, y, z)) < 0.01F;
}

class Animation : public testing::Test {
protected:
    // The player is YAML text that is pasted into the component map, so it must be a complete
    // "Name: {...}" entry.
    void AddPuppet(const std::string& player) {
        run.Load("[{name: Doll, components: {Puppet: {}, " + player +
                 "}, children: [{name: Offset}, {name: Hips, position: [0, 1, 0]}]}]");
        puppet = run.Get<Puppet>("Doll");
    }

    Transform& At(std::string_view name) { return run.Object(name).GetTransform(); }
    Vec3 Offset() { return At("Offset").LocalPosition(); }

    // The clips and machines named here come from the test's own content folder, not from the
    // shipped one.
    TestRun run{TestRun::ShippedContent() + "/../tests/engine/animation/content"};
    Ref<Puppet> puppet;
};

TEST_F(Animation, AClipMovesWhatItKeysAndRaisesEachEventOnce) {
    AddPuppet("ClipPlayer: {clips: [reach.yaml], playOnEnable: Reach, unscaledTime: true}");
    // The game's time stands still, and the clip has to run on because it asks for unscaled time.
    Time::SetScale(0);
    run.Step(2, 0.26F);
    // Two steps of 0.26 s make 0.52 s, and at 2 units per second that is 1.04.
    EXPECT_THAT(Offset(), IsAt(0, 0, 1.04));
    // 0.52 of a full turn is 187.2 degrees, which between two directions reads as 360 - 187.2 =
    // 172.8.
    EXPECT_NEAR(Angle(At("Offset").Forward(), kForward), 172.8, 0.1);
    EXPECT_NEAR(puppet->tint.r, 0.27, 0.01);
    EXPECT_TRUE(run.Object("Offset").IsActive());
    EXPECT_EQ(puppet->last.integer, 3);
    EXPECT_EQ(puppet->last.object, &run.Object("Offset"));

    run.StepSeconds(2);
    EXPECT_THAT(puppet->heard, ElementsAre("Start", "Take", "Finish()"));
    // A clip that has run out leaves its last values in place; nothing glides back here.
    EXPECT_THAT(Offset(), IsAt(0, 0, 2));
    EXPECT_FALSE(run.Object("Offset").IsActive());
    EXPECT_FALSE(run.Get<ClipPlayer>("Doll")->IsPlaying());
}

TEST_F(Animation, APlayerFadesBetweenClipsAndGlidesHomeAfterStop) {
    AddPuppet("ClipPlayer: {clips: [reach.yaml], returnTime: 0.2}");
    const auto player = run.Get<ClipPlayer>("Doll");
    player->Add(LoadAsset<AnimationClip>("lift.yaml"));
    player->Play("Lift");
    run.Step(2, 0.2F);
    player->Play("Lift");
    run.Step(1, 0.2F);
    EXPECT_THAT(puppet->heard, ElementsAre("Round", "Round"));

    player->CrossFade("Reach", 0.5F);
    run.Step(1, 0.25F);
    // Halfway through the fade both clips weigh 0.5: Lift's height of 1 gives 0.5, and Reach, at z
    // = 0.5 after 0.25 s, gives 0.25.
    EXPECT_THAT(Offset(), IsAt(0, 0.5, 0.25));
    run.Step(1, 0.2F);
    player->Stop();
    run.Step(1, 0.1F);
    // At the stop Reach weighs 0.9 and stands at z = 0.9, so the blend is y = 0.1 and z = 0.81.
    // Half of the return time of 0.2 s has passed since, which leaves half of each: 0.05 and
    // 0.405.
    EXPECT_THAT(Offset(), IsAt(0, 0.05, 0.405));
    run.StepSeconds(1);
    EXPECT_THAT(Offset(), IsAt(0, 0, 0));
    EXPECT_EQ(puppet->tint, kWhite);
    EXPECT_EQ(puppet->heard.back(), "Start");

    // Once it is home the player must stop writing the pose, or it would overwrite what other code
    // sets.
    At("Offset").SetLocalPosition(kRight);
    run.Step();
    EXPECT_EQ(Offset(), kRight);
}

TEST_F(Animation, AMachineFollowsItsParameters) {
    AddPuppet("Animator: {machine: doll.yaml}");
    const auto animator = run.Get<Animator>("Doll");
    run.Step();
    animator->SetBool("GetUpFromBack", true);
    animator->SetInteger("Posture", 1);
    animator->SetBool("Toy", true);
    run.Step();
    EXPECT_TRUE(animator->IsInState("Lie"));

    animator->SetBool("Toy", false);
    run.StepSeconds(0.5F);
    EXPECT_THAT(Offset(), IsAt(0, 0.5, 0));
    animator->SetFloat("Pace", 0);
    // 0.0693 is 0.1 times the natural logarithm of 2, the time in which an exponential approach
    // with a time constant of 0.1 covers half its way.
    animator->SetFloat("Forward", 1, 0.1F, 0.0693F);
    // Forgets the events so far, so that the list at the end holds just what comes from here on.
    puppet->heard.clear();
    run.StepSeconds(1);
    EXPECT_THAT(Offset(), IsAt(0, 2, 0));
    animator->SetFloat("Grip", 0.5F);
    run.Step();
    EXPECT_THAT(Offset(), IsAt(2, 1.5, 0));

    animator->SetTrigger("Cry");
    run.StepSeconds(0.45F);
    EXPECT_TRUE(animator->IsInState("Cry"));
    run.StepSeconds(0.2F);
    // No parameter has changed since the trigger, so the machine has left Cry by itself between
    // 0.45 s and 0.65 s.
    EXPECT_TRUE(animator->IsInState("Sit"));
    EXPECT_THAT(puppet->heard, ElementsAre("Start", "Take", "Finish()"));
}

TEST_F(Animation, AnAnimatorStartsOverFromRestWhenEnabledAgain) {
    AddPuppet("Animator: {machine: doll.yaml}");
    const auto animator = run.Get<Animator>("Doll");
    animator->SetTrigger("Cry");
    run.StepSeconds(0.48F);
    // This trigger is still waiting when the animator is switched off. It must be forgotten, as
    // the machine is expected in Sit afterwards.
    animator->SetTrigger("Cry");
    animator->SetEnabled(false);
    At("Hips").SetLocalPose({3, 0, 0}, Euler(90, 0, 0));
    run.Step();

    animator->SetEnabled(true);
    animator->SetInteger("Posture", 1);
    run.Step();
    EXPECT_TRUE(animator->IsInState("Sit"));
    EXPECT_THAT(Offset(), IsAt(0, 1, 0));
    EXPECT_TRUE(run.Object("Offset").IsActive());
    // The Hips were moved and turned while the animator was off. A point one above them at (0, 2,
    // 0) means that they are back at (0, 1, 0) without a turn.
    EXPECT_THAT(animator->Bone(HumanBone::Hips)->PointToWorld(kUp), IsAt(0, 2, 0));
}

TEST_F(Animation, BrokenClipsSayWhatIsWrong) {
    // Each pair is a clip and a part of the message it must cause: the nearest known name for a
    // misspelling, or a word about key times that run backwards.
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: {A: {postion: [[0, 1]]}}", "\"position\""},
        {"tracks: {A: {Puppet.tin: [[0, 1]]}}", "\"tint\""},
        {"tracks: {A: {scale: [[1, 1], [0, 1]]}}", "order"},
        {"events: [{time: 0, call: Pupet.Finish}]", "\"Puppet\""},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { AnimationClip::Read(DataNode::Parse(broken.first, "clip"), ""); },
                    testing::ThrowsMessage<LoadError>(HasSubstr(broken.second)));
    }
}

TEST_F(Animation, ALimbReachesByItsWeightAndLetsGoAgain) {
    run.Load(R"(
        - name: Figure
          components: {InverseKinematics: {rightHand: {target: Cup}, lookTarget: Cup}}
          children:
            - {name: Cup, position: [0.3, 2, 0.5], rotation: [10, 20, 30]}
            - {name: Hint, position: [5, 2, 0]}
            - {name: Head, position: [0, 2, 0], rotation: [90, 0, 0]}
            - {name: RightUpperArm, position: [0.3, 2, 0], children: [
                {name: RightLowerArm, position: [0, -0.4, 0], children: [{name: RightHand, position: [0, -0.4, 0]}]}]})");
    const auto solver = run.Get<InverseKinematics>("Figure");
    LimbGoal& goal = solver->Goal(Limb::RightHand);
    // The hand's two weights and the look weight all become 1, so both goals take full effect.
    goal.positionWeight = goal.rotationWeight = solver->lookWeight = 1;
    run.Step();
    // The arm is 0.4 + 0.4 = 0.8 long and the Cup is 0.5 from the shoulder, so the hand can get
    // there exactly.
    EXPECT_THAT(At("RightHand").Position(), IsAt(0.3, 2, 0.5));
    EXPECT_LT(Angle(At("RightHand").Rotation(), At("Cup").Rotation()), 0.1);
    EXPECT_LT(At("RightLowerArm").Position().y, 1.8);
    // The head rests pitched by 90 degrees, which points its up axis forward; that axis is
    // therefore the one that turns to the Cup.
    EXPECT_LT(Angle(At("Head").Up(), Vec3(0.3, 0, 0.5)), 0.1);

    goal.bendHint = At("Hint");
    run.Step();
    // The elbow stands over the middle of the 0.5 long line from shoulder to Cup, moved towards
    // the hint by sqrt(0.4² - 0.25²) = 0.312, so x is 0.3 + 0.312.
    EXPECT_THAT(At("RightLowerArm").Position(), IsAt(0.612, 2, 0.25));
    goal.positionWeight = 0.5F;
    run.Step(10);
    // Halfway between the hanging hand at (0.3, 1.2, 0) and the Cup. Ten frames give the same as
    // one would: the blend must start from the rest pose each frame and not creep on towards the
    // target.
    EXPECT_THAT(At("RightHand").Position(), IsAt(0.3, 1.6, 0.25));

    // Assigning a whole new goal also drops the target and the hint, so the bare position counts.
    // It is out of reach, and the arm stretches its full 0.8 towards it.
    goal = {.position = {0.3, 2, 9}, .positionWeight = 1};
    run.Step();
    EXPECT_THAT(At("RightHand").Position(), IsAt(0.3, 2, 0.8));
    goal.positionWeight = 0;
    run.Step();
    // Without weight the arm hangs straight down again: 2 - 0.8 = 1.2.
    EXPECT_THAT(At("RightHand").Position(), IsAt(0.3, 1.2, 0));
}

TEST(ModelClips, MoveTheBonesAndRaiseTheirEvents) {
    TestRun run;
    run.Load(R"([{name: Guest, model: models/figures/dinner-guest.glb,
                  components: {Puppet: {}, ClipPlayer: {clips: [models/figures/dinner-guest.glb#Eat]}}}])");
    const Ref<Transform> hand = FindBone(run.Object("Guest"), HumanBone::RightHand);
    const Vec3 rest = hand->Position();
    run.Get<ClipPlayer>("Guest")->Play("Eat");
    run.StepSeconds(2);
    EXPECT_GT(glm::distance(hand->Position(), rest), 0.1);
    run.StepSeconds(4);
    EXPECT_THAT(run.Get<Puppet>("Guest")->heard, ElementsAre("TakeFood", "Eated"));
    // The part after "#" names a clip within the model file, and a wrong name is answered with the
    // nearest one there.
    EXPECT_THAT([] { LoadAsset<AnimationClip>("models/figures/dinner-guest.glb#Eet"); },
                testing::ThrowsMessage<LoadError>(HasSubstr("\"Eat\"")));
}

}  // namespace
}  // namespace qh
