/*
 * Prints results as lines of JSON on the standard output and troubles as text on the standard
 * error, so that a program can read the first without meeting the second.
 */
#include "playtest/commands/Report.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "desktop/simulation/SimulatedPlatform.h"
#include "desktop/simulation/Simulation.h"
#include "engine/scene/Log.h"
#include "playtest/play/DayPlay.h"

namespace qh::playtest {

void PrintLine(std::initializer_list<Field> fields) {
    constexpr double kThousandths = 1000;
    nlohmann::ordered_json line;
    for (const Field& field : fields) {
        // Entries keep the order of the fields. A name given twice would overwrite its first
        // value.
        nlohmann::ordered_json& entry = line[std::string(field.name)];
        std::visit([&entry](const auto& value) { entry = value; }, field.value);
        // Rounds fractions alone: 2.34567 becomes 2345.67, then 2346, then 2.346. Whole numbers
        // and text stay as they are.
        if (entry.is_number_float()) {
            entry = std::round(entry.get<double>() * kThousandths) / kThousandths;
        }
    }
    fmt::print("{}\n", line.dump());
    std::fflush(stdout);
}

void PrintDay(int day, const DayOutcome& outcome, double wallSeconds) {
    constexpr std::array kResults{"won", "lost", "stuck"};
    // The enum's value is the index, so the names must stand in the order of DayOutcome::Result. A
    // value beyond them throws.
    const std::string result = kResults.at(static_cast<size_t>(outcome.result));
    if (!outcome.trouble.empty()) {
        fmt::print(stderr, "playtest: day {} {}: {}\n", day, result, outcome.trouble);
    }
    PrintLine({
        {"day", day},
        {"result", result},
        {"lessonDone", outcome.lessonDone},
        {"gameSeconds", outcome.gameSeconds},
        {"wallSeconds", wallSeconds},
        {"setbacks", static_cast<int>(outcome.setbacks.size())},
        {"setbackKinds", outcome.setbacks},
    });
}

int CountErrors(const Simulation& run) {
    const std::vector<PlayerNotice>& notices = run.GetPlatform().GetDevice().notices;
    for (const PlayerNotice& notice : notices) {
        fmt::print(stderr, "playtest: the player was told: {}\n", notice.English());
    }
    return Log::FaultCount() + static_cast<int>(notices.size());
}

}  // namespace qh::playtest
