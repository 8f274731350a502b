#pragma once

#include <cstdint>

/// What the process uses of the machine's memory.
namespace qh::playtest::process {

/// How often this thread has asked for heap memory, with `new` or inside any library.
std::int64_t Allocations();

double ResidentMiB();
/// The most that was resident at any time.
double PeakMiB();

}  // namespace qh::playtest::process
