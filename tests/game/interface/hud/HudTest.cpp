/*
 * Checks the pieces drawn over the game: markers that follow objects, bubbles in the world, bars,
 * scaling, coins and floating texts. Pure calculations such as PlaceMarker and CoinPayout are
 * called directly with tables of values. The rest is loaded from short scene texts and stepped
 * frame by frame, since positions and colours settle only as time passes. The marker tests share a
 * scene with a player and a pool of markers, and they work out screen places through the main
 * camera.
 */
#include <gmock/gmock.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/household/needs/NeedMarkers.h"
#include "game/interface/hud/CoinPayout.h"
#include "game/interface/hud/DrawnOnScreen.h"
#include "game/interface/hud/FlyingCoin.h"
#include "game/interface/hud/FlyingText.h"
#include "game/interface/hud/MarkerPlacement.h"
#include "game/interface/hud/ProgressBar.h"
#include "game/interface/hud/WorldToCanvas.h"
#include "game/player/PlayerFixture.h"

namespace qh {
namespace {

using testing::ElementsAre;

TEST(MarkerPlacement, FollowsTheTargetAndPointsToItFromTheEdge) {
    const Vec2 canvas(1920, 1080);
    const struct {
        const char* name;
        // Begins with the place as shares of the canvas, so {0.25, 0.75} on 1920 by 1080 is {480,
        // 810}. The number after it is negative for a target behind the viewer.
        Sighting target;
        bool stickToEdge;
        Vec2 position;
        float degrees;
    } cases[] = {
        {"in view", {{0.25F, 0.75F}, 0.9F, true}, true, {480, 810}, 90},
        {"off the right", {{2, 0.5F}, 0.3F, false}, true, {1912.5F, 540}, 180},
        {"off the top", {{0.5F, 3}, 0.3F, false}, true, {960, 1072.5F}, 270},
        {"straight behind", {{0.5F, 0.5F}, -1, false}, true, {1910, 540}, 180},
        {"behind on the left", {{0.9F, 0.5F}, -0.5F, true}, true, {10, 540}, 0},
        {"just outside, not clinging", {{1.05F, 0.5F}, 0.6F, false}, false, {2016, 540}, 90},
        {"far outside, not clinging", {{1.2F, 0.5F}, 0.5F, false}, false, canvas * 2.0F, 90},
        {"behind, not clinging", {{0.5F, 0.5F}, -1, false}, false, canvas * 2.0F, 180},
    };
    for (const auto& each : cases) {
        // The 90 is the angle of a marker at rest. At the edge it turns to point outwards: 180 on
        // the right, 270 at the top, 0 on the left. What lies behind is mirrored, so a share of
        // 0.9 leads to the left edge. A target straight behind gives no direction and goes to the
        // right. Without clinging, a marker just outside keeps its true place, 1.05 * 1920 = 2016,
        // and others are put at twice the canvas size, out of sight.
        const MarkerPose pose = PlaceMarker(each.target, canvas, 90, each.stickToEdge);
        EXPECT_LT(glm::distance(pose.position, each.position), 0.1F) << each.name;
        EXPECT_LT(Angle(pose.rotation, Euler(0, 0, each.degrees)), 0.1F) << each.name;
    }
}

// The scene starts with a single marker in the pool, so a second object marked at the same time
// makes the pool grow.
class Markers : public PlayerFixture {
protected:
    void SetUp() override {
        Start(R"(
        - name: Markers
          components: {Canvas: , NeedMarkers: {allMarkers: [Marker]}}
          children: [{template: templates/ui/marker.yaml}]
        - {name: Near, position: [0, 1.2, 2]}
        - {name: Far, position: [2, 0, 20]}
        )");
    }

