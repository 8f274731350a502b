/*
 * Appends messages to a label and, while the ads' debug logs are on, copies them to the engine
 * log. Instance finds or creates the component on first use, and Log searches for the label again
 * as long as it has none.
 */
#include "game/interface/services/legacy/Logger.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/interface/services/ads/AdsController.h"

namespace qh {

REGISTER_COMPONENT(Logger);

Logger& Logger::Instance() {
    if (!instance) {
        instance = FindFirst<Logger>();
        if (!instance) {
            instance = SceneObject::Create("Logger")->Add<Logger>();
        }
        instance->FindConsole();
    }
    return *instance;
}

void Logger::Log(std::string_view message) {
    if (!console) {
        FindConsole();
    }
    if (console) {
        console->text.append(message).push_back('\n');
    }
    if (AdsController::debugLogs) {
        // The qualifier is needed, as plain Log means this method here.
        qh::Log::Info("{}", message);
    }
}

void Logger::FindConsole() {
    for (const Ref<Label>& label : FindAll<Label>()) {
        if (label->Object().tag == "Console") {
            // The first match wins; with no match, console stays as it was.
            console = label;
            return;
        }
    }
}

}  // namespace qh
