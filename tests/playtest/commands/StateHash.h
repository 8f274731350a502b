#pragma once

#include <cstdint>
#include <string>

namespace qh::playtest {

/// A fingerprint of a run, which two runs share only if they went exactly the same way.
class StateHash {
public:
    /// Adds the frame number, her pose, the pose of every item and the levels of the day's needs, to the bit.
    void AddWorld();
    void Add(std::int64_t number);

    /// Sixteen hexadecimal digits.
    std::string Text() const;

private:
    template <class Value>
    void AddBytes(const Value& value);

    std::uint64_t hash = 0xcbf29ce484222325;  ///< FNV-1a.
};

}  // namespace qh::playtest
