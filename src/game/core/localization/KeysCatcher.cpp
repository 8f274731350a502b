/*
 * Gathers missing keys with their default texts; a key that is already listed adds no second line.
 */
#include "game/core/localization/KeysCatcher.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"

namespace qh {

REGISTER_COMPONENT(KeysCatcher);

void KeysCatcher::AddKey(std::string_view key, std::string_view val) {
    if (AddOnce(keys, key)) {
        text.append(key).append("\t").append(val).append("\n\r");
    }
}

}  // namespace qh
