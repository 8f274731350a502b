/*
 * Teaches her to take the vacuum cleaner and finishes as soon as she holds it. Apart from that,
 * two event handlers share the list of dirt: taking the vacuum fills the list and highlights what
 * is in it, and dropping an item takes the highlights off again. The handlers do not look at the
 * lesson's progress.
 */
#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Log.h"
#include "game/core/events/EventManager.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/household/characters/Furs.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Vacuum.h"
#include "game/interface/hud/WorldToCanvas.h"

namespace qh {

/// Taking the vacuum cleaner. All day long, the dirt is marked while she holds it.
class Day31Tutorial : public DayTutorial {
public:
    static void Describe(Description<Day31Tutorial>& lesson) { lesson.Field("sprites", &Day31Tutorial::sprites); }

    void Init() override {
        DayTutorial::Init();
        Listen(Events::kItemTaked, this, &Day31Tutorial::OnItemTaked);
        Listen(Events::kItemDroped, this, &Day31Tutorial::OnItemDroped);
    }

    MarkerSprites sprites;  ///< For the dirt.

private:
    void Gather() override { vacuum = Require(FindFirst<Vacuum>()); }

    Routine Introduce() override {
        co_await Seconds(kBeat);
        co_await DrawAttentionTo(vacuum, Beforehand::kMarker);
    }

    void Teach() override {
        Mark(vacuum, Icons::kInteract, 2);
        ActivateFinger<InterfaceCollect>(vacuum, {"tutorial31note1", "Tap to take"});
        if (Holds<Vacuum>()) {
            Finish();
        }
    }

    void OnItemTaked() {
        // The handler is not told what was taken, so it looks into her hands.
        if (!Holds<Vacuum>()) {
            return;
        }
        // Searched anew at each pickup, since dirt comes and goes during the day. The list is kept
        // afterwards because OnItemDroped needs it to find the marked objects.
        dirties = FindAll<Dirty>();
        // The dog's fur is another day's lesson.
        std::erase_if(dirties, [](Ref<Dirty> dirt) { return static_cast<bool>(dirt->Object().GetInParents<Furs>()); });
        for (const Ref<Dirty>& dirt : dirties) {
            TutorialManager::Instance().HightlightObject(dirt->Object(), 0.5F, sprites)->stickToEdge = false;
        }
    }

    void OnItemDroped() {
        Log::Error("Droped");
        // Runs whichever item was dropped. Before the first pickup the list is empty and nothing
        // happens.
        for (const Thing dirt : dirties) {
            TutorialManager::Instance().UnHightlightObject(dirt.object);
        }
    }

    Ref<Vacuum> vacuum;
    std::vector<Ref<Dirty>> dirties;
};

REGISTER_COMPONENT(Day31Tutorial);

}  // namespace qh
