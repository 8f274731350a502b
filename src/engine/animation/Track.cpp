/*
 * Walks the caller's cursor to the last key at or before the time, then blends towards the next.
 * Outside the keys the nearest end value holds.
 */
#include "engine/animation/Track.h"

namespace qh {

Vec4 Track::Sample(float time, std::size_t& cursor) const {
    if (time < keys[cursor].time) {
        cursor = 0;
    }
    while (cursor + 1 < keys.size() && keys[cursor + 1].time <= time) {
        ++cursor;
    }
    const TrackKey& from = keys[cursor];
    Vec4 value = from.value;
    if (cursor + 1 < keys.size() && time > from.time && !keys[cursor + 1].jumps) {
        const TrackKey& to = keys[cursor + 1];
        // A quaternion and its negative are the same rotation, so a negative dot product flips the
        // target to turn the short way.
        const bool longWayRound = channel == TrackChannel::Rotation && glm::dot(from.value, to.value) < 0;
        const float progress = Eased(to.ease, (time - from.time) / (to.time - from.time));
        value += ((longWayRound ? -to.value : to.value) - value) * progress;
    }
    return channel == TrackChannel::Angles ? Packed(Euler(Vec3(value))) : value;
}

}  // namespace qh
