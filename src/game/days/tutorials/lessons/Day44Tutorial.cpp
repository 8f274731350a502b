/*
 * Starts her stress need at a low level and has her pick something up and throw it. There are no
 * steps: each call to Teach looks at whether her hands are full and chooses the hint, and the
 * need's level alone ends the lesson.
 */
#include "engine/data/Description.h"
#include "game/core/scene/GroupNames.h"
#include "game/core/scene/Groups.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/needs/MomStress.h"

namespace qh {

/// Calming down by throwing the telephone, or anything else.
class Day44Tutorial : public DayTutorial {
    static constexpr float kStartLevel = 0.2F;
    static constexpr float kCalmer = 0.25F;

    void OnTaskStarted() override {
        need = TakeNeed<MomStress>();
        Force(need, kStartLevel);
    }

    void Gather() override { phone = Groups::Instance().FirstOf(GroupNames::kTelephone); }

    Routine Introduce() override {
        co_await Seconds(kBeat);
        co_await DrawAttentionTo(phone, Beforehand::kMarker);
    }

    void Teach() override {
        const bool somethingInHands = Holds();
        if (somethingInHands) {
            // Anything she holds will do, so the telephone loses its special mark for good.
            phone = nullptr;
            Point({"tutorial44note2"}, true, GroupNames::kThrowButton);
        } else {
            Mark(phone, Icons::kTake, 0.5F);
            Point({"tutorial44note1"}, OffersToTake<Item>());
        }
        // From 0.2 the level has to rise above 0.25; exactly 0.25 is not enough.
        if (need->level > kCalmer) {
            Finish();
        }
    }

    Ref<MomStress> need;
    Ref<SceneObject> phone;  ///< Forgotten once she has held something.
};

REGISTER_COMPONENT(Day44Tutorial);

}  // namespace qh
