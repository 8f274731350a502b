/*
 * Closes her eyelids when her energy runs out, and charges the lost time once they are shut.
 * `Frame` starts the blink, advances its timer, eases the lids and calls `Recover` once per
 * pass-out. `blinking` and `open` steer the lids, while `fine` marks a penalty still to be paid.
 * Each started task resets the lids and looks up the energy need again.
 */
#include "game/household/needs/Blinker.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "game/core/events/EventManager.h"
#include "game/household/characters/Dog.h"
#include "game/household/characters/Guest.h"
#include "game/household/characters/Husband.h"
#include "game/household/characters/Husband1.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/needs/Fines.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomPep.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {
namespace {

constexpr float kLidRate = 5;       ///< Per second.
// The lids cover a share of the remaining way per frame and only approach the end, so near counts
// as shut.
constexpr float kShutWithin = 5;    ///< Canvas units.
constexpr float kSecondsLost = 20;  ///< By everybody who waits for her.
constexpr float kEnergyAfterNap = 0.6F;

template <class T>
void SetCharacterBack() {
    // A character who is not in the scene is skipped.
    if (const Ref<T> character = FindFirst<T>()) {
        character->Fine(kSecondsLost);
    }
}

}  // namespace

REGISTER_COMPONENT(Blinker);

void Blinker::Describe(Description<Blinker>& blinker) {
    blinker.Field("upperLid", &Blinker::upperLid)
        .Field("lowerLid", &Blinker::lowerLid)
        .Field("openPos", &Blinker::openPos)
        .Field("closePos", &Blinker::closePos)
        .Field("t1", &Blinker::t1)
        .Field("t2", &Blinker::t2);
}

void Blinker::Created() {
    Listen(Events::kTaskStarted, this, &Blinker::OnTaskStarted);
}

void Blinker::FirstFrame() {
    OpenAtOnce();
}

void Blinker::Frame() {
    // No pass-out can start until a task has started and its energy need was found.
    if (pep && !blinking && pep->level <= 0) {
        fine = true;
        blinking = true;
    }
    if (blinking) {
        Blink();
    }
    // Uses real time, as the blink timer does. With a frame of 0.02 seconds, a tenth of the
    // remaining way is covered.
    MoveLids(Lerp(currPos, blinking && !open ? closePos : openPos, kLidRate * Time::RealDelta()));

    // Lids that open again before they were quite shut still end the pass-out, or she would never wake up.
    const bool shut = !open && glm::distance(currPos, closePos) <= kShutWithin;
    if (fine && (shut || !blinking)) {
        Recover();
    }
}

void Blinker::OnTaskStarted() {
    OpenAtOnce();
    pep = FindFirst<MomPep>();
}

void Blinker::OpenAtOnce() {
    timer = t1;
    MoveLids(openPos);
}

void Blinker::Blink() {
    timer -= Time::RealDelta();
    if (timer <= 0) {
        // Reads `open` before it flips: lids about to shut get `t1`, lids about to open get `t2`.
        timer = open ? t1 : t2;
        open = !open;
        // Opening ends the blink, and the timer then rests until the next one.
        blinking = !open;
        Log::Info("{}", open);
    }
}

void Blinker::MoveLids(Vec2 position) {
    currPos = position;
    upperLid->SetPosition(position);
    // The lower lid mirrors the upper one, so a single position describes both.
    lowerLid->SetPosition(-position);
}

void Blinker::Recover() {
    Log::Info("Fine {}", glm::distance(currPos, closePos));
    // Clearing this makes the penalty fall once, and the restored energy keeps the next frame from
    // starting another pass-out.
    fine = false;
    pep->level = kEnergyAfterNap;

    SetCharacterBack<Dog>();
    SetCharacterBack<Husband>();
    SetCharacterBack<Husband1>();
    SetCharacterBack<Guest>();
    const TaskManager& tasks = TaskManager::Instance();
    // The day's clock loses the same 20 seconds as the characters, if the need is present.
    if (const auto mood = tasks.GetNeed<BabyMood>()) {
        mood->AddSeconds(-kSecondsLost);
    }
    SetBack(tasks.GetNeed<NeedForPee>());
    SetBack(tasks.GetNeed<MomStress>());
    SetBack(tasks.GetNeed<MomHungry>());
    SetBack(tasks.GetNeed<NeedForHygien>());
}

}  // namespace qh
