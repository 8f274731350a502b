/*
 * Checks which element a finger reaches and which events follow from it. The fixture loads two
 * elements whose listeners append their events to one string, and some tests put a second canvas
 * in front. Presses, moves and releases are fed in first and take effect in the next frame, after
 * which EventsOfStep returns the string and empties it. A pixel equals a canvas unit here, so
 * positions can be read straight from the YAML.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerListener.h"
#include "support/TestRun.h"

namespace qh {
namespace {

// Also lies on the touchable Icon, which spans 30 to 70, so a press here reaches Left through its
// child.
constexpr Vec2 kOnLeft{50, 50};
constexpr Vec2 kOnRight{250, 50};
constexpr Vec2 kOnNothing{900, 900};

/// A screen on which a pixel is a canvas unit, with two elements whose events are written down.
class PointerTest : public testing::Test {
protected:
    PointerTest() {
        run.Load(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: Left
      components: {Rect: {anchor: BottomLeft, size: 100}}
      children: [{name: Icon, components: {Rect: {size: 40, touchable: true}}}]
    - {name: Right, components: {Rect: {anchor: BottomLeft, position: [200, 0], size: 100}}}
    - {name: Decoration, components: {Picture: {}}})");
        Listen("Left");
        Listen("Right");
    }

    void Listen(const std::string& name) {
        const Ref<PointerListener> listener = run.Object(name).Add<PointerListener>();
        // The name is copied into each handler, because the parameter is gone by the time an event
        // arrives.
        listener->onDown.Add({listener, [this, name] { events += name + " down, "; }});
        listener->onDrag.Add({listener, [this, name] { events += name + " drag, "; }});
        listener->onUp.Add({listener, [this, name] { events += name + " up, "; }});
        listener->onClick.Add({listener, [this, name] { events += name + " click, "; }});
    }

    void LoadInFront(const std::string& children) {
        run.Load("- name: Front\n  components: {Canvas: {sortOrder: 1}}\n  children:" + children);
    }

    std::string EventsOfStep() {
        run.Step();
        return std::exchange(events, "");
    }

    // Declared before the run, so it is still there if a listener writes to it while the run shuts
    // down.
    std::string events;
    TestRun run{SimulationSettings{.width = 1920, .height = 1080}};
};

TEST_F(PointerTest, EachFingerStaysWithItsElement) {
    TestRun::Press(kOnLeft, 0);
    TestRun::Press(kOnRight, 1);
    // A second finger on an element that is already held. Neither this press nor its release gives
    // an event.
    TestRun::Press(kOnRight, 2);
    EXPECT_EQ(EventsOfStep(), "Left down, Right down, ");
    TestRun::Move(kOnRight, 0);
    TestRun::Release(kOnRight, 2);
    EXPECT_EQ(EventsOfStep(), "Left drag, ");
    // Finger 0 is over Right by now, yet the release goes to Left, where it began. It is no click,
    // because the finger has left the element.
    TestRun::Release(kOnRight, 0);
    TestRun::Release(kOnRight, 1);
    EXPECT_EQ(EventsOfStep(), "Left up, Right up, Right click, ");
}

TEST_F(PointerTest, AnInterruptedPressIsReleasedWithoutAClick) {
    TestRun::Press(kOnLeft, 0);
    TestRun::Press(kOnRight, 1);
    EventsOfStep();
    // Hiding the element ends its press, and the loss of focus below ends the other.
    run.Object("Left").SetActive(false);
    EXPECT_EQ(EventsOfStep(), "Left up, ");
    Input::Feed(InputEvent::FocusLost());
    EXPECT_EQ(EventsOfStep(), "Right up, ");

    TestRun::Press(kOnRight);
    EventsOfStep();
    Destroy(run.Object("Right"));
    // Events of this step are not taken yet, so the empty string below covers both the destruction
    // and the release.
    run.Step();
    TestRun::Release(kOnRight);
    EXPECT_EQ(EventsOfStep(), "");
}

TEST_F(PointerTest, WhatIsInFrontStopsTheFinger) {
    LoadInFront(R"(
    - name: Window
      components: {Rect: {anchor: BottomLeft, size: 150}, Mask: {}}
      children: [{name: Shade, components: {Rect: {size: 2000, touchable: true}}}]
    - {name: Ghost, components: {Rect: {anchor: Fill, touchable: true}, OpacityGroup: {touchable: false}}})");
    std::vector<Ref<SceneObject>> hits;
    FindElementsAt(kOnLeft, hits);
    // From front to back. Ghost is missing because its group is not touchable, although it fills
    // the screen.
    EXPECT_THAT(hits, testing::ElementsAre(&run.Object("Shade"), &run.Object("Icon"), &run.Object("Left")));
    EXPECT_FALSE(ElementAt(kOnNothing));

    // Shade has no listener but still swallows the tap on Left. The mask cuts it off at 150, so
    // the tap on Right at 250 gets through.
    run.Tap(kOnLeft);
    run.Tap(kOnRight);
    EXPECT_EQ(events, "Right down, Right up, Right click, ");
}

TEST_F(PointerTest, AnElementWithoutWidthOrHeightStopsNoFinger) {
    // Each lies over the left element's corner, where a box of no size still "contains" its edge.
    LoadInFront(R"(
    - {name: Flat, components: {Rect: {anchor: BottomLeft, position: [0, 50], size: [100, 0], touchable: true}}}
    - {name: Thin, components: {Rect: {anchor: BottomLeft, position: [50, 0], size: [0, 100], touchable: true}}}
    - {name: Dot, components: {Rect: {anchor: BottomLeft, position: [50, 50], size: 0, touchable: true}}})");
    // The point (50, 50) lies on all three elements in front, which are touchable but have no
    // area.
    EXPECT_EQ(ElementAt(kOnLeft), &run.Object("Icon"));
    std::vector<Ref<SceneObject>> hits;
    FindElementsAt(kOnLeft, hits);
    EXPECT_THAT(hits, testing::ElementsAre(&run.Object("Icon"), &run.Object("Left")));
}

TEST_F(PointerTest, ASwipeAreaTakesOverADragThatBeganOnItsButton) {
    const Ref<Button> button = run.Object("Icon").Add<Button>();
    button->onClick.Add({button, [this] { events += "Button click, "; }});

    // A move of 10 pixels is still a tap for the button, and Left hears nothing of it.
    run.Drag(kOnLeft, kOnLeft + Vec2(10, 0), 0.1F);
    EXPECT_EQ(EventsOfStep(), "Button click, ");

    TestRun::Press(kOnLeft);
    run.Step();
    EXPECT_EQ(button->PressDepth(), 1);
    TestRun::Move(kOnNothing);
    // Only now does Left learn of the press, as a down and a drag together. The button has lost
    // the finger and does not click on release.
    EXPECT_EQ(EventsOfStep(), "Left down, Left drag, ");
    TestRun::Release(kOnNothing);
    EXPECT_EQ(EventsOfStep(), "Left up, ");

    button->interactable = false;
    // A disabled button does not click, but it does not pass the tap on to Left either.
    run.Tap(kOnLeft);
    EXPECT_EQ(events, "");
}

TEST_F(PointerTest, TogglesSlidersAndDropdownsReportTheirValues) {
    LoadInFront(R"(
    - name: Toggle
      components:
        Rect: {anchor: BottomLeft, size: 100}
        Toggle: {mark: Mark, onChanged: [{target: Lamp, call: SceneObject.SetActive}], isOn: true}
      children: [{name: Mark}, {name: Lamp}]
    - name: Slider
      components:
        Rect: {anchor: BottomLeft, position: [1000, 0], size: [400, 100]}
        Picture: {}
        Slider: {fill: ., handle: Handle}
      children: [{name: Handle, components: {Rect: {}}}]
    - name: Choice
      components:
        Rect: {anchor: TopLeft, size: [300, 100]}
        Label: {}
        Dropdown: {options: [Red, Green, Blue], caption: .})");
    // The toggle starts switched on, so the tap switches it off. It hides its mark itself and
    // passes the new value to the lamp through onChanged.
    run.Tap(kOnLeft);
    EXPECT_FALSE(run.Object("Mark").IsActive() || run.Object("Lamp").IsActive());

    // The slider runs from 1000 to 1400, so 1300 is 300 / 400 = 0.75. The finger ends far above it
    // and still moves it.
    run.Drag({1010, 50}, {1300, 400}, 0.1F);
    EXPECT_FLOAT_EQ(run.Get<Picture>("Slider")->Fill(), 0.75F);
    EXPECT_FLOAT_EQ(run.Object("Handle").GetTransform().Position().x, 1300);

    run.Tap({100, 1030});
    // The list opens below the box, which ends at 980, with entries 100 high: Red down to 880,
    // Green to 780, Blue to 680.
    run.Tap({100, 830});
    EXPECT_EQ(run.Get<Label>("Choice")->text, "Green");
    run.Tap({100, 1030});
    run.Tap(kOnNothing);
    // Would choose Blue if the list were still open. The value stays 1, which is Green counted
    // from 0.
    run.Tap({100, 730});
    EXPECT_EQ(run.Get<Dropdown>("Choice")->Value(), 1) << "a touch beside the list closes it";
}

}  // namespace
}  // namespace qh
