/*
 * Compares the list of days with the day files in both directions and adds what is missing on
 * either side to the findings.
 */
#include "playtest/content/DayList.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/data/LoadError.h"
#include "playtest/play/Days.h"

namespace qh::playtest {

int CheckDayList(Findings& findings) {
    std::vector<std::string> listed;
    try {
        listed = DayFiles();
    } catch (const LoadError& error) {
        findings.errors.Add("{} does not list the days: {}", kDayList, error.what());
        // Without a list there is nothing to compare with, and going on would report each day file
        // as unlisted on top of the real error.
        return 0;
    }
    const std::vector<std::string> files = ListContent("days", ".yaml");
    for (const std::string& file : files) {
        if (std::ranges::find(listed, file) == listed.end()) {
            // The game would play a repeat of another day under its number.
            findings.errors.Add("{} is a day that no list names: add it to the tasks in {}", file, kDayList);
        }
    }
    for (const std::string& name : listed) {
        if (std::ranges::find(files, name) == files.end()) {
            findings.errors.Add("{} names {} among its tasks, and there is no such day file", kDayList, name);
        }
    }
    // A listed name counts even if it has no file.
    return static_cast<int>(listed.size());
}

}  // namespace qh::playtest
