/*
 * Reads the controller's template for the list of day files and loads the task of each one,
 * keeping the order of the list; nothing is kept here between calls, so each call builds its
 * vector anew.
 */
#include "playtest/play/Days.h"

#include "engine/data/DataNode.h"
#include "engine/data/Templates.h"
#include "engine/scene/SceneObject.h"
#include "game/household/tasks/Task.h"

namespace qh::playtest {

std::vector<std::string> DayFiles() {
    std::vector<std::string> files;
    const DataNode controller = DataNode::Load(kDayList);
    for (const DataNode& day : controller.At("components").At("GameController").At("tasks").AsList()) {
        files.push_back(day.AsText());
    }
    return files;
}

std::vector<Ref<Task>> DayTemplates() {
    std::vector<Ref<Task>> days;
    for (const std::string& file : DayFiles()) {
        days.push_back(LoadTemplate(file)->Get<Task>());
    }
    return days;
}

}  // namespace qh::playtest
