#pragma once

#include <string>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"

namespace qh {

/// What a track moves. `Rotation` holds quaternions; `Angles` holds Euler degrees, so that a key can be a full turn.
enum class TrackChannel { Position, Rotation, Angles, Scale, Active, Field };

struct TrackKey {
    float time = 0;  ///< Seconds.
    Vec4 value;
    Ease ease = Ease::Linear;  ///< How the value arrives here from the key before.
    bool jumps = false;        ///< The key before holds until this one.
};

/// The keys of one property of one object.
struct Track {
    /// A rotation always comes as a quaternion's x, y, z and w, not quite of length 1. `cursor` is the caller's
    /// bookmark, which saves searching when times follow each other.
    Vec4 Sample(float time, std::size_t& cursor) const;

    std::string object;  ///< A name or path below the animated object; "." is that object itself.
    TrackChannel channel = TrackChannel::Position;
    std::string field;           ///< "Component.field", for that channel.
    std::vector<TrackKey> keys;  ///< In order; at least one.
};

inline Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat Unpacked(Vec4 rotation) {
    return glm::normalize(Quat{rotation.w, rotation.x, rotation.y, rotation.z});
}

}  // namespace qh
