/*
 * Converts the file's animations into the model's, with their events and one channel for each
 * animated property of a node. Channels name nodes by the file's numbering, which `places`
 * translates into the model's order. Keys are mirrored as they are read, in the same way as the
 * nodes' rest poses, so that both lie in the same space.
 */
#include <algorithm>

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/render/model/GltfReaders.h"

namespace qh::gltf {
namespace {

NodeProperty PropertyNamed(const std::string& path) {
    if (path == "translation") {
        return NodeProperty::Position;
    }
    if (path == "rotation") {
        return NodeProperty::Rotation;
    }
    // The weights of morph targets, glTF's fourth path, are refused here.
    if (path != "scale") {
        Fail(fmt::format("'{}' cannot be animated", path));
    }
    return NodeProperty::Scale;
}

Vec4 MirroredKey(NodeProperty property, Vec4 value) {
    if (property == NodeProperty::Rotation) {
        return MirroredRotation(value);
    }
    // Scale has no direction, so mirroring leaves it alone. The fourth number is set to 0 because
    // `ReadVectors` fills it with 1.
    return {property == NodeProperty::Position ? MirroredVector(value) : Vec3(value), 0};
}

// The channel's property must be set beforehand, as it decides how each value is mirrored.
void ReadKeys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, ModelChannel& channel) {
    if (sampler.interpolation == "CUBICSPLINE") {
        Fail("animations must be sampled, not splines");
    }
    channel.stepped = sampler.interpolation == "STEP";
    for (const Vec4& time : ReadVectors(file, sampler.input)) {
        channel.times.push_back(time.x);
    }
    for (const Vec4& value : ReadVectors(file, sampler.output)) {
        channel.values.push_back(MirroredKey(channel.property, value));
    }
    // Equal times pass as sorted, so 0, 1, 1 is accepted. There is at least one key, because an
    // accessor without elements has already failed.
    if (channel.times.size() != channel.values.size() || !std::ranges::is_sorted(channel.times)) {
        Fail("an animation's keys need one value each and times that are in order");
    }
}

std::vector<ModelEvent> ReadEvents(const tinygltf::Value& list) {
    std::vector<ModelEvent> events;
    // The length of anything but an array is 0, so an animation without events gets an empty list.
    for (int i = 0; i < static_cast<int>(list.ArrayLen()); ++i) {
        const tinygltf::Value& time = Extra(list.Get(i), "time");
        const tinygltf::Value& text = Extra(list.Get(i), "text");
        if (!time.IsNumber() || !text.IsString()) {
            Fail("an animation's event needs a time and a text");
        }
        events.push_back({static_cast<float>(time.GetNumberAsDouble()), text.Get<std::string>()});
    }
    // Events at the same time keep the file's order.
    std::ranges::stable_sort(events, {}, &ModelEvent::time);
    return events;
}

}  // namespace

std::vector<ModelAnimation> ReadAnimations(const tinygltf::Model& file, const std::vector<int>& places) {
    std::vector<ModelAnimation> animations;
    for (const tinygltf::Animation& source : file.animations) {
        ModelAnimation& animation = animations.emplace_back();
        animation.name = source.name;
        const tinygltf::Value& loop = Extra(source.extras, "loop");
        // The flag may be a boolean or a number, where all but 0 means true. When it is missing or
        // of another type, the animation does not loop.
        animation.loop = loop.IsBool() ? loop.Get<bool>() : loop.IsNumber() && loop.GetNumberAsDouble() != 0;
        animation.events = ReadEvents(Extra(source.extras, "events"));

        for (const tinygltf::AnimationChannel& keyed : source.channels) {
            ModelChannel& channel = animation.channels.emplace_back();
            channel.node = At(places, keyed.target_node, "node");
            channel.property = PropertyNamed(keyed.target_path);
            ReadKeys(file, At(source.samplers, keyed.sampler, "sampler"), channel);
            // The longest channel decides: last keys at 1.5 and 2 seconds give a length of 2.
            animation.length = std::max(animation.length, channel.times.back());
        }
    }
    return animations;
}

}  // namespace qh::gltf
