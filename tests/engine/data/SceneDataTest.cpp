/*
 * Loads scenes from YAML text and checks the objects, links and callbacks that come out of it. Two
 * described types, a Lamp component and the Shade values inside it, give the loader fields of many
 * kinds to fill. The tests go from templates and error messages to copies, callback lists that
 * change while they run, and scenes that wait before they replace the current one.
 */
#include <gmock/gmock.h>

#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/data/Templates.h"
#include "engine/math/Ease.h"
#include "support/TestRun.h"

namespace qh {
namespace {

// A plain value and no component; its description is what lets a list of shades be written in
// content.
struct Shade {
    static void Describe(Description<Shade>& shade) {
        shade.Field("color", &Shade::color).Field("hook", &Shade::hook).Field("ease", &Shade::ease);
    }

    Color color;
    Ref<Transform> hook;
    Ease ease = Ease::Linear;
};

class Lamp : public Component {
public:
    // The counter "switches" and the method Count are left out, so content can't name them and
    // just the tests' own code uses them.
    static void Describe(Description<Lamp>& lamp) {
        lamp.Field("power", &Lamp::power).Field("bulb", &Lamp::bulb).Field("spare", &Lamp::spare);
        lamp.Field("shades", &Lamp::shades).Field("onSwitch", &Lamp::onSwitch);
        lamp.Method("Boost", &Lamp::Boost).Method("Fit", &Lamp::Fit);
    }

    void Boost(int watts) { power += watts; }
    void Fit(Ref<SceneObject> newBulb) { bulb = newBulb; }
    // The unused argument is needed for the signature: callbacks of onSwitch are given a bool.
    void Count(bool /*on*/) { ++switches; }

    int power = 0;
    int switches = 0;
    Ref<SceneObject> bulb;
    Ref<Lamp> spare;
    std::vector<Shade> shades;
    CallbackList<bool> onSwitch;
};

REGISTER_COMPONENT(Lamp);

class SceneData : public testing::Test {
protected:
    TestRun run{TestRun::ShippedContent() + "/../tests/engine/data/content"};
};

TEST_F(SceneData, TemplatesAreOverriddenAndLinksFindTheNearestObject) {
    // Left links to Right, which comes later in the text, so links can't be resolved before the
    // whole scene has been built. "Right:Lamp#second" means the component Lamp#second on the
    // object Right.
    run.Load(R"(
        - {name: Left, template: lamp.yaml, components: {Lamp: {spare: "Right:Lamp#second"}}}
        - name: Right
          template: lamp.yaml
          components:
            Lamp: {power: 60, shades: [{color: "#ff000080", hook: Left/Bulb, ease: InOut}]}
            Lamp#second: {power: 5, enabled: false}
          nodes: {Bulb: {position: [0, 2, 0]}})");
    const auto right = run.Get<Lamp>("Right");
    EXPECT_EQ(right->power, 60);
    // Both lamps have a Bulb from the same template, and each must be linked to its own.
    EXPECT_EQ(right->bulb->Path(), "Right/Bulb");
    EXPECT_EQ(right->bulb->GetTransform().Position().y, 2);
    EXPECT_EQ(right->shades.at(0).hook->Object().Path(), "Left/Bulb");
    EXPECT_EQ(right->shades.at(0).ease, Ease::InOut);
    // The alpha byte 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(right->shades.at(0).color.a, 0.5F, 0.01F);
    EXPECT_EQ(run.Get<Lamp>("Left")->spare->power, 5);
    EXPECT_FALSE(run.Get<Lamp>("Left")->spare->IsEnabled());
}

TEST_F(SceneData, BrokenContentNamesFileLineAndNearestName) {
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Lamb: }", R"(test:2: unknown component "Lamb"; the nearest is "Lamp")"},
        {"components: {Lamp: {powr: 1}}", R"(test:2: unknown field "powr"; the nearest is "power")"},
        {"components: {Lamp: {power: much}}", "test:2: expected a whole number"},
        {"position: [0, 3e38, 0]", "test:2: expected a number of at most a million"},
        {"components: {Lamp: {bulb: Dusk}}", R"(test:2: unknown object "Dusk"; the nearest is "Desk")"},
        {"components: {Lamp: {onSwitch: [{target: ., call: Lamp.Bost}]}}", R"(the nearest is "Boost")"},
        {"components: {Lamp: {onSwitch: [{target: ., call: Lamp.Boost}]}}", "needs a int"},
        {"template: lamb.yaml", R"(test:2: unknown file "lamb.yaml"; the nearest is "lamp.yaml")"},
        {"template: ../SceneDataTest.cpp", "unknown file"},
        {"template: itself.yaml", "itself.yaml:1: templates nest too deeply"},
        {"children: &loop [{children: *loop}]", "too deep"},
        {"position: [1, 2", "test:"},
    };
    for (const auto& broken : cases) {
        // The broken piece is put on the second line of the text, which is why the expected
        // messages say "test:2".
        EXPECT_THAT([&] { run.Load("- name: Desk\n  " + broken.first); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr(broken.second)));
    }
    run.Step();
    // In these scenes Desk itself was valid, so it would be found here if a failed load kept what
    // it had already built.
    EXPECT_TRUE(World::Current().Roots().empty()) << "a failed load leaves nothing behind";
}

