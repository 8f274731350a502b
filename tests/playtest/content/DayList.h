#pragma once

#include "playtest/content/Findings.h"

namespace qh::playtest {

/// Finds a day file that the game's list of days leaves out, and a name on it that is no file. Gives the number of
/// days on the list.
int CheckDayList(Findings& findings);

}  // namespace qh::playtest
