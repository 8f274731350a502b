#pragma once

#include "game/core/scene/MonoSingleton.h"

namespace qh {

/// Collects the keys that the current language lacks, as lines that can be pasted into its file.
class KeysCatcher : public MonoSingleton<KeysCatcher> {
public:
    void AddKey(std::string_view key, std::string_view val);

    std::vector<std::string> keys;
    std::string text;
};

}  // namespace qh
