#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;

/// The panel that says why a door is locked. The touch that closes it acts on nothing behind it.
class RoomClosed : public Component {
public:
    static void Describe(Description<RoomClosed>& panel);

    void AfterFrame() override;
    void Disabled() override;

    void Show(const std::string& message);

    Ref<Label> lblInfo;
};

}  // namespace qh
