#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// Puts a callback list off until after the frame, so that a panel closes only once everyone has seen the click.
class LateCloser : public Component {
public:
    static void Describe(Description<LateCloser>& closer);

    void AfterFrame() override;
    void Do() { run = true; }

    CallbackList<> onEvent;

private:
    bool run = false;
};

}  // namespace qh
