#pragma once

#include <cstdint>

/// Each prints what went wrong and a summary, and returns whether all went well.
namespace qh::savecheck {

/// Kills the game at random moments of playing, paying and shopping, and looks at the log that it leaves and at what
/// the next launch finds.
bool CheckKills(int rounds, std::uint64_t seed);

/// Gives stored keys values that the game never writes, and plays. One key at a time takes some minutes.
bool CheckDamage(bool oneKeyAtATime);

}  // namespace qh::savecheck
