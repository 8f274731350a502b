/*
 * Reads and writes one stored integer, and puts it in a label once, when the component is created.
 */
#include "game/interface/hud/legacy/HighScore.h"

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"

namespace qh {
namespace {

constexpr std::string_view kScoreKey = "HighScore";

}  // namespace

REGISTER_COMPONENT(HighScore);

void HighScore::Describe(Description<HighScore>& highScore) {
    highScore.Field("text", &HighScore::text);
}

int HighScore::Score() {
    return Store::GetInt(kScoreKey);
}

void HighScore::SetScore(int score) {
    // Written as given: 80 after 100 leaves 80, so keeping the best is up to the caller.
    Store::SetInt(kScoreKey, score);
}

void HighScore::Created() {
    text->text = fmt::format("High score: {0}", Score());
}

}  // namespace qh
