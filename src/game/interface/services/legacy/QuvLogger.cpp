/*
 * Writes lines to the engine log and, if a label is set, to the screen too. The three public log
 * methods differ only in level and prefix; all go through Write, which drops the line when there
 * is no instance or it is disabled.
 */
#include "game/interface/services/legacy/QuvLogger.h"

#include "engine/data/Description.h"
#include "engine/ui/Label.h"

namespace qh {

REGISTER_COMPONENT(QuvLogger);

void QuvLogger::Describe(Description<QuvLogger>& logger) {
    logger.Field("console", &QuvLogger::console)
        .Field("disable", &QuvLogger::disable)
        .Method("Clear", &QuvLogger::Clear);
}

void QuvLogger::Created() {
    if (instance) {
        // A second logger takes its whole object with it, so the first one stays in charge.
        Destroy(Object());
    } else {
        instance = this;
    }
}

void QuvLogger::Log(std::string_view message) {
    Write(qh::Log::Level::Info, "", message);
}

void QuvLogger::LogWarning(std::string_view message) {
    Write(qh::Log::Level::Warning, "!!!!!", message);
}

void QuvLogger::LogError(std::string_view message) {
    Write(qh::Log::Level::Error, "?????", message);
}

void QuvLogger::Clear() {
    if (console) {
        console->text.clear();
    }
}

void QuvLogger::Write(qh::Log::Level level, std::string_view prefix, std::string_view message) {
    if (!instance || instance->disable) {
        return;
    }
    qh::Log::Write(level, "{}{}", fmt::make_format_args(prefix, message));
    if (instance->console) {
        instance->console->text += fmt::format("{}{}\n", prefix, message);
    }
}

}  // namespace qh
