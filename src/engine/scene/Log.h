#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

/// Lines for the log file. `Error` is an ordinary level that the game uses freely; only a `Fault` is a defect.
namespace qh::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

/// An engine error: it also reaches the terminal, and it fails a test.
void Fault(std::string_view message);
/// The faults of this run.
int FaultCount();
/// The first of them, which the others may follow from; empty when there is none.
std::string FirstFault();

}  // namespace qh::Log
