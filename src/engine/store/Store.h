#pragma once

#include <string>
#include <string_view>

namespace qh {

/// Values that survive restarts. Reads come from memory, and all that a frame wrote is saved together at its end.
/// A key that is missing, or holds a value of another type, reads as the fallback.
class Store {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
};

}  // namespace qh
