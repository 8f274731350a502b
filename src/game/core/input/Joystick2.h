#pragma once

#include "game/core/input/IBlocker.h"
#include "game/core/input/TwoAxisControl.h"

namespace qh {

/// The floating joystick: it appears where a finger lands in its area. Keys and a pad drive the same axes through it.
class Joystick2 : public TwoAxisControl {
public:
    /// Where the knob's size comes from: its rectangle, the screen, or `size`.
    enum class Size : std::uint8_t { Current, Auto, Set };

    static void Describe(Description<Joystick2>& control);

    void FirstFrame() override;
    void Frame() override;
    void Disabled() override;
    void PointerDown(const PointerEvent& event) override;
    void PointerDragged(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

    Ref<Rect> border;    ///< The ring.
    Ref<Rect> joystick;  ///< The knob.
    Size sizeType = Size::Current;
    float size = 100;           ///< Of the knob, in canvas units.
    float MovementRange = 100;  ///< Pixels from the middle to full tilt; follows from `size`.
    bool hide = false;          ///< Shows ring and knob only while touched.
    bool returnPos = true;
    std::vector<Ref<IBlocker>> blockers;
    bool pointerDown = false;

private:
    void MeasureScreen();
    void MoveTo(Rect& part, Vec2 pixel) const;
    void Show(bool shown) const;
    void WriteAxes() const;

    Ref<Rect> rt;
    Vec2 joystickPos;
    Vec2 borderPos;
    float scale = 1;
    Vec2 origin;    ///< The pixel at the area's lower left.
    Vec2 startPos;  ///< The pixel at which the finger landed.
    Vec2 fingerTilt;
};

constexpr auto EnumNames(Joystick2::Size /*tag*/) {
    return std::to_array<std::string_view>({"current", "auto", "set"});
}

}  // namespace qh
