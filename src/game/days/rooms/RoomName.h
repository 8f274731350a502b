#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;
class Switcher;

/// Shows a door's description on a sign.
class RoomName : public Component {
public:
    static void Describe(Description<RoomName>& sign);

    void FirstFrame() override;

    Ref<Label> lblName;
    Ref<Switcher> switcher;

private:
    Routine ShowOnceLocalized();
};

}  // namespace qh
