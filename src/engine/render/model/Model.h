#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/render/model/Mesh.h"

namespace qh {

/// One node of a model, in its rest pose relative to its parent.
struct ModelNode {
    static constexpr int kNoParent = -1;

    std::string name;
    int parent = kNoParent;  ///< Always lower than the node's own index.
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::shared_ptr<const Mesh> mesh;
    std::vector<int> bones;  ///< The node behind each of the mesh's bones.
    DataNode extras;         ///< Null when there are none.
};

enum class NodeProperty { Position, Rotation, Scale };

/// The keys of one property of one node.
struct ModelChannel {
    int node = 0;
    NodeProperty property = NodeProperty::Position;
    bool stepped = false;      ///< Holds each value until the next key instead of blending towards it.
    std::vector<float> times;  ///< Seconds, in order; at least one.
    std::vector<Vec4> values;  ///< One to a time. A rotation is a quaternion's x, y, z and w.
};

struct ModelEvent {
    float time = 0;  ///< Seconds.
    std::string text;
};

struct ModelAnimation {
    std::string name;
    float length = 0;  ///< Seconds, up to the last key.
    bool loop = false;
    std::vector<ModelEvent> events;
    std::vector<ModelChannel> channels;
};

/// What a glTF binary holds, checked and mirrored into the game's left-handed space.
struct Model {
    static Model Load(const std::string& name);
    /// Throws LoadError with the name and the cause.
    static Model Parse(const std::string& name, std::string_view fileBytes);

    std::vector<ModelNode> nodes;
    std::vector<Material> materials;
    std::vector<ModelAnimation> animations;
};

/// An asset's name of the form "models/doll.glb#Walk", taken apart.
struct ModelPartName {
    /// Throws LoadError when there is no '#'.
    explicit ModelPartName(const std::string& name);

    std::string file;
    std::string part;
};

}  // namespace qh
