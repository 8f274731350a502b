#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Keeps the music's object, which also has the audio source, playing across scene loads.
class MainTheme : public Component {
public:
    void Created() override;

    inline static Ref<MainTheme> instance;
};

}  // namespace qh
