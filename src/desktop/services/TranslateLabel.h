#pragma once

#include <string_view>

namespace qh {

class SceneObject;

/// Puts the label of that name below `root` into the player's language. Its template gives the English text.
void TranslateLabel(SceneObject& root, std::string_view name, std::string_view key);

}  // namespace qh