    Ref<WorldToCanvas> Mark(std::string_view name, float height = 1) {
        return NeedMarkers::Instance().HightlightObject(run.Object(name), height, {});
    }
};

TEST_F(Markers, StandOverTheirObjectsAndShrinkWithDistance) {
    const auto near = Mark("Near", 0);
    // Marking an object again gives back the marker it already has.
    EXPECT_EQ(Mark("Near", 1), near);
    const auto far = Mark("Far");
    run.StepSeconds(0.5F);

    EXPECT_LT(glm::distance(Vec2(near->rt->WorldPosition()), Middle("Crosshair")), 1);
    EXPECT_GT(far->rt->WorldPosition().x, Middle("Crosshair").x);
    EXPECT_FLOAT_EQ(near->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(far->GetTransform().LocalScale().x, 0.7F);
    // Only the root shrinks with distance. If the pin had a scale of its own as well, the two
    // would multiply.
    EXPECT_FLOAT_EQ(far->Object().Find("Pin")->GetTransform().LocalScale().x, 1);
}

TEST_F(Markers, AndBubblesKeepClearOfTheHud) {
    const Box joystick = run.Get<Rect>("Joystick")->WorldBox();
    const Ray ray = Camera::Main()->RayThroughScreen(joystick.Centre());
    const Ray byTheCorner = Camera::Main()->RayThroughScreen({0, 0});
    run.Load(R"(
        - {name: Low}
        - name: Bubble
          scale: 0.004
          components: {Canvas: {space: World, facesCamera: true, size: [100, 100]}, ClearOfHud: }
        - name: InTheCorner
          scale: 0.004
          components: {Canvas: {space: World, facesCamera: true, size: [100, 100]}, ClearOfHud: })");
    // Three units along the ray through the joystick's centre, so the object is seen exactly
    // behind the joystick.
    const Vec3 seenAtJoystick = ray.origin + ray.direction * 3.0F;
    for (const char* name : {"Low", "Bubble"}) {
        run.Object(name).GetTransform().SetPosition(seenAtJoystick);
    }
    run.Object("InTheCorner").GetTransform().SetPosition(byTheCorner.origin + byTheCorner.direction * 3.0F);
    const auto marker = Mark("Low", 0);
    run.StepSeconds(0.5F);

    const Box pin = marker->pin->WorldBox();
    EXPECT_TRUE(pin.Overlap(joystick).IsEmpty());
    // It moves aside but no farther than it must: the centres stay closer than the two widths
    // together.
    EXPECT_LT(glm::distance(pin.Centre(), joystick.Centre()), joystick.Size().x + pin.Size().x);
    const Vec3 bubble = Camera::Main()->WorldToScreen(run.Object("Bubble").GetTransform().Position());
    EXPECT_FALSE(joystick.Contains(Vec2(bubble)));
    // The third value is the depth, so the bubble slides sideways and comes no nearer.
    EXPECT_NEAR(bubble.z, Camera::Main()->WorldToScreen(seenAtJoystick).z, 0.01F) << "as far from her";
    const Transform& eye = Camera::Main()->GetTransform();
    const Vec3 corner = run.Object("InTheCorner").GetTransform().Position();
    // From the centre to a corner of the bubble: half of its 100 units at scale 0.004 is 0.2 in
    // the world, along both axes of the camera.
    const Vec3 reach = (eye.Right() + eye.Up()) * (50 * 0.004F);
    const Box inTheCorner{Vec2(Camera::Main()->WorldToScreen(corner - reach)),
                          Vec2(Camera::Main()->WorldToScreen(corner + reach))};
    EXPECT_TRUE(inTheCorner.Overlap(joystick).IsEmpty()) << "it moves, though it cannot come wholly onto the screen";
}

TEST_F(Markers, AndKeepClearOfWhatAPieceOfTheHudDrawsBeyondItsBox) {
    // The caption sits with its lower left corner on the bar's upper left one, so it lies wholly
    // above the bar's own 48 units. Keeping clear of the bar's box alone would leave the marker on
    // the text.
    run.Load(R"(
        - name: Hud
          components: {Canvas: }
          children:
            - name: Bar
              components: {HudCover: , Rect: {position: [0, 300], size: [260, 48]}}
              children:
                - name: Caption
                  components: {Rect: {anchor: TopLeft, pivot: [0, 0], size: [200, 30]}, Label: {text: Food}}
        - {name: UnderTheCaption})");
    run.Step();
    const Box caption = run.Get<Rect>("Caption")->WorldBox();
    const Ray ray = Camera::Main()->RayThroughScreen(caption.Centre());
    run.Object("UnderTheCaption").GetTransform().SetPosition(ray.origin + ray.direction * 3.0F);
    const auto marker = Mark("UnderTheCaption", 0);
    run.StepSeconds(0.5F);

    EXPECT_TRUE(marker->pin->WorldBox().Overlap(caption).IsEmpty());
}

TEST_F(Markers, AndBubblesGrowNoLargerThanAShareOfTheScreenAsSheComesNear) {
    run.Load(R"(
        - name: Close
          position: [0, 2.2, 0.6]
          scale: 0.004
          components: {Canvas: {space: World, facesCamera: true, size: [100, 100]}, CappedOnScreen: {share: 0.2}}
        - name: Distant
          position: [0, 2.2, 10]
          scale: 0.004
          components: {Canvas: {space: World, facesCamera: true, size: [100, 100]}, CappedOnScreen: {share: 0.2}})");
    run.Step(2);
    const auto heightOnScreen = [this](std::string_view name) {
        const Transform& canvas = run.Object(name).GetTransform();
        // Half the height of the canvas in the world, laid along the camera's up axis because the
        // bubble faces the camera.
        const Vec3 half = Camera::Main()->GetTransform().Up() * (50 * canvas.WorldScale().y);
        return Camera::Main()->WorldToScreen(canvas.Position() + half).y -
               Camera::Main()->WorldToScreen(canvas.Position() - half).y;
    };
    // On a screen 720 high the cap would be 144. The near bubble must meet it, while the distant
    // one stays below it and keeps its scale.
    EXPECT_NEAR(heightOnScreen("Close"), 0.2F * run.GetPlatform().GetScreen().Size().y, 1);
    EXPECT_FLOAT_EQ(run.Object("Distant").GetTransform().LocalScale().y, 0.004F);
}

TEST_F(Markers, PointAtTheTopOfWhatTheyMarkInsteadOfHidingIt) {
    run.Load(R"(
        - name: Powder
          template: templates/items/powder.yaml
          position: [0.3, 1.6, 1.5]
          components: {Body: {kinematic: true}}
        - {name: Stand, position: [-0.4, 1, 2.5], components: {BoxCollider: {size: [0.6, 0.4, 0.6]}}}
        - {name: Spot, position: [-0.4, 1.1, 2.5]})");
    // The powder is drawn, so its marker goes by the box it covers on the screen, even with a
    // height of 0.
    const auto onPowder = Mark("Powder", 0);
    const auto onSpot = Mark("Spot", 0.75F);
    run.StepSeconds(0.5F);

    const Box powder = DrawnOnScreen().Measure(*Camera::Main(), run.Object("Powder")).value();
    EXPECT_TRUE(onPowder->pin->WorldBox().Overlap(powder).IsEmpty());
    EXPECT_NEAR(onPowder->rt->WorldPosition().y, powder.max.y, 10) << "a little above its top";
    // The collider is centred at a height of 1 and is 0.4 high, so its top is at 1.2. The marker
    // must come down to it, although 1.1 + 0.75 would put it at 1.85.
    const Vec3 standTop = Camera::Main()->WorldToScreen({-0.4F, 1.2F, 2.5F});
    EXPECT_LT(glm::distance(Vec2(onSpot->rt->WorldPosition()), Vec2(standTop)), 10)
        << "a bare point marks what lies below it, not the air above";
}

TEST_F(Markers, GoBackToThePoolWhenReleasedOrWhenTheirObjectIsGone) {
    auto& pool = NeedMarkers::Instance();
    const auto first = Mark("Near");
    run.StepSeconds(0.5F);
    pool.UnHightlightObject(run.Object("Near"));
    EXPECT_EQ(Mark("Far"), first) << "taken over in the same frame, without hiding";

    // Nobody releases this marker; the pool has to notice by itself that the object is gone.
    Destroy(run.Object("Far"));
    run.Step(2);
    EXPECT_TRUE(first->hiding);
    EXPECT_TRUE(pool.HighlightedObjects().empty());
    const auto second = Mark("Near");
    // The only other marker is still hiding, so the pool has to add one.
    EXPECT_NE(second, first) << "one that is hiding is not free";

    pool.UnHightlightAll();
    run.StepSeconds(0.5F);
    EXPECT_FALSE(first->Object().IsActive() || second->Object().IsActive());
    // Once both are hidden, the first in the list is taken again and the pool stays at two.
    EXPECT_EQ(Mark("Near"), first);
    EXPECT_EQ(pool.allMarkers.size(), 2U);
}

TEST(ProgressBar, ColoursByTheNeedsLevelAndFallsFasterThanItRises) {
    TestRun run;
    run.Load(
        "- {name: Bar, components: {Picture: , ProgressBar: {fill: ., minVal: 0.1, maxVal: 0.9, colorize: true}}}");
    ProgressBar& bar = *run.Get<ProgressBar>("Bar");

    bar.ApplyValue(1.2F, true);
    // The value is held at 1 before it is mapped to the range from 0.1 to 0.9, so 1.2 fills the
    // bar to 0.9.
    EXPECT_FLOAT_EQ(bar.fill->Fill(), 0.9F);
    EXPECT_EQ(bar.fill->color, kGreen);
    bar.ApplyValue(0.25F, true);
    // Below one half the colour runs from red to yellow: green is 2 * 0.25 = 0.5.
    EXPECT_EQ(bar.fill->color, (Color{1, 0.5F, 0, 1}));
    bar.inverted = true;
    bar.ApplyValue(0.25F, true);
    // Inverted, 0.25 is coloured like 0.75: green is full and red is 2 * (1 - 0.75) = 0.5.
    EXPECT_EQ(bar.fill->color, (Color{0.5F, 1, 0, 1}));

    // Sets the bar to the middle at once, where the fill is 0.1 + 0.5 * 0.8 = 0.5, then gives it a
    // new goal and returns how far one frame moves it.
    const auto slideFromHalfTo = [&](float value) {
        bar.ApplyValue(0.5F, true);
        bar.val = value;
        run.Step();
        return bar.fill->Fill() - 0.5F;
    };
    // One frame down covers twice the way of one frame up, in the other direction.
    EXPECT_NEAR(slideFromHalfTo(0) / slideFromHalfTo(1), -2, 0.01F);
}

TEST(Scaler, ShrinksAndWidensOnANarrowScreenOnly) {
    const struct {
        int width;
        float scale;
        float extraWidth;  // Canvas units.
    } cases[] = {{960, 0.75F, 480}, {1280, 1, 0}, {1440, 1, 0}};
    for (const auto& each : cases) {
        TestRun run;
        run.GetPlatform().Resize(each.width, 720);
        run.Load(
            "- {name: Hud, components: {Canvas: }, children: [{name: Edge, components: {Rect: {anchor: Fill}, Scaler: "
            "}}]}");
        run.Step(2);
        // The scale is the width over 1280 and never exceeds 1: 960 / 1280 = 0.75.
        EXPECT_NEAR(run.Object("Edge").GetTransform().LocalScale().x, each.scale, 1e-4F) << each.width;
        // At 960 by 720 the canvas is 1440 units wide. The piece grows to 1920, as 1920 * 0.75 =
        // 1440 still reaches both sides.
        EXPECT_NEAR(run.Get<Rect>("Edge")->Size().x - run.Get<Rect>("Hud")->Size().x, each.extraWidth, 0.5F);
    }
}

TEST(Pulsation, ScalesAlongItsCurveOverAndOverAgain) {
    TestRun run;
    run.Load("- {name: Heart, components: {Pulsation: {pulsation: [[0, 1], [0.5, 1.5], [1, 1]], speed: 2}}}");
    const Transform& heart = run.Object("Heart").GetTransform();
    // Each frame shows the curve where it stood before the frame.
    for (const auto& [frames, scale] : {std::pair(16, 1.5F), std::pair(15, 1.0F), std::pair(15, 1.5F)}) {
        // At speed 2 the curve of one second takes half a second, or 30 frames, so it swings
        // between peak and start every 15.
        run.Step(frames);
        EXPECT_NEAR(heart.LocalScale().y, scale, 0.01F);
    }
}

TEST(CoinPayout, PaysTheWholeSum) {
    const auto coinsOf = [](CoinPayout payout) {
        std::vector<int> coins;
        while (payout.HasCoins()) {
            coins.push_back(payout.TakeCoin());
        }
        // Once the last coin is taken nothing may be left over.
        EXPECT_EQ(payout.TakeRest(), 0);
        return coins;
    };
    EXPECT_THAT(coinsOf({10, 61}), ElementsAre(6, 6, 6, 6, 6, 6, 6, 6, 6, 7));
    // The halves of 7.5 are not lost: the sums paid so far are 7, 15, 22 and 30.
    EXPECT_THAT(coinsOf({4, 30}), ElementsAre(7, 8, 7, 8));
    // A third number fixes the value of a coin, and the last coin brings all that remains.
    EXPECT_THAT(coinsOf({3, 50, 1}), ElementsAre(1, 1, 48));
}

TEST(FlyingCoin, AlwaysArrivesEvenWhileTheGameIsPaused) {
    TestRun run;
    run.Load(R"(
    - name: Screen
      components: {Canvas: }
      children:
        - {name: Wallet, components: {Rect: {position: [600, 400]}}}
        - name: Panel
          children: [{name: Coin, active: false, components: {Rect: , FlyingCoin: {target: Wallet}}}]
    )");
    run.Step();
    // Game time stands still from here on, so the coins have to move by real time.
    Time::SetScale(0);
    const auto model = run.Get<FlyingCoin>("Coin");
    const auto flying = model->Launch();
    const auto aimless = model->Launch();
    const auto home = model->Launch();
    aimless->target = nullptr;
    home->target = model->GetTransform();

    run.StepSeconds(0.4F);
    // Without a target, or with one where it already is, a coin ends early instead of waiting for
    // ever.
    EXPECT_FALSE(aimless || home);
    ASSERT_TRUE(flying);
    // In flight it hangs on the canvas and no longer on the panel it came from.
    EXPECT_EQ(flying->Object().Parent()->name, "Screen");
    run.StepSeconds(0.25F);
    EXPECT_FALSE(flying);
}

TEST(FlyingText, RisesFadesAndReportsItsEndOnce) {
    TestRun run;
    run.Load("- {name: Note, components: {Label: , FlyingText: {text: ., alphaCurve: [[0, 1], [1, 0]]}}}");
    const auto note = run.Get<FlyingText>("Note");
    int ends = 0;
    note->onDisappear = {note, [&ends] { ++ends; }};

    run.StepSeconds(0.5F);
    EXPECT_NEAR(note->GetTransform().LocalPosition().y, 50, 2);
    EXPECT_NEAR(note->text->color.a, 0.5F, 0.02F);
    run.StepSeconds(1);
    // The time runs well past the end of the curve, yet the end is reported a single time.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace qh
