#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Label;
class Picture;
struct Sprite;

/// The panel that announces a room on the day it opens.
class NewDoorMenu : public Component {
public:
    static void Describe(Description<NewDoorMenu>& menu);

    void Show(const std::string& name, const Asset<Sprite>& icon);

    Ref<Label> doorName;
    Ref<Picture> doorIcon;
};

}  // namespace qh
