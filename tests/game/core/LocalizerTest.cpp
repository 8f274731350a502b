/*
 * Checks which language files are read, what a missing key gives and which callbacks a language
 * sets off. The fixture runs on a small content folder of its own, while the last test uses the
 * default content. The language is static state of Localizer, so tests that depend on a certain
 * one call Initialize first.
 */
#include <gmock/gmock.h>

#include "engine/services/PlayerNotice.h"
#include "game/core/localization/KeysCatcher.h"
#include "game/core/localization/Localizer.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::StartsWith;

/// Two English files, then a Russian one.
class Languages : public testing::Test {
protected:
    TestRun run{TestRun::ShippedContent() + "/../tests/game/core/content"};
};

TEST_F(Languages, AnUnknownLanguageReadsEveryEnglishFile) {
    // No file has this language, so English takes its place.
    Localizer::Initialize("Klingon");
    EXPECT_EQ(Localizer::Language(), "English");
    EXPECT_EQ(Localizer::GetString("day", ""), "Second");
    EXPECT_EQ(Localizer::GetString("lines", ""), "one\ntwo");
    // The third argument fills the gap in the text, so "7" gives "Day 7".
    EXPECT_EQ(Localizer::GetString("level", "", "7"), "Day 7");
}

TEST_F(Languages, AMissingKeyGivesItsDefaultAndIsRecordedOnce) {
    EXPECT_EQ(Localizer::GetString("no tab", "first"), "first");
    // Each call gets back its own default; the first one is not remembered as the answer.
    EXPECT_EQ(Localizer::GetString("no tab", "second"), "second");
    // The record keeps the key, a tab and the default of the first call; the second call adds no
    // line.
    EXPECT_EQ(KeysCatcher::Instance().text, "no tab\tfirst\n\r");
}

TEST_F(Languages, TheSwitchSkipsFurtherFilesOfTheSameLanguage) {
    Localizer::Initialize("English");
    // The next file is English too, so it is passed over in favour of the Russian one.
    EXPECT_EQ(Localizer::NextLanguage(), "Russian");
    Localizer::Initialize("Russian");
    // After the last file the switch wraps round to the first.
    EXPECT_EQ(Localizer::NextLanguage(), "English");
}

TEST_F(Languages, DefaultCallbacksRunOnlyWithoutAMatch) {
    Localizer::Initialize("Russian");
    // Each entry hides the child named like its language, so the children still active show which
    // callbacks did not run.
    run.Load(R"(
        - children: [{name: Any}, {name: Russian}, {name: English}, {name: Default}]
          components:
            LocalizeEvent:
              events:
                - {language: Default, onLocalize: [{target: Default, call: SceneObject.SetActive, with: false}]}
                - {language: Any, onLocalize: [{target: Any, call: SceneObject.SetActive, with: false}]}
                - {language: English, onLocalize: [{target: English, call: SceneObject.SetActive, with: false}]}
                - {language: Russian, onLocalize: [{target: Russian, call: SceneObject.SetActive, with: false}]})");
    run.Step();
    EXPECT_FALSE(run.Object("Any").IsActive() || run.Object("Russian").IsActive());
    // Russian has an entry of its own, so Default stays unused. The entry for Any does not depend
    // on a match.
    EXPECT_TRUE(run.Object("English").IsActive() && run.Object("Default").IsActive());
}

TEST(Notices, SpeakTheLanguageThatTheGameReads) {
    const TestRun run;
    // The parts are the key, the English words and the text that replaces %%.
    const PlayerNotice full{"noticeSaveFailed", "Your progress cannot be saved: %%", "disk is full"};
    EXPECT_THAT(NoticeWords(full), StartsWith("Your progress cannot be saved: disk is full"));
    // The notice was made before the switch, so its words must be looked up when they are asked
    // for.
    Localizer::Initialize("Russian");
    EXPECT_THAT(NoticeWords(full), StartsWith("Не удаётся сохранить прогресс: disk is full\n"));
}

}  // namespace
}  // namespace qh
