/*
 * Shows a notice in a running game and checks it by the colours of a screenshot and by the text of
 * its labels. The first test needs graphics, as it reads pixels back from a saved picture; the
 * second replaces the translator and looks at the labels alone.
 */
#include <gmock/gmock.h>

#include "desktop/services/Notice.h"
#include "engine/render/Image.h"
#include "engine/store/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "support/TestRun.h"

namespace qh {
namespace {

/// The red of the pixel at a point of the screen, in a picture of the next frame.
int RedAt(TestRun& run, Vec2 point) {
    const std::string path = run.GetSettings().dataFolder + "/shot.png";
    run.Screenshot(path);
    const Pixels shot = Image(path, *ReadFile(path)).Decode();
    // Screen points count upwards from the bottom and picture rows downwards from the top: in a
    // picture 360 high, y = 100 lies in row 260.
    const auto row = static_cast<size_t>(static_cast<float>(shot.height) - point.y);
    return shot.bytes.at((row * shot.width + static_cast<size_t>(point.x)) * Pixels::kChannels);
}

TEST(Notice, IsSeenAcrossSceneLoadsUntilItIsTapped) {
    TestRun run(SimulationSettings{.width = 640, .height = 360, .graphics = true});
    ShowNotice({"noticeLinkFailed", "This link cannot be opened here:\n%%", "https://example.org/"});
    World::Current().UnloadScene();
    run.Step();
    const Vec2 button = run.Get<Rect>("Dismiss")->WorldPosition();
    const Vec2 blueOfButton = button + Vec2(35, 0);
    // The same distance from the other edge of the screen: a button point at y = 60 gives a card
    // point at y = 300.
    const Vec2 creamOfCard = {blueOfButton.x, 360 - blueOfButton.y};
    EXPECT_LT(RedAt(run, blueOfButton), 200);
    EXPECT_GT(RedAt(run, creamOfCard), 240);

    run.Tap(button);
    // The same pixel was above 240 while the card was up, so a low red means that the card is
    // gone.
    EXPECT_LT(RedAt(run, creamOfCard), 200);
}

TEST(Notice, SpeaksThePlayersLanguage) {
    TestRun run;
    // The button's caption goes through the translator too, under the key "understood", so one
    // function has to answer for both labels.
    SetNoticeTranslator([](const PlayerNotice& notice) {
        return notice.key == "understood" ? "Понятно" : "Ссылка: " + notice.filling;
    });
    ShowNotice({"noticeLinkFailed", "This link cannot be opened here:\n%%", "https://example.org/"});
    EXPECT_EQ(run.Get<Label>("Message")->text, "Ссылка: https://example.org/");
    EXPECT_EQ(run.Get<Label>("Caption")->text, "Понятно");
}

}  // namespace
}  // namespace qh
