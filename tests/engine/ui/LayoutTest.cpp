/*
 * Checks where rects, layouts, fitters and labels end up on a simulated screen without drawing
 * anything. A test loads a canvas with children written as YAML, changes something, and compares
 * pixels taken from transforms and world boxes. The screen is 960 by 540 and the canvas 1920 by
 * 1080 units, so 100 units cover 50 pixels. Sizes and positions of a Rect are in units, while
 * world boxes and transform positions are in pixels.
 */
#include <gtest/gtest.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/data/Copy.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "support/TestRun.h"

namespace qh {
namespace {

/// A screen on which a pixel is half a canvas unit.
class LayoutTest : public testing::Test {
protected:
    // The children must start with a line break and be indented by four spaces to belong to the
    // canvas.
    void Load(const std::string& children) {
        run.Load("- name: Canvas\n  components: {Canvas: {}}\n  children:" + children);
    }

    Ref<Rect> RectOf(std::string_view path) const { return run.Get<Rect>(path); }

    /// Goes by the transform, so it also shows that the two are in step.
    void ExpectAt(std::string_view path, Vec2 pixel) const {
        const Vec3 position = run.Object(path).GetTransform().Position();
        EXPECT_NEAR(position.x, pixel.x, 0.01) << path;
        EXPECT_NEAR(position.y, pixel.y, 0.01) << path;
    }

