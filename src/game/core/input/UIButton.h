#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace qh {

/// Holds a virtual button for as long as a finger is on its element.
class UIButton : public Component {
public:
    static void Describe(Description<UIButton>& button);

    void FirstFrame() override;
    void Disabled() override;
    void PointerDown(const PointerEvent& /*event*/) override { Down(); }
    void PointerUp(const PointerEvent& event) override;

    void Down();
    void Up();

    Key key = Key::None;  ///< Only lends its name to a button that has none.
    std::string btnName;
    bool down = false;
};

}  // namespace qh
