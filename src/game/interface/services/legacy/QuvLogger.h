#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Log.h"

namespace qh {

class Label;

/// An on-screen copy of log lines. Without one in the scene, the lines go nowhere.
class QuvLogger : public Component {
public:
    static void Describe(Description<QuvLogger>& logger);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    void Created() override;
    void Clear();

    inline static Ref<QuvLogger> instance;
    Ref<Label> console;
    bool disable = false;

private:
    static void Write(qh::Log::Level level, std::string_view prefix, std::string_view message);
};

}  // namespace qh