    TestRun run{SimulationSettings{.width = 960, .height = 540}};
};

TEST_F(LayoutTest, AnchorsHoldOnEveryScreenEvenWhileHidden) {
    Load(R"(
    - {name: Corner, components: {Rect: {anchor: TopRight, position: [-20, -40], size: 100}}}
    - name: Panel
      active: false
      components: {Rect: {anchor: Fill, margin: [100, 0, 300, 80]}}
      children: [{name: Foot, components: {Rect: {anchor: BottomRight}}}])");
    // Corner: (1920 - 20, 1080 - 40) units, halved. Foot: the right margin of 300 leaves x = 1620,
    // which is pixel 810.
    ExpectAt("Corner", {950, 520});
    ExpectAt("Foot", {810, 0});
    // The margins run left, bottom, right, top: 1920 - 100 - 300 = 1520 and 1080 - 0 - 80 = 1000.
    EXPECT_EQ(RectOf("Panel")->Size(), Vec2(1520, 1000));
    EXPECT_EQ(RectOf("Corner")->WorldBox(), (Box{{900, 470}, {950, 520}}));

    // A unit is now a whole pixel, and the canvas is only 1440 units wide, so Foot stands at 1440
    // - 300 = 1140.
    run.GetPlatform().Resize(1440, 1080);
    run.Step();
    ExpectAt("Corner", {1420, 1040});
    ExpectAt("Foot", {1140, 0});
}

TEST_F(LayoutTest, TheRectAndTheTransformFollowEachOther) {
    Load(R"(
    - name: Holder
      components: {Rect: {anchor: BottomLeft, position: [200, 200], size: 100}}
      children: [{name: Coin, active: false, components: {Rect: {anchor: BottomLeft, size: 10}}}])");
    RectOf("Coin")->SetPosition({20, 40});
    // The holder's corner is at 200, so the coin is at (220, 240) units, although it is hidden.
    ExpectAt("Coin", {110, 120});

    const Ref<SceneObject> copy = Copy(run.Object("Coin"), run.Object("Holder"));
    copy->name = "Copy";
    // Here the transform leads. The rect has to take the position over, or the steps below would
    // put the copy back where its rect says.
    copy->GetTransform().SetPosition({300, 50, 0});
    copy->SetParent(run.Object("Canvas"));
    copy->SetActive(true);
    run.Step(2);
    ExpectAt("Copy", {300, 50});
    // 300 pixels from the left edge of its new parent, the canvas, are 600 units.
    EXPECT_NEAR(RectOf("Copy")->Position().x, 600, 0.01);
}

TEST_F(LayoutTest, AWalkDownGivesTheBoxesOfTheShownRectsAsTheyAreNow) {
    Load(R"(
    - name: Panel
      components: {Rect: {anchor: BottomLeft, pivot: 0, size: 400}}
      children:
        - name: Plain
          children: [{name: Leaf, components: {Rect: {anchor: Fill, margin: 100}}}]
        - {name: Off, active: false, components: {Rect: {size: 50}}})");
    // Only the panel is placed anew: the walk must carry its new box down.
    RectOf("Panel")->SetSize({800, 400});

    std::vector<std::pair<std::string, Box>> walked;
    const auto wanted = [](const SceneObject& object) { return object.name != "Panel"; };
    Rect::ForEachWorldBox(run.Object("Panel"), wanted, [&walked](const SceneObject& object, const Box& box) {
        walked.emplace_back(object.name, box);
    });
    // Plain has no rect, so Leaf fills the panel: 100 to 700 by 100 to 300 units, halved. With the
    // panel's old width its box would end at 150. Off is hidden and left out.
    const std::vector<std::pair<std::string, Box>> expected{{"Leaf", {{50, 50}, {350, 150}}}};
    EXPECT_EQ(walked, expected) << "the panel is placed even where its box is not wanted";
}

TEST_F(LayoutTest, LayoutsLineUpTheShownChildren) {
    struct Case {
        const char* layout;
        Vec2 last;  ///< The third shown child's lower left, in canvas units.
    };
    // Three children of 100 by 40 are shown in a group of 400. First row: -30 + 2 * 110 = 190.
    // Second, centred: (400 - 320) / 2 + 220 = 260. Column: x = 400 - 20 - 100 = 280 and y = 400 -
    // 20 - 2 * 50 - 40 = 240. Grid: the third child opens the second row, at y = 400 - 40 - 10 -
    // 40 = 310.
    for (const Case& test : {Case{"{flow: Row, spacing: 10, align: BottomLeft, padding: [-30, 0]}", {190, 0}},
                             Case{"{flow: Row, spacing: 10}", {260, 180}},
                             Case{"{flow: Column, spacing: 10, align: TopRight, padding: 20}", {280, 240}},
                             Case{"{flow: Grid, columns: 2, spacing: 10, align: TopLeft}", {0, 310}}}) {
        SCOPED_TRACE(test.layout);
        Load(std::string(R"(
    - name: Group
      components: {Rect: {anchor: BottomLeft, size: 400}, Layout: )") +
             test.layout + R"(}
      children:
        - {name: First, components: {Rect: {size: [100, 40]}}}
        - {name: Hidden, active: false, components: {Rect: {size: [100, 40]}}}
        - {name: Second, components: {Rect: {anchor: TopRight, size: [100, 40]}}}
        - {name: Last, components: {Rect: {pivot: 0, size: [100, 40]}}})");
        // Last has its pivot at 0, so its transform lies on its lower left corner.
        ExpectAt("Last", test.last / 2.0F);
        Destroy(run.Object("Canvas"));
        // Destruction waits for the end of a frame. Without this step the next case would find two
        // objects of each name.
        run.Step();
    }
}

TEST_F(LayoutTest, FittersGrowFromTheTextOutwards) {
    Load(R"(
    - name: Bubble
      components: {Rect: {size: [340, 0]}, Layout: {flow: Column, padding: 20}, Fitter: {height: true}}
      children:
        - name: Text
          components: {Rect: {anchor: FillTop, margin: [20, 0]}, Label: {text: Wash, size: 40}, Fitter: {height: true}})");
    // The text must be fitted before the bubble: one line of 50 and the padding of 20 above and
    // below give 90.
    EXPECT_FLOAT_EQ(RectOf("Bubble")->Size().y, 90);

    const Ref<Label> label = run.Get<Label>("Text");
    label->text = "Wash the dirty pacifier\nnow";
    RectOf("Bubble")->LayOutNow();
    // The first sentence wraps at the inner width of 300, so there are three lines: 150 + 40 =
    // 190.
    EXPECT_FLOAT_EQ(RectOf("Bubble")->Size().y, 190);
    EXPECT_FALSE(label->IsClipped());
    // The bubble grows evenly around the middle of the canvas, 540 units or 270 pixels up.
    EXPECT_NEAR(RectOf("Text")->WorldBox().Centre().y, 270, 0.01);
}

TEST_F(LayoutTest, TextShrinksBeforeItIsClipped) {
    Load("\n    - {name: Text, components: {Rect: {size: [200, 50]}, Label: {size: 40}}}");
    const Ref<Label> label = run.Get<Label>("Text");
    struct Case {
        const char* text;
        bool shrunk;
        bool clipped;
        bool lacksGlyph;
    };
    // The carriage return must not count as a missing glyph, but a UTF-8 sequence cut off after
    // its first byte must. Both clipped texts have been shrunk first.
    for (const Case& test :
         {Case{"", false, false, false}, Case{"Играть\r", false, false, false}, Case{"Продолжить", true, false, false},
          Case{"Достопримечательности", true, true, false}, Case{"a\nb\nc", true, true, false},
          Case{"赤", false, false, true}, Case{"a\xD0", false, false, true}}) {
        label->text = test.text;
        EXPECT_EQ(label->IsClipped(), test.clipped) << test.text;
        EXPECT_EQ(label->LacksGlyph(), test.lacksGlyph) << test.text;
        // SetIn gives the text as set for that box, so a size below 40 means it was shrunk to fit.
        EXPECT_EQ(label->SetIn({200, 50}).Size() < 40, test.shrunk) << test.text;
    }
}

}  // namespace
}  // namespace qh
