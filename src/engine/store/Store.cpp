/*
 * Forwards typed reads and writes to the SavedValues that RunLocal supplies. Integers are stored
 * with 64 bits and floats as doubles, so the getters narrow them again and return the fallback for
 * a value that does not fit. Setters change memory and leave the writing to SavedValues.
 */
#include "engine/store/Store.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/RunLocal.h"
#include "engine/store/SavedValues.h"

namespace qh {
namespace {

// Null for a missing key and for another type alike, so GetFloat on a key written by SetInt gives
// the fallback. The pointer leads into the stored entry and must not be kept past a change to it.
template <class T>
const T* Find(std::string_view key) {
    const StoredEntries& entries = RunLocal<SavedValues>().Entries();
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

bool Store::Has(std::string_view key) {
    return RunLocal<SavedValues>().Entries().contains(key);
}

int Store::GetInt(std::string_view key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    return value != nullptr && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<double>(key);
    // A double such as 1e39 is out of a float's range, where the cast would be undefined; NaN
    // fails the comparison as well.
    const bool fits = value != nullptr && std::abs(*value) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(*value) : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    RunLocal<SavedValues>().Set(key, std::int64_t{value});
}

void Store::SetFloat(std::string_view key, float value) {
    RunLocal<SavedValues>().Set(key, double{value});
}

void Store::SetString(std::string_view key, std::string_view value) {
    RunLocal<SavedValues>().Set(key, std::string(value));
}

void Store::Remove(std::string_view key) {
    RunLocal<SavedValues>().Remove(key);
}

}  // namespace qh
