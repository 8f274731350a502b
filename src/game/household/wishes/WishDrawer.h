#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/EventData.h"

namespace qh {

class Label;
class Picture;
class Wish;

/// The bubble over the baby's head. It hears of wishes only if its object has been active once before the day starts.
class WishDrawer : public Component {
public:
    static void Describe(Description<WishDrawer>& drawer);

    void Created() override;
    void Frame() override;

    /// Without a wish it shows a question mark.
    void SetWish(Ref<Wish> wish) const;

    Ref<Label> lblWish;  ///< Its parent is the whole bubble.
    Ref<Picture> imgWish;
    Ref<SceneObject> alert;

private:
    void OnNewWish(std::string_view name, const EventData& data);
    void HideBubble();
    SceneObject& Bubble() const;

    bool visible = false;
};

}  // namespace qh
