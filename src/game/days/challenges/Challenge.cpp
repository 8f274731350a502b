/*
 * Adds points to the challenge score when an event reports a finished thing. The Job of a scoring
 * challenge empties its list of counted things, starts listening and then waits without end, so it
 * has to be stopped from outside. From then on the handlers pass each reported thing to ScoreOnce,
 * which updates the ChallengeController. The base class's Job merely lets one frame pass.
 */
#include "game/days/challenges/Challenge.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/days/challenges/ChallengeController.h"
#include "game/household/baby/DiaperUsed.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/TrashBin.h"

namespace qh {
namespace {

constexpr int kBottleScore = 100;

template <class T>
void ScoreOnce(Ref<T> thing, int points, std::vector<Ref<T>>& counted) {
    // Compares references, so a second event for the same object adds nothing, while another
    // object of the same kind scores. A null thing is ignored.
    if (thing && std::ranges::find(counted, thing) == counted.end()) {
        counted.push_back(thing);
        ChallengeController& controller = ChallengeController::Instance();
        controller.SetScore(controller.Score() + points);
    }
}

Routine Forever() {
    return Until([] { return false; });
}

}  // namespace

REGISTER_COMPONENT(Challenge);
REGISTER_COMPONENT(BottlesChalenge);
REGISTER_COMPONENT(DiapersChallenge);
REGISTER_COMPONENT(ChallengeBin);

void Challenge::Describe(Description<Challenge>& challenge) {
    challenge.Field("toInstantiate", &Challenge::toInstantiate);
}

Routine Challenge::Job() {
    co_await NextFrame();
}

void BottlesChalenge::Destroyed() {
    EventManager::Instance().DetachListener({this, &BottlesChalenge::OnBottleReady}, Events::kBottleReady, false);
}

Routine BottlesChalenge::Job() {
    // Each run starts with an empty list, so a thing scored in an earlier run may score again.
    counted.clear();
    Listen(Events::kBottleReady, this, &BottlesChalenge::OnBottleReady);
    co_await Forever();
}

void BottlesChalenge::OnBottleReady(std::string_view /*name*/, const EventData& data) {
    ScoreOnce(data.As<BabyBottle>(), kBottleScore, counted);
}

void DiapersChallenge::Destroyed() {
    EventManager::Instance().DetachListener({this, &DiapersChallenge::OnBinned}, Events::kPampersInTrashbin, false);
}

Routine DiapersChallenge::Job() {
    counted.clear();
    Listen(Events::kPampersInTrashbin, this, &DiapersChallenge::OnBinned);
    co_await Forever();
}

void DiapersChallenge::OnBinned(std::string_view /*name*/, const EventData& data) {
    const Ref<TrashBin> bin = data.second.As<TrashBin>();
    // The event carries a pair, the nappy first and the bin second. A bin without a ChallengeBin
    // gives nothing, and each bin may be worth a different number of points.
    if (const Ref<ChallengeBin> points = bin ? bin->Get<ChallengeBin>() : nullptr) {
        ScoreOnce(data.first.As<DiaperUsed>(), points->score, counted);
    }
}

void ChallengeBin::Describe(Description<ChallengeBin>& bin) {
    bin.Field("score", &ChallengeBin::score);
}

}  // namespace qh