TEST_F(SceneData, ACopyLinksIntoItselfAndDropsAddedCallbacks) {
    run.Load(R"(
        - {name: Outside, template: lamp.yaml}
        - name: Original
          template: lamp.yaml
          components:
            Lamp:
              spare: Outside
              shades: [{hook: Bulb}]
              onSwitch: [{target: ., call: Lamp.Boost, with: 2}, {target: Outside, call: Lamp.Fit, with: Bulb}])");
    const auto original = run.Get<Lamp>("Original");
    // Changed after loading, so the copy has to take over the present value and not the one from
    // the template.
    original->power = 7;
    original->onSwitch.Add({original.Get(), &Lamp::Count});

    const auto copy = Copy(original);
    copy->onSwitch.Invoke(true);
    EXPECT_EQ(copy->bulb->Parent(), &copy->Object());
    // The link led to the original's Bulb, and in the copy it has to lead to the copy's. A link to
    // something outside, such as spare, stays as it is.
    EXPECT_EQ(copy->shades.at(0).hook, &copy->bulb->GetTransform());
    EXPECT_EQ(copy->spare, original->spare);
    // The copy's callback calls Fit on Outside with the copy's Bulb, not the original's.
    EXPECT_EQ(copy->spare->bulb, copy->bulb) << "a fixed argument is a link too";
    // The copy starts with 7 and its Boost adds 2, which makes 9, while the original stays at 7.
    // The zero shows that the Count added by code was not copied, as it would have been called on
    // the original.
    EXPECT_EQ(std::tuple(copy->power, original->power, original->switches), std::tuple(9, 7, 0));
}

TEST_F(SceneData, ACallbackListMayChangeWhileItIsInvoked) {
    run.Load("[{name: A, template: lamp.yaml}, {name: B, template: lamp.yaml}, {name: C, template: lamp.yaml}]");
    Lamp* a = run.Get<Lamp>("A").Get();
    Lamp* b = run.Get<Lamp>("B").Get();
    // While the list is being called, this removes a callback whose turn is still to come and adds
    // a new one.
    a->onSwitch.Add({a, [a, b](bool) {
                         a->onSwitch.Remove({b, &Lamp::Count});
                         a->onSwitch.Add({a, &Lamp::Count});
                     }});
    a->onSwitch.Add({b, &Lamp::Count});
    a->onSwitch.Add({run.Get<Lamp>("C").Get(), &Lamp::Count});
    // C's callback stays in the list with its target gone, and the calls below must pass over it.
    Destroy(run.Object("C"));
    run.Step();

    a->onSwitch.Invoke(false);
    EXPECT_FALSE(a->bulb->IsActive());
    // Entry 0 of the wired callbacks is the one that switches the bulb. With it off, the call with
    // true can't turn the bulb on again.
    a->onSwitch.wired.SetEnabled(0, false);
    a->onSwitch.Invoke(true);
    EXPECT_FALSE(a->bulb->IsActive());
    // A callback added during a call waits for the next one: the first call adds a's Count, the
    // second runs it once and adds another, so the count is 1. The callback of b is removed before
    // its turn and never runs.
    EXPECT_EQ(std::pair(a->switches, b->switches), std::pair(1, 0));
}

TEST_F(SceneData, AHeldSceneWaitsAndKeptObjectsAndTemplatesSurviveIt) {
    Scenes::Current().Load(0);
    run.Step();
    const auto keeper = run.Get<Lamp>("Keeper");
    const Ref old(run.Object("Old"));
    keeper->Object().KeepAcrossLoads();
    // Counts the loads that get finished; the number is checked at the end.
    Scenes::Current().onLoaded.Add({keeper, [keeper] { ++keeper->switches; }});

    const auto load = Scenes::Current().Load("Second");
    // Holds the new scene back once it is built: progress stops at kBuilt and the old scene stays
    // in place.
    load->allowActivation = false;
    run.Step(3);
    EXPECT_EQ(load->progress, SceneLoad::kBuilt);
    EXPECT_TRUE(old);
    EXPECT_EQ(FindAll<Lamp>(Hidden::Include).size(), 1) << "neither the template nor the waiting scene is found";

    load->allowActivation = true;
    run.Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(run.Object("New").IsActive());
    EXPECT_EQ(keeper->switches, 1);
    // The link leads to the template itself, so this also shows that the load did not throw the
    // template away and build a new one.
    EXPECT_EQ(&keeper->spare->Object(), LoadTemplate("lamp.yaml").Get());
}

}  // namespace
}  // namespace qh
