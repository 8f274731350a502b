#pragma once

#include <algorithm>
#include <vector>

namespace qh {

/// The list's size when the value is not in it.
template <class T, class Value>
size_t IndexOf(const std::vector<T>& list, const Value& value) {
    return static_cast<size_t>(std::find(list.begin(), list.end(), value) - list.begin());
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return IndexOf(list, value) < list.size();
}

/// Appends the value unless it is listed already. Returns whether it did.
template <class T, class Value>
bool AddOnce(std::vector<T>& list, const Value& value) {
    if (Contains(list, value)) {
        return false;
    }
    list.emplace_back(value);
    return true;
}

}  // namespace qh
