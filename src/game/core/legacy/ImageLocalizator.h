#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Picture;
struct Sprite;

/// Gives an image the picture of the current language, or else the first one listed.
class ImageLocalizator : public Component {
public:
    struct Setting {
        static void Describe(Description<Setting>& setting);

        std::string language;
        Asset<Sprite> sprite;
    };

    static void Describe(Description<ImageLocalizator>& localizator);

    void FirstFrame() override;

    Ref<Picture> img;  ///< The object's own when not set.
    std::vector<Setting> settings;
};

}  // namespace qh
