#include "game/core/localization/KeysCatcher.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(KeysCatcher);

void KeysCatcher::AddKey(std::string_view key, std::string_view val) {
    if (std::ranges::find(keys, key) == keys.end()) {
        keys.emplace_back(key);
        text.append(key).append("\t").append(val).append("\n\r");
    }
}

}  // namespace qh
