/*
 * Checks the shipped content in two stages, first the files and then what the player gets to read.
 * The second stage goes through the tour and the days once per language, each visit in a
 * Simulation of its own, so that a failed one does not spoil the next. Everything that is wrong
 * gathers in one Findings, whose counts are printed and decide the result.
 */
#include <fmt/format.h>

#include "desktop/simulation/Simulation.h"
#include "engine/scene/Log.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Report.h"
#include "playtest/content/DayList.h"
#include "playtest/content/Files.h"
#include "playtest/content/Proofreader.h"
#include "playtest/play/DayPlay.h"
#include "playtest/play/OpenHouse.h"
#include "playtest/skills/Buttons.h"
#include "playtest/tour/Tour.h"

namespace qh::playtest {
namespace {

/// Canvases are matched by height, so what holds on these two holds on every shape between them.
constexpr PixelSize kNarrowest{1024, 768};
constexpr PixelSize kWidest{2520, 1080};
constexpr float kQuickFps = 30;

void NoteFaults(Simulation& run, std::string_view during, Findings& findings) {
    // Quits first, so that faults raised while closing are counted as well.
    run.GetEngine().Quit();
    // Only the number of faults is known here, so each is entered by its number: three faults make
    // three entries.
    for (int fault = 1; fault <= Log::FaultCount(); ++fault) {
        findings.errors.Add("engine error {} during {}", fault, during);
    }
}

/// What there is to read.
struct Shipped {
    std::vector<Language> languages;
    int days = 0;
};

Shipped CheckFiles(const Options& options, Findings& findings) {
    Simulation run(options.Settings());
    CheckAssets(findings);
    CheckLoneTemplates(findings);
    std::vector<Language> languages = Language::LoadAll(findings);
    CheckScenes(run, findings, [&] {
        for (const Language& language : languages) {
            language.CheckObjects(findings);
        }
    });
    for (const Language& language : languages) {
        // Compares in both directions, and each language with itself too: 3 languages make 9
        // comparisons.
        for (const Language& other : languages) {
            language.CompareWith(other, findings);
        }
    }
    const int days = CheckDayList(findings);
    // Without this, the loops over languages and days would have nothing to do and the command
    // would pass.
    if (days == 0 || languages.empty()) {
        findings.errors.Add("the content has no days or no languages");
    }
    NoteFaults(run, "loading", findings);
    return {std::move(languages), days};
}

void Proofread(const Options& options, const Language& language, std::string_view name, Findings& findings,
               const std::function<void(Pilot&)>& visit) {
    Simulation run(options.Settings());
    Pilot pilot(run, options.manner);
    const std::string chapter = fmt::format("{}-{}-{}", language.name, options.size.width, name);
    {
        // Lives in a block of its own, so that it is gone before NoteFaults closes the engine.
        const Proofreader proofreader(pilot, language, findings);
        if (!Visit(pilot, chapter, visit)) {
            findings.errors.Add("{} could not be read to its end", chapter);
        }
    }
    NoteFaults(run, chapter, findings);
}

void ShowDay(Pilot& pilot, int day) {
    ArriveBefore(pilot, day);
    OpenStartPanel(pilot);
    // Not every start panel need have this button, so a missing one is passed over.
    if (FindButton("BtnBoosterInfo")) {
        Press(pilot, "BtnBoosterInfo");
        SettledShot(pilot, "booster explained");
    }
    StartDay(pilot);
    // A lost day has still been shown to its end. Only a stuck one leaves text unread.
    if (const DayOutcome outcome = PlayDay(pilot); outcome.result == DayOutcome::Result::Stuck) {
        pilot.Fail(outcome.trouble);
    }
}

}  // namespace

bool RunContent(const Options& options) {
    Findings findings;
    const Shipped shipped = CheckFiles(options, findings);
    const std::vector<Language>& languages = shipped.languages;
    // Any error in the files skips the whole second stage, and the command then fails on that
    // error.
    const bool isPlayable = findings.errors.Count() == 0;

    Options reader = options;
    reader.fps = kQuickFps;
    for (size_t i = 0; isPlayable && i < languages.size(); ++i) {
        reader.language = languages[i].name;
        for (const PixelSize size : {kWidest, kNarrowest}) {
            reader.size = size;
            for (const Stop& stop : TourStops()) {
                Proofread(reader, languages[i], stop.name, findings, stop.visit);
            }
        }
        // The size is still the last one of the loop above, so the days are played on the
        // narrowest canvas only. Turning the two sizes round would change that.
        for (int day = 1; day <= shipped.days; ++day) {
            const auto visit = [day](Pilot& pilot) { ShowDay(pilot, day); };
            Proofread(reader, languages[i], fmt::format("day-{:02}", day), findings, visit);
        }
    }

    PrintLine({
        {"errors", findings.errors.Count()},
        {"missingKeys", findings.missingKeys.Count()},
        {"clipped", findings.clipped.Count()},
    });
    return findings.errors.Count() + findings.missingKeys.Count() + findings.clipped.Count() == 0;
}

}  // namespace qh::playtest
