#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace qh {

class Label;

/// The ads' on-screen log. It shows only in a scene with a label tagged "Console".
class Logger : public Component {
public:
    static Logger& Instance();

    void Log(std::string_view message);

    inline static Ref<Logger> instance;
    Ref<Label> console;

private:
    void FindConsole();
};

}  // namespace qh
