
/*
 * Plays a small child-minding game, described as a scene in text, by swiping the view and tapping
 * buttons on a simulated screen. The first two tests set the game state, load that scene and then
 * turn her towards objects by name, because the buttons act on whatever she faces. Offers change
 * the score and the mood gauge, an empty gauge ends the game, and an advertisement continues it.
 * The last test loads a scene of its own for the mood gauges and follows a value from the store
 * through the display and back.
 */
#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/GameFixture.h"
#include "game/household/legacy/Game.h"
#include "game/household/legacy/MoodSlider.h"
#include "game/household/legacy/MoodSystem.h"
#include "game/household/legacy/WhatDoYouWant.h"
#include "game/player/legacy/InteractableItem.h"

namespace qh {
namespace {

/// The child is straight ahead, the wished ball to the left and a spoon to the right.
constexpr const char* kChildGame = R"(
- template: templates/services.yaml
- {name: MenuCamera}
- {name: Ball, position: [-3, 1, 3], layer: Interactable, components: {SphereCollider: {radius: 0.4}, Outline: }}
- {name: Spoon, position: [3, 1, 3], layer: Interactable, components: {SphereCollider: {radius: 0.4}}}
- name: Child
  template: templates/figures/baby-body.yaml
  tag: Children
  position: [0, 1, 3]
  children: [{name: Cloud, children: [{name: BallPicture}]}]
  components:
    BoxCollider: {size: 2, isTrigger: true}
    InteractableItem: {interactables: {canTake: true}}
    SoundSource:
    Children: {animator: ., ragdoll: ., colliderT: ., audioSource: .}
- name: Stool
  position: [3, 1, 0]
  components: {BoxCollider: {size: 1, isTrigger: true}, InteractableItem: {interactables: {isPlace: true}}}
- name: Mother
  children:
    - {name: Eyes, position: [0, 1, 0], components: {Camera: }}
    - {name: Palm, position: [0, 0, -2]}
    - {name: Arms, position: [0, 1, -3], components: {InteractableItem: {interactables: {isPlace: true}}}}
  components:
    CapsuleMover: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
    FPSWBController: {mouseLook: {XSensitivity: 1}}
    IKControl: {enabled: false}
    IKMover: {ikControl: .}
    Actioner: {actionButtons: Screen, cam: Eyes, canHover: true, rightHand: Palm, ikMover: ., childPlace: Mother/Arms}
- {name: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
- name: Screen
  components:
    Canvas:
    ActionButtons: {actioner: Mother, btnUse: Use, btnTake: Take, btnDrop: Drop, btnCast: Cast}
  children:
    - name: Playing
      children:
        - name: Look
          components:
            Rect: {anchor: Fill, margin: [0, 300, 0, 0]}
            SwipeInput: {horizontalAxisName: Mouse X, verticalAxisName: Mouse Y, invertX: true, sens: 0.25}
        - {name: Score, components: {Label: }}
        - {name: ScoreChange, components: {Label: }}
        - {name: Drop}
        - {name: Cast}
        - name: Take
          components:
            Rect: {position: [-200, -400], size: 150}
            Button: {onClick: [{target: Screen, call: ActionButtons.Take}]}
        - name: Use
          components:
            Rect: {position: [200, -400], size: 150}
            Button: {onClick: [{target: Screen, call: ActionButtons.Use}]}
    - {name: Menu}
    - {name: Paused}
    - name: Finish
      components: {Label: }
      children:
        - name: Continue
          components:
            Rect: {size: 200}
            Button: {onClick: [{target: Rules, call: Game.ShowContinueAds}]}
- name: Rules
  components:
    WhatDoYouWant:
      cloud: Cloud
      children: Child
      emotionSpeed: 0.05
      wants: [{cloudObject: BallPicture, realObject: [Ball], valuePlus: 5, valueMinus: -2}]
      onZero: [{target: ., call: Game.GameOver}]
    Game:
      {children: Child, player: Mother, WDYW: ., menuCamera: MenuCamera, panelMenu: Menu, panelGame: Playing,
       panelPause: Paused, panelFinish: Finish, BtnContinueAds: Continue, textFinish: Finish, textScore: Score,
       textScoreAdd: ScoreChange}
)";

// Adds the two gestures the tests are made of. Face has to come before a tap on Take or Use,
// because it selects the object the button will act on.
class ChildGame : public GameFixture {
protected:
    /// Swipes until the view rests on the object.
    void Face(std::string_view name) {
        const Transform& eyes = run.Object("Eyes").GetTransform();
        // Each pass measures the remaining angle afresh from the eyes, so a later swipe corrects
        // what an earlier one missed.
        for (int swipe = 0; swipe < 4; ++swipe) {
            const Vec3 wanted = run.Object(name).GetTransform().Position() - eyes.Position();
            const Vec3 turn = EulerAngles(RotationFacing(wanted)) - EulerAngles(eyes.Rotation());
            // The remainder brings a difference into the range from -180 to 180, so 350 degrees
            // become -10 and the swipe takes the short way round. The pitch is negated because it
            // runs against the vertical direction of the swipe.
            const Vec2 degrees(std::remainder(turn.y, 360.0F), -std::remainder(turn.x, 360.0F));
            // Four pixels make one degree, the inverse of the 0.25 given as sens in the scene. The
            // ball, 45 degrees to the side, thus needs 180 pixels.
            run.Drag({640, 460}, Vec2(640, 460) + degrees * 4.0F, 0.1F);
        }
        // The buttons need a few frames to follow the new view before a test taps or reads them.
        run.Step(3);
    }

