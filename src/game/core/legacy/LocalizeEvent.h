#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// Runs the callbacks of the current language and of "Any"; those of "Default" when the language has none.
class LocalizeEvent : public Component {
public:
    struct LocalizedEvent {
        static void Describe(Description<LocalizedEvent>& event);

        std::string language;
        CallbackList<> onLocalize;
    };

    static void Describe(Description<LocalizeEvent>& localize);

    void FirstFrame() override;

    std::vector<LocalizedEvent> events;
};

}  // namespace qh
