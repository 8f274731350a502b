#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qh {
class Simulation;
}  // namespace qh

namespace qh::playtest {

struct DayOutcome;

struct Field {
    std::string_view name;
    std::variant<bool, int, double, std::string, std::vector<std::string>> value;
};

/// Prints one JSON object as a line of the standard output, at once. Fractions keep three digits.
void PrintLine(std::initializer_list<Field> fields);

/// Prints a day's line, and on the standard error why it was not won.
void PrintDay(int day, const DayOutcome& outcome, double wallSeconds);

/// The engine's faults and the notices of trouble, such as a save that failed, that the player was given. Each notice
/// is told on the standard error.
int CountErrors(const Simulation& run);

/// Measures the machine's time, not the game's.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace qh::playtest