    void Offer(std::string_view item) {
        Face(item);
        TapButton("Take");
        Face("Child");
        TapButton("Use");
        // Leaves time for the child's answer to reach the gauge and the labels.
        run.StepSeconds(1);
    }
};

TEST_F(ChildGame, IsPlayedFromAWishToTheEndAndContinuedOnce) {
    // The state belongs to the class and not to an instance, so it can be set before the scene
    // exists. It has to be, for the scene to start in play.
    Game::state() = Game::State::Playing;
    run.Load(kChildGame);
    EXPECT_TRUE(run.Object("BallPicture").IsActive());

    Offer("Spoon");
    const WhatDoYouWant& gauge = *Game::Instance()->WDYW;
    EXPECT_GT(gauge.EmotionValue(), 0.85F) << "the first check is only counted";
    // The ball is the realObject of the wish, and its valuePlus of 5 appears as 50 points. The
    // spoon after it brings the valueMinus of -2, shown as -20, which leaves the 30 checked at the
    // end.
    Offer("Ball");
    EXPECT_EQ(Text("Score"), "50");
    Offer("Spoon");
    EXPECT_EQ(Text("ScoreChange"), "-20");

    // No more offers are made, so the gauge runs empty and its onZero handler calls Game.GameOver.
    ASSERT_TRUE(run.StepUntil([] { return Game::state() == Game::State::Over; }, 30));
    EXPECT_EQ(Text("Finish"), "Score: 30");
    EXPECT_EQ(Store::GetInt("HighScore"), 30);

    TapButton("Continue");
    // The advertisement runs for a while and is then closed by hand; play resumes only after that.
    run.StepSeconds(10);
    run.GetPlatform().GetAdNetwork().Close();
    ASSERT_TRUE(run.StepUntil([] { return Game::state() == Game::State::Playing; }));
    ASSERT_TRUE(run.StepUntil([] { return Game::state() == Game::State::Over; }, 30));
    // The game was continued once already, so the second end no longer offers the button.
    EXPECT_FALSE(run.Object("Continue").IsActive());
}

TEST_F(ChildGame, TheChildTakesBothHandsUntilItIsSeated) {
    Game::state() = Game::State::Playing;
    run.Load(kChildGame);
    Face("Child");
    TapButton("Take");
    // The child goes to the place called Arms, and while that is occupied Take stays hidden even
    // for a spoon within view.
    EXPECT_FALSE(run.Get<InteractableItem>("Mother/Arms")->isEmpty);
    Face("Spoon");
    EXPECT_FALSE(Shown("Take"));

    Face("Stool");
    TapButton("Use");
    // The child hangs below the stool in the scene tree now, which also frees the arms for the
    // spoon.
    EXPECT_EQ(run.Object("Child").Parent(), &run.Object("Stool"));
    EXPECT_TRUE(run.Get<InteractableItem>("Mother/Arms")->isEmpty);
    Face("Spoon");
    EXPECT_TRUE(Shown("Take"));
}

TEST(MoodGauges, FollowTheirValuesAndStandEmptyLists) {
    TestRun run;
    // Saved before the load, so that the mood system finds a value to start from.
    Store::SetFloat("Mood0", 0.5F);
    // Bare has neither values nor sprites. It is there to go through loading and every later frame
    // with empty lists.
    run.Load(R"(
        - {components: {Camera: }}
        - name: Screen
          components:
            Canvas:
            MoodSystem:
              {moodSlider: Gauge, moodTextTemplate: Plus, moodIconsParent: ., moodDownSpeed: 0.01, autoSave: true,
               moodItems: [{name: Cake, value: 0.25}]}
          children:
            - {name: Plus, active: false, components: {Rect: , Label: }}
            - {name: Bare, components: {Rect: , Picture: , Slider: , MoodSlider: {image: .}, MoodImage: {target: .}}}
            - name: Gauge
              components:
                Rect:
                Picture:
                Slider:
                MoodSlider:
                  image: .
                  values: [0, 0.3, 0.6]
                  sprites: [sprites/moods/mood-1.png, sprites/moods/mood-3.png, sprites/moods/mood-5.png])");
    const auto gauge = run.Get<MoodSlider>("Gauge");
    // A value has to exceed a limit to get its sprite: 0.7 lies above 0.6 and 0.5 above 0.3, but
    // 0.3 itself still shows the sprite that belongs to 0.
    for (const auto& [value, sprite] : {std::pair(0.7F, 2), std::pair(0.5F, 1), std::pair(0.3F, 0)}) {
        gauge->value = value;
        gauge->Check();
        EXPECT_EQ(gauge->image->sprite, gauge->sprites[sprite]) << value;
    }

    MoodSystem::Instance()->Init();
    MoodSystem::Instance()->Add("Cake");
    // The gain of 0.25 is shown in thousandths. The label is a new last child next to Plus, Bare
    // and Gauge, and the count of three below proves that it goes away again.
    EXPECT_EQ(run.Object("Screen").Children().back()->Get<Label>()->text, "+250");
    run.StepSeconds(5.1F);
    // From 0.5 the cake leads to 0.75, and 5 s at 0.01 take it to 0.7. The tolerance of 0.002
    // accepts only a value saved about 4.8 s or more after the cake.
    EXPECT_NEAR(Store::GetFloat("Mood0"), 0.7F, 0.002F);
    EXPECT_EQ(run.Object("Screen").Children().size(), 3) << "the label has gone";
}

}  // namespace
}  // namespace qh
