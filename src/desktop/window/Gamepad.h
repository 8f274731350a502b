#pragma once

#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/services/Haptics.h"

union SDL_Event;

namespace qh {

/// The first pad that is plugged in: its left stick walks and its rumble stands in for a phone's vibration.
class Gamepad : public Haptics {
public:
    /// Needs the window, whose end closes the pad too.
    Gamepad();

    /// Follows pads as they come and go, and gives the stick's new tilt when the event changed it.
    std::optional<InputEvent> Handle(const SDL_Event& event);

    void Initialize() override {}
    /// Always, because a pad may be plugged in at any time.
    bool IsSupported() const override { return true; }
    void Play(HapticPattern pattern) override;
    void Release() override { Play(HapticPattern::None); }

private:
    static constexpr int kNoPad = -1;

    void OpenFirstPad();

    int padId = kNoPad;
};

}  // namespace qh
