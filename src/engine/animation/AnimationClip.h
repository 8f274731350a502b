#pragma once

#include <string>
#include <vector>

#include "engine/animation/Track.h"

namespace qh {

class DataNode;
struct ComponentType;
class MethodInfo;

/// An event as a clip stores it.
struct ClipEvent {
    float time = 0;  ///< Seconds.
    std::string text;
    float number = 0;
    int integer = 0;
    std::string object;  ///< Named like a track's; may be empty.
    /// When set, this method of the animated object is called instead of the receivers.
    const ComponentType* component = nullptr;
    const MethodInfo* method = nullptr;
};

/// Keyed motion of the objects below a player. It is an asset: "models/doll.glb#Walk" or a YAML file.
struct AnimationClip {
    static AnimationClip Load(const std::string& assetName);
    /// The YAML form, which docs/animation.md describes.
    static AnimationClip Read(const DataNode& node, std::string defaultName);

    std::string name;
    float length = 0;  ///< Seconds; never quite 0.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< In order.
};

}  // namespace qh
