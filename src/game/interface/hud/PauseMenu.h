#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Stops and silences a day for as long as its object is shown.
class PauseMenu : public Component {
public:
    static void Describe(Description<PauseMenu>& menu);

    void Enabled() override;
    void Disabled() override;

    void Switch();
    void Show();
    void Close();
    void Exit() const;
    void Restart() const;
    /// Wins the day at once, for developers.
    void Finish();
};

}  // namespace qh
