#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct Sprite;

/// The lines of one localisation file: a key, a tab and the text, with \n standing for a line break.
struct TextTable {
    static TextTable Load(const std::string& name);
    static TextTable Parse(std::string_view file);

    std::vector<std::pair<std::string, std::string>> entries;
};

/// One file of one language. It sits on a template in the content folder "localization".
class Localization : public Component {
public:
    static void Describe(Description<Localization>& localization);

    std::string language;
    Asset<TextTable> asset;
    Asset<Sprite> icon;
};

}  // namespace qh
