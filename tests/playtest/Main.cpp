/*
 * Reads the command line, runs the one command it names and turns the outcome into the exit code.
 * Main owns the options and the result, and hands both by reference to the functions that add the
 * flags and commands. CLI11 calls the chosen command's callback once the whole line has been read
 * and checked, so the options are complete by then, wherever the flags stood. The callback stores
 * its outcome in the shared result, which Main reads last.
 */
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/data/Text.h"
#include "playtest/commands/Commands.h"

namespace qh::playtest {
namespace {

// Both limits are themselves allowed.
constexpr float kLowestFps = 5;
constexpr float kHighestFps = 1000;

int ParseDay(std::string_view text) {
    int day = 0;
    // The number has to fill the whole text, so 7x is refused. An empty text or a number too large
    // for an int leaves the day at 0, and the second condition refuses that.
    if (std::from_chars(text.begin(), text.end(), day).ptr != text.end() || day < 1) {
        throw CLI::ValidationError("day", "expected a day or a range of days, such as 7 or 1-50");
    }
    return day;
}

/// Takes a language of the content in any case. A misspelt one would play in English and report nothing.
std::string CheckLanguage(std::string& text) {
    const std::vector<std::string> languages = ShippedLanguages();
    const auto same = [&text](const std::string& name) {
        return CLI::detail::to_lower(name) == CLI::detail::to_lower(text);
    };
    const auto known = std::ranges::find_if(languages, same);
    if (known == languages.end()) {
        return fmt::format("{} is not a language of the content, which has {}", text, fmt::join(languages, ", "));
    }
    // Replaces what was typed with the spelling of the content, so ENGLISH goes on as English. The
    // returned text is for CLI11, which reports it as the error.
    text = *known;
    return "";
}

// Binds each flag to a field, which keeps its value from Options when the flag is not given. The
// defaults in parentheses are plain help text, so whoever changes one in Options has to change it
// here too.
void AddFlags(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const std::optional<PixelSize> size = ParseSize(text);
        if (!size) {
            throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 1280x720");
        }
        options.size = *size;
    };
    app.add_option("--seed", options.seed, "Of all that is random (1)")->type_name("S");
    app.add_option("--fps", options.fps, "Frames per second (60)")->check(CLI::Range(kLowestFps, kHighestFps));
    // Goes through a function, as the text has to be parsed into two numbers before it can be
    // stored.
    app.add_option_function<std::string>("--size", setSize, "Of the screen (1280x720)")->type_name("WxH");
    app.add_option("--language", options.language, "Of the device (English)")
        ->transform(CLI::Validator(CheckLanguage, ""))
        ->type_name("L");
    app.add_option("--data-dir", options.dataFolder, "For the save and the logs (a temporary one)")->type_name("DIR");
    app.add_option("--shots", options.manner.shotFolder, "Draw each step and panel into this folder")->type_name("DIR");
    app.add_option("--quality", options.manner.quality, "Level of the pictures (0)")->check(CLI::Range(0, 1));
    // The recording goes into the data folder, which is a temporary one unless it is named. CLI11
    // looks the needed option up at this call, so --data-dir has to be added before.
    app.add_flag("--sound", options.recordsSound, "Mix the sound into recording.wav in the data folder")
        ->needs("--data-dir");
    app.add_option("--dawdle", options.manner.dawdle, "Seconds to stand still before every action")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--idle", options.idle, "Start the day, close its panels and touch nothing else");
    app.add_flag("--verbose", options.manner.verbose, "Tell every action on the standard error");
}

void AddDay(CLI::App& app, const Options& options, bool& succeeded) {
    CLI::App* command = app.add_subcommand("day", "Start each day from the open house and play it");
    const CLI::Option* days = command->add_option("days", "N, or N-M")->required();
    // The option is captured as a pointer, because the app owns it. The options and the result are
    // references to locals of Main, which outlive the parsing.
    command->callback([days, &options, &succeeded] {
        const auto text = days->as<std::string>();
        const auto [firstText, lastText] = SplitAt(text, '-');
        const int first = ParseDay(firstText);
        // Without a dash the first part is the whole text, so 7 gives 7 to 7 and 3-5 gives 3 to 5.
        // A dash with nothing after it is refused by ParseDay.
        const int last = firstText == text ? first : ParseDay(lastText);
        if (last < first) {
            throw CLI::ValidationError("day", "the range runs backwards");
        }
        succeeded = RunDays(options, first, last);
    });
}

void AddCampaign(CLI::App& app, const Options& options, bool& succeeded) {
    CLI::App* command = app.add_subcommand("campaign", "Play from the first launch on");
    const CLI::Option* days = command->add_option("--days", "How many")->required()->check(CLI::PositiveNumber);
    command->callback([days, &options, &succeeded] { succeeded = RunCampaign(options, days->as<int>()); });
}

void AddMonkey(CLI::App& app, const Options& options, bool& succeeded) {
    CLI::App* command = app.add_subcommand("monkey", "Play at random, and show that she is not stuck");
    const CLI::Option* minutes =
        command->add_option("--minutes", "Of game time")->required()->check(CLI::PositiveNumber);
    // Read as a double, so that part of a minute can be asked for.
    command->callback([minutes, &options, &succeeded] { succeeded = RunMonkey(options, minutes->as<double>()); });
}

void AddBench(CLI::App& app, const Options& options, bool& succeeded) {
    CLI::App* command = app.add_subcommand("bench", "Measure the speed and the memory of the busiest day");
    CLI::Option* brief = command->add_flag("--brief")->description("Take too few samples to trust the figures");
    // The two flags exclude each other, so the choice below never has to drop one of them
    // silently.
    const CLI::Option* counts =
        command->add_flag("--counts")
            ->description("Count only allocations, draw calls and triangles, and fail beyond their limits")
            ->excludes(brief);
    command->callback([brief, counts, &options, &succeeded] {
        succeeded = counts->count() > 0 ? RunBenchCounts(options) : RunBench(options, brief->count() > 0);
    });
}

void AddContent(CLI::App& app, const Options& options, bool& succeeded) {
    app.add_subcommand("content", "Load every file, and check the texts of every language")
        ->callback([&options, &succeeded] { succeeded = RunContent(options); });
}

void AddTour(CLI::App& app, const Options& options, bool& succeeded) {
    CLI::App* command = app.add_subcommand("tour", "See every room, figure, held item and panel");
    const CLI::Option* stop = command->add_option("stop", "Only the stops whose names contain this");
    command->callback([stop, &options, &succeeded] { succeeded = RunTour(options, stop->as<std::string>()); });
}

int Main(int argumentCount, char** arguments) {
    Options options;
    // Starts as a failure, so only a command that reports success can lead to a successful exit.
    bool succeeded = false;
    CLI::App app("Plays Quillhaven by touch, without a window, and reports in JSON lines.", "playtest");
    // Exactly one command is required. Subcommands inherit the fallthrough when they are added, so
    // it must be set before the calls below; it is what lets a general flag follow the command, as
    // in day 7 --fps 30.
    app.require_subcommand(1)->fallthrough();
    AddFlags(app, options);
    AddDay(app, options, succeeded);
    AddCampaign(app, options, succeeded);
    AddMonkey(app, options, succeeded);
    AddBench(app, options, succeeded);
    AddContent(app, options, succeeded);
    AddTour(app, options, succeeded);
    // Returns from here on a parsing error, and also after printing the help, so the line below is
    // reached only when a command has run.
    CLI11_PARSE(app, argumentCount, arguments);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace qh::playtest

int main(int argc, char** argv) {
    // Errors in the command line are dealt with in Main, so what arrives here was mostly thrown by
    // a command at work. It ends as one line on the standard error and a failing exit code.
    try {
        return qh::playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
