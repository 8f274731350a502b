/*
 * Keeps the score and the countdown of a running challenge. Init clears the score, draws one
 * challenge at random, copies the objects it asks for and then starts its routine, while Frame
 * runs the clock down.
 */
#include "game/days/challenges/ChallengeController.h"

#include <fmt/format.h>

#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/days/challenges/Challenge.h"

namespace qh {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

/// "05:00", or "1:02:05" from an hour on.
std::string ClockText(int seconds) {
    // For 3725 seconds, minutes is 62 and hours is 1, so text becomes "02:05" and the hour goes in
    // front of it.
    const int minutes = seconds / kSecondsPerMinute;
    const int hours = minutes / kMinutesPerHour;
    const std::string text = fmt::format("{:02}:{:02}", minutes % kMinutesPerHour, seconds % kSecondsPerMinute);
    return hours > 0 ? fmt::format("{}:{}", hours, text) : text;
}

}  // namespace

REGISTER_COMPONENT(ChallengeController);

void ChallengeController::Describe(Description<ChallengeController>& controller) {
    controller.Field("challenges", &ChallengeController::challenges)
        .Field("lblScore", &ChallengeController::lblScore)
        .Field("lblTime", &ChallengeController::lblTime)
        .Field("timer", &ChallengeController::timer)
        .Method("Exit", &ChallengeController::Exit);
}

void ChallengeController::Init() {
    MonoSingleton::Init();
    SetScore(0);
    // The list must hold at least one challenge, because at() throws on an empty one whatever
    // index is drawn.
    Challenge& drawn = *challenges.at(Random::Range(0, static_cast<int>(challenges.size())));
    for (const Ref<SceneObject>& original : drawn.toInstantiate) {
        Copy(*original);
    }
    StartRoutine(drawn.Job());
}

void ChallengeController::Frame() {
    timer -= Time::Delta();
    // Only the shown value stops at zero; timer itself goes on below it.
    const int seconds = static_cast<int>(std::lround(std::max(timer, 0.0F)));
    // The text is rebuilt only when the whole second changes. Starting from -1, which seconds
    // cannot be, makes the first frame write it.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        lblTime->text = ClockText(seconds);
    }
}

void ChallengeController::SetScore(int value) {
    score = value;
    lblScore->text = std::to_string(score);
}

void ChallengeController::Exit() const {
    Scenes::Current().Load("Main");
}

}  // namespace qh
