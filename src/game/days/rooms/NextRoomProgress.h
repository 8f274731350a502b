#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;
class Picture;

/// The bar of the success panel, which grows towards the next room.
class NextRoomProgress : public Component {
public:
    static void Describe(Description<NextRoomProgress>& progress);
    /// Fills a bar, and writes the whole per cents on its label.
    static void Show(Picture& fill, Label& percentage, float share);

    void Frame() override;

    void Set(float from, float to);

    Ref<Picture> bar;
    Ref<Label> lblProgress;

private:
    float targetValue = 0;
    float speed = 0;  ///< Per second.
    bool animate = false;
};

/// Says which day opens the next room, for as long as the open house's bar is held.
class NextRoomProgress2 : public Component {
public:
    static void Describe(Description<NextRoomProgress2>& progress);

    void PointerDown(const PointerEvent& event) override;
    void PointerDragged(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

    Ref<SceneObject> menu;
    Ref<Label> info;
};

}  // namespace qh
