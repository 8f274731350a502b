/*
 * Checks the desktop layer: parsing a window size, choosing the data folder, translating SDL
 * events into engine input, and the analytics journal. The input tests share one scaled display,
 * on which a window unit is two pixels. The journal test writes real files into a temporary
 * folder.
 */
#include <filesystem>

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "desktop/Launch.h"
#include "desktop/services/AnalyticsJournal.h"
#include "desktop/simulation/TemporaryFolder.h"
#include "desktop/window/InputTranslation.h"
#include "engine/store/Files.h"

namespace qh {
namespace {

std::optional<InputEvent> OnScaledDisplay(const SDL_Event& event) {
    return TranslateInput(event, {800, 600}, {1600, 1200});
}

TEST(Launch, ReadsSizes) {
    EXPECT_EQ(ParseSize("1920x1080"), (PixelSize{1920, 1080}));
    // Covers missing parts, a third part, zero, a negative number, and a width too large for 32
    // bits.
    for (const char* text : {"", "1920", "x1080", "1920x", "1920x1080x2", "0x0", "-800x600", "99999999999x600"}) {
        EXPECT_FALSE(ParseSize(text)) << text;
    }
}

TEST(Launch, SavesInTheUsersDataFolder) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultDataFolder(), "/data/quillhaven");
    // A relative XDG_DATA_HOME is to be ignored in favour of the default below HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DefaultDataFolder(), "/home/ann/.local/share/quillhaven");
}

TEST(InputTranslation, MouseAndFingersArriveInPixelsFromTheLowerLeft) {
    const auto click =
        OnScaledDisplay({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 150}});
    EXPECT_EQ(click->kind, InputEvent::Kind::FingerDown);
    EXPECT_EQ(click->finger, kMouseFinger);
    // Doubling (200, 150) gives (400, 300) from the top, and 1200 - 300 = 900 from the bottom.
    EXPECT_EQ(click->value, Vec2(400, 900));
    EXPECT_FALSE(OnScaledDisplay({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}));

    const auto lift =
        OnScaledDisplay({.tfinger = {.type = SDL_FINGERUP, .fingerId = kMouseFinger, .x = 0.25F, .y = 0.25F}});
    EXPECT_EQ(lift->kind, InputEvent::Kind::FingerUp);
    // A touch whose SDL id happens to equal the mouse's must still count as a different finger.
    EXPECT_NE(lift->finger, kMouseFinger);
    EXPECT_EQ(lift->value, click->value);
}

TEST(InputTranslation, KeysGoByPlaceAndDoNotRepeat) {
    // Scancodes name places on the keyboard, whatever its layout. SDL numbers 0 after 9, so a
    // plain offset from the zero key would get the digits wrong.
    const std::map<SDL_Scancode, Key> keys{{SDL_SCANCODE_W, Key::W},
                                           {SDL_SCANCODE_9, Key::Digit9},
                                           {SDL_SCANCODE_0, Key::Digit0},
                                           {SDL_SCANCODE_UP, Key::UpArrow}};
    for (const auto& [code, key] : keys) {
        EXPECT_EQ(OnScaledDisplay({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}})->key, key);
        // A held key sends repeated presses, which must yield no event.
        EXPECT_FALSE(OnScaledDisplay({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.scancode = code}}}));
    }
}

TEST(InputTranslation, LeavingTheWindowLetsGoOfEverything) {
    // Key and finger releases may go elsewhere once the window is left, so both changes must be
    // reported as lost focus.
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        const auto event = OnScaledDisplay({.window = {.type = SDL_WINDOWEVENT, .event = change}});
        ASSERT_TRUE(event);
        EXPECT_EQ(event->kind, InputEvent::Kind::FocusLost);
    }
}

TEST(AnalyticsJournal, WritesJsonLinesAndStaysSmall) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/analytics.jsonl";
    const AnalyticsJournal journal(folder.Path());
    journal.Append({"social", "Rate", 1.5F, {{"stars", 4}}});
    // The whole line is compared, including the order of the keys and the closing line break.
    EXPECT_EQ(ReadFile(path), R"({"service":"social","event":"Rate","value":1.5,"parameters":{"stars":4}})"
                              "\n");

    // Appends about 4 million bytes, so the file stays under the limit only if the journal doesn't
    // keep everything in it.
    for (int i = 0; i < 40; ++i) {
        journal.Append({"social", std::string(100'000, 'x'), 0, {}});
    }
    EXPECT_LT(std::filesystem::file_size(path), 1'200'000);
}

}  // namespace
}  // namespace qh
