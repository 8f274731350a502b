/*
 * Lowers the hygiene need, shows a message and then teaches washing at the kitchen sink. The
 * message comes first and holds everything else back until its panel is gone. Teach has no steps:
 * running water decides between the tap and the basin, and the need's level ends the lesson.
 */
#include "engine/data/Description.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/days/tutorials/TutorialPanel.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {

/// Washing her hands, after a message that says why.
class Day8Tutorial : public DayTutorial {
    static constexpr float kStartLevel = 0.099F;
    static constexpr float kWashed = 0.5F;
    static constexpr Note kMessage{
        "tutorial08message1",
        "Грязные предметы пачкают руки. Не забывайте мыть руки водой, иначе сами будете пачкать всё вокруг."};

    void OnTaskStarted() override {
        need = TakeNeed<NeedForHygien>();
        Force(need, kStartLevel);
    }

    void Gather() override {
        sink = KitchenSink::Find();
        Require(sink.tap);
    }

    Routine Introduce() override {
        co_await Seconds(kBeat);
        const Ref<TutorialPanel> panel = TutorialManager::Instance().tutorialPanel;
        panel->collapse = false;
        TutorialManager::Instance().ShowMessage(kMessage.Text(), "");
        // Waits for the panel to be put away, so no mark competes with the text. The message has
        // to be shown before this, as an inactive panel would end the wait at once.
        co_await Until([panel] { return !panel->Object().IsActive(); });
        co_await DrawAttentionTo(sink.tap, Beforehand::kMarker);
    }

    void Teach() override {
        Mark(sink.tap, Icons::kNone, 0.5F);
        // Turning the water off again brings the finger back to the tap.
        if (sink.IsRunning()) {
            ActivateFinger<AbilityInterfaceApplyItem>(sink.basin, {"tutorial08note2", "Hold to wash"});
        } else {
            ActivateFinger<Switcher>(sink.tap, {"tutorial08note1", "Tap to switch on"});
        }
        // From 0.099 the level must pass 0.5, so a short rinse that leaves it at 0.3 keeps the
        // hint up.
        if (need->level > kWashed) {
            Finish();
        }
    }

    Ref<NeedForHygien> need;
    KitchenSink sink;
};

REGISTER_COMPONENT(Day8Tutorial);

}  // namespace qh
