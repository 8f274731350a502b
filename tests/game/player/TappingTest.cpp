/*
 * Checks which of the things under a finger gets the touch: a control, a panel, a notice or the
 * world behind them. ShowBallAt puts a fresh ball behind a chosen pixel, and TapTakes then taps
 * there and tells whether the tap went through to it. Yaw serves as the second witness, since a
 * touch that is swallowed must not turn her either.
 */
#include "engine/render/Camera.h"
#include "game/player/PlayerFixture.h"

namespace qh {
namespace {

/// A ball floats where a pixel of the screen shows it, with the shipped controls and panel in front.
class Tapping : public PlayerFixture {
protected:
    static constexpr float kBallDistance = 2.5F;  ///< Metres, well within reach.

    // The sheet starts inactive, so it is in the way only in the tests that switch it on.
    void SetUp() override {
        Start(R"(
        - name: Sheet
          template: templates/ui/panel.yaml
          active: false
          nodes:
            Card:
              children:
                - name: Close
                  components:
                    Rect: {size: [300, 200]}
                    Button: {onClick: [{target: Sheet, call: SceneObject.SetActive, with: false}]}
        - name: Hud
          components: {Canvas: {sortOrder: 20}}
          children:
            - {name: Badge, components: {Rect: {anchor: TopRight, size: 300}, Button: , UIBlocker: }})");
    }

    /// A new one each time, as she may have taken the last.
    void ShowBallAt(Vec2 pixel) {
        // The old ball has to be gone, and a step has to pass, before another of the same name is
        // loaded and looked up.
        if (ball) {
            Destroy(ball->Object());
            run.Step();
        }
        run.Load(R"(
        - name: Ball
          template: templates/items/item.yaml
          components: {SphereCollider: {radius: 0.12}, Body: {kinematic: true}})");
        ball = run.Get<Item>("Ball");
        const Ray ray = Camera::Main()->RayThroughScreen(pixel);
        ball->GetTransform().SetPosition(ray.origin + ray.direction * kBallDistance);
        run.StepSeconds(0.2F);
    }

    // Needs a ball from ShowBallAt first: without one, empty hands would equal the empty reference
    // and the answer would be true.
    bool TapTakes(Vec2 pixel) {
        run.Tap(pixel);
        run.StepSeconds(2);
        return Hands().currentItem == ball;
    }

    static float Yaw() { return EulerAngles(Walker().pivot->Rotation()).y; }

    Ref<Item> ball;
};

// The two taps beside the ring miss it by little, at 1.6 and 1.7 times its radius from the centre.
// A tap that takes the ball also turns her, so the view must change in exactly those cases.
TEST_F(Tapping, AControlTakesTouchesOnlyWhereItIsDrawn) {
    const Vec2 ring = Middle("JoystickRing");
    const float ringRadius = run.Get<Rect>("JoystickRing")->WorldBox().Size().x / 2;
    struct Case {
        const char* where;
        Vec2 pixel;
        bool taken;
    };
    for (const Case& each :
         {Case{"on the ring", ring, false}, Case{"beside it", ring + Vec2(ringRadius * 1.6F, 0), true},
          Case{"above it", ring + Vec2(0, ringRadius * 1.7F), true}}) {
        ShowBallAt(each.pixel);
        const float yaw = Yaw();
        EXPECT_EQ(TapTakes(each.pixel), each.taken) << each.where;
        EXPECT_EQ(Yaw() != yaw, each.taken) << each.where;
    }
}

TEST_F(Tapping, ThePanelSwallowsTheTapThatClosesItButNotTheNextOne) {
    const Vec2 centre = Middle("Crosshair");
    ShowBallAt(centre);
    run.Object("Sheet").SetActive(true);
    // Lets the panel finish opening before it is tapped.
    run.StepSeconds(1);
    EXPECT_FALSE(TapTakes(centre));
    EXPECT_FALSE(Shown("Sheet"));
    EXPECT_TRUE(TapTakes(centre));
}

TEST_F(Tapping, TheTapThatDismissesANoticeStaysOnTheNotice) {
    const Vec2 centre = Middle("Crosshair");
    ShowBallAt(centre);
    run.Load("- {template: templates/notice.yaml}");
    run.Step();
    const Ref<SceneObject> notice = run.Object("Notice");
    const Vec2 dismiss = Middle("Dismiss");
    // Where the button is can be told only after the notice has loaded, so the ball is shown a
    // second time, now behind it.
    ShowBallAt(dismiss);
    const float yaw = Yaw();
    EXPECT_FALSE(TapTakes(dismiss));
    // The reference turns empty when its object is destroyed.
    EXPECT_FALSE(notice) << "dismissed";
    EXPECT_EQ(Yaw(), yaw);
    EXPECT_TRUE(TapTakes(dismiss));
}

TEST_F(Tapping, AFingerThatBeginsOnAButtonNeverTurnsTheView) {
    // The lamp gives her something to act on, as the act button is shown only then.
    run.Load("- {name: Lamp, position: [0, 2.2, 2.5], components: {BoxCollider: {size: 0.3}, Switcher: }}");
    run.StepSeconds(0.2F);
    ASSERT_TRUE(Shown("ActButton"));
    for (const char* button : {"ActButton", "Badge"}) {
        const Vec2 start = Middle(button);
        run.Drag(start, start - Vec2(300, 0), 0.5F);
        run.StepSeconds(0.5F);
        EXPECT_EQ(Yaw(), 0) << button;
    }
}

// The drag leaves the button before the finger lifts, so it must neither turn her nor count as a
// click that closes the sheet.
TEST_F(Tapping, AFingerThatBeginsOnAButtonOfAPanelNeverTurnsTheView) {
    run.Object("Sheet").SetActive(true);
    run.StepSeconds(1);
    const Vec2 start = Middle("Close");
    run.Drag(start, start - Vec2(250, 0), 0.5F);
    run.StepSeconds(0.5F);
    EXPECT_EQ(Yaw(), 0);
    EXPECT_TRUE(Shown("Sheet")) << "the finger left the button before it lifted";
}

}  // namespace
}  // namespace qh
