// The moves that have no purpose, and what the window and the ad network may do at any moment.
#include <fmt/core.h>

#include "desktop/Launch.h"
#include "desktop/simulation/SimulatedPlatform.h"
#include "desktop/simulation/Simulation.h"
#include "engine/data/Scenes.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/store/SavedValues.h"
#include "playtest/monkey/Monkey.h"

namespace qh::playtest {
namespace {

constexpr float kLongestFlail = 3;     ///< Seconds.
constexpr float kLongestPause = 0.5F;  ///< Seconds between two presses.
constexpr int kMostPresses = 4;
constexpr int kMostStalledFrames = 6;
constexpr int kMostRedraws = 3;

// Probabilities.
constexpr float kPressesTwoAtOnce = 0.3F;
constexpr float kAdsFail = 0.3F;
constexpr float kReallyQuits = 0.15F;

constexpr std::array kSizes{PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2520, 1080}, PixelSize{640, 360}};
/// No one could play on these, but a window passes through them while it is dragged.
constexpr std::array kAbsurdSizes{PixelSize{1, 1}, PixelSize{64, 2000}, PixelSize{4000, 64}};

constexpr int kSecondFinger = 21;

StoredEntries StoredNow() {
    return RunLocal<SavedValues>().Entries();
}

}  // namespace

void Monkey::RunAntic() {
    // Repeated entries are weights: Flail fills four of the eleven places and PressButtons two, so
    // random touching is drawn more often than the rarer upsets.
    constexpr std::array kAntics{
        &Monkey::Flail,        &Monkey::Flail,        &Monkey::Flail,    &Monkey::Flail,
        &Monkey::PressButtons, &Monkey::PressButtons, &Monkey::Stall,    &Monkey::LoseFocus,
        &Monkey::Resize,       &Monkey::UpsetAds,     &Monkey::Relaunch,
    };
    (this->*dice.AnyOf(kAntics))();
}

void Monkey::Flail() {
    pilot.Tell("flail");
    for (float left = dice.Range(0.0F, kLongestFlail); left > 0; left -= pilot.FrameSeconds()) {
        flailing.Touch(pilot.FrameSeconds());
        pilot.Frame();
    }
}

void Monkey::PressButtons() {
    pilot.Tell("press buttons");
    // The countdown includes zero, so a draw of 0 still makes one round and a draw of 3 makes
    // four.
    for (int presses = dice.Range(0, kMostPresses); presses >= 0; --presses) {
        const std::optional<Vec2> first = flailing.AnyButton();
        const std::optional<Vec2> second = dice.Chance(kPressesTwoAtOnce) ? flailing.AnyButton() : std::nullopt;
        // The second finger goes down before the tap and comes up after it, so the tap lands while
        // another button is held. Either search may find no button, which is why each finger is
        // checked on its own.
        if (second) {
            Simulation::Press(*second, kSecondFinger);
        }
        if (first) {
            pilot.Tap(*first);
        }
        if (second) {
            Simulation::Release(*second, kSecondFinger);
        }
        pilot.Wait(dice.Range(0.0F, kLongestPause));
    }
}

void Monkey::Stall() {
    pilot.Tell("stall");
    for (int frames = dice.Range(0, kMostStalledFrames); frames >= 0; --frames) {
        flailing.Touch(Time::kLongestFrame);
        // Steps the run directly instead of calling pilot.Frame(), because the length of the frame
        // is drawn here: anything up to twice Time::kLongestFrame, so some frames exceed that
        // limit.
        pilot.Run().Step(1, dice.Range(0.0F, 2 * Time::kLongestFrame));
    }
}

void Monkey::LoseFocus() {
    // Flailing first means that the focus may go in the middle of touches. Forget() follows the
    // loss, so that the next flailing does not carry on from before it.
    Flail();
    pilot.Tell("lose the focus");
    Input::Feed(InputEvent::FocusLost());
    flailing.Forget();
    Engine& engine = pilot.Run().GetEngine();
    engine.SetPaused(true);
    // A window in the background is still redrawn, in frames of no length.
    pilot.Run().Step(dice.Range(0, kMostRedraws), 0);
    // The pause must end here, or the moves that follow would play against a paused engine.
    engine.SetPaused(false);
}

void Monkey::Resize() {
    if (pilot.Run().GetSettings().graphics) {
        return;
    }
    // The order matters: the absurd size comes first and a usable one last, so the window is left
    // playable. Each size gets a touch and a frame of its own.
    for (const PixelSize size : {dice.AnyOf(kAbsurdSizes), dice.AnyOf(kSizes)}) {
        pilot.Tell(fmt::format("resize to {}x{}", size.width, size.height));
        pilot.Run().GetPlatform().Resize(size.width, size.height);
        flailing.Touch(pilot.FrameSeconds());
        pilot.Frame();
    }
}

void Monkey::UpsetAds() {
    LocalAdNetwork::Failures& failures = pilot.Run().GetPlatform().GetAdNetwork().failures;
    // The reference reaches into the ad network itself, so the draw takes effect there and stays
    // until the next one. The three flags are drawn separately; with a chance of 0.3 each, about a
    // third of the draws (0.7 cubed, 0.34) clear them all.
    failures = {.start = dice.Chance(kAdsFail), .load = dice.Chance(kAdsFail), .display = dice.Chance(kAdsFail)};
    pilot.Tell(
        fmt::format("ads fail to start: {}, load: {}, show: {}", failures.start, failures.load, failures.display));
}

void Monkey::Relaunch() {
    if (!dice.Chance(kReallyQuits)) {
        return;
    }
    pilot.BeginAction("close the window and launch again");
    // The snapshot has to be taken before Restart(), since it stands for what the running game
    // held; the same read afterwards shows what came back.
    const StoredEntries before = StoredNow();
    pilot.Run().Restart();
    if (StoredNow() != before) {
        pilot.Fail("the save is not what the game held");
    }
    // Touches from before the restart mean nothing to the new run, so both the pilot's thumbs and
    // the flailing start afresh. Ad failures are drawn again before the first scene loads.
    pilot.thumbs = {};
    flailing.Forget();
    UpsetAds();
    Scenes::Current().Load(0);
}

}  // namespace qh::playtest
