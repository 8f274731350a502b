#pragma once

#include "engine/data/Assets.h"
#include "game/days/tutorials/PausingPanel.h"

namespace qh {

class Label;
class Picture;
struct Sprite;

/// Somebody who is new to the house says hello.
class GreetingPanel : public PausingPanel {
public:
    static void Describe(Description<GreetingPanel>& panel);

    void Disabled() override;
    void OnEvent(const AnimationEvent& event) override;

    /// Without a sprite, the last picture stays.
    void Show(const std::string& words, const Asset<Sprite>& sprite);
    void Hide();

    Ref<Label> greeting;
    Ref<Picture> image;
};

}  // namespace qh
