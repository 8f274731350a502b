/*
 * Builds clips from two sources: an animation inside a model file when the asset name has a `#`,
 * and otherwise a YAML description. Either way tracks and events are gathered, the length is
 * stretched where needed, and `Finished` establishes what the players rely on: a length above zero
 * and events in order of time. Names of members are looked up while reading, so that a wrong one
 * fails on loading and not during play.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/SceneLoader.h"
#include "engine/data/Text.h"
#include "engine/data/Values.h"
#include "engine/render/model/Model.h"
#include "engine/scene/ComponentType.h"

namespace qh {
namespace {

// Players divide by the length, so a clip that holds a single pose at time 0 gets this much
// instead.
constexpr float kShortestClip = 0.01F;  ///< Seconds.
constexpr float kSameValue = 1e-4F;

AnimationClip Finished(AnimationClip clip) {
    clip.length = std::max(clip.length, kShortestClip);
    // Stable, so that events at the same time keep the order in which they were listed, which is
    // also the order of raising.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
}

/// Exporters key every bone. Leaving out the keys that only repeat the rest pose makes clips cheap, and lets a layer
/// move the fingers without freezing the arm.
bool StaysAtRest(const ModelChannel& channel, const ModelNode& node) {
    const bool isRotation = channel.property == NodeProperty::Rotation;
    const Vec3 vector = channel.property == NodeProperty::Position ? node.position : node.scale;
    const Vec4 rest = isRotation ? Packed(node.rotation) : Vec4(vector, 0);
    // A channel without values counts as resting too, and so gets no track.
    return std::ranges::all_of(channel.values, [&](Vec4 value) {
        // A quaternion and its negative are the same rotation. With a rest of (0, 0, 0, 1), the
        // key (0, 0, 0, -1) gives a dot product of -1, is flipped, and then matches. For vectors
        // the fourth number is cleared, so that it cannot make a difference.
        value = isRotation ? value * Sign(glm::dot(value, rest)) : Vec4(Vec3(value), 0);
        return glm::distance(value, rest) < kSameValue;
    });
}

Track TrackOf(const ModelChannel& channel, const ModelNode& node) {
    // Indexed by the value of `NodeProperty`, so the order here must follow that enumeration. A
    // property beyond these three makes `at` throw.
    constexpr std::array kChannels{TrackChannel::Position, TrackChannel::Rotation, TrackChannel::Scale};
    Track track;
    track.object = node.name;
    track.channel = kChannels.at(static_cast<std::size_t>(channel.property));
    for (std::size_t i = 0; i < channel.times.size(); ++i) {
        track.keys.push_back({.time = channel.times[i], .value = channel.values[i], .jumps = channel.stepped});
    }
    return track;
}

AnimationClip LoadFromModel(const ModelPartName& name) {
    const Asset<Model> model = LoadAsset<Model>(name.file);
    const auto found = std::ranges::find(model->animations, name.part, &ModelAnimation::name);
    if (found == model->animations.end()) {
        std::vector<std::string_view> known;
        // The names are collected only for the error message.
        for (const ModelAnimation& animation : model->animations) {
            known.emplace_back(animation.name);
        }
        throw LoadError(fmt::format("{}: {}", name.file, UnknownName("clip", name.part, known)));
    }
    AnimationClip clip{.name = found->name, .length = found->length, .loop = found->loop};
    for (const ModelChannel& channel : found->channels) {
        const ModelNode& node = model->nodes[static_cast<std::size_t>(channel.node)];
        if (!StaysAtRest(channel, node)) {
            clip.tracks.push_back(TrackOf(channel, node));
        }
    }
    for (const ModelEvent& event : found->events) {
        clip.events.push_back({.time = event.time, .text = event.text});
        // Keeps the event within one round: with a length of 1 s, an event at 1.2 s stretches the
        // clip to 1.2 s.
        clip.length = std::max(clip.length, event.time);
    }
    return Finished(std::move(clip));
}

/// The member of "Component.member", after checking that both exist.
template <class Member>
const Member& MemberNamed(const DataNode& node, std::string_view path,
                          std::vector<std::unique_ptr<Member>> Members::*list) {
    const auto [componentName, memberName] = SplitAt(path, '.');
    std::vector<std::string_view> known;
    for (const auto& member : ComponentTypeAt(node, componentName).members.*list) {
        if (member->name == memberName) {
            // The member belongs to its component type, not to this function, so `ReadEvent` can
            // keep its address in the event.
            return *member;
        }
        known.push_back(member->name);
    }
    node.Fail(UnknownName("member", memberName, known));
}

Vec4 ReadKeyValue(const DataNode& node) {
    if (node.IsList()) {
        // Numbers that are left out keep these defaults: [1, 2] becomes (1, 2, 0, 1).
        Vec4 value{0, 0, 0, 1};
        if (node.AsList().size() > Vec4::length()) {
            node.Fail("expected at most four numbers");
        }
        for (std::size_t i = 0; i < node.AsList().size(); ++i) {
            value[static_cast<int>(i)] = node.AsList()[i].AsFloat();
        }
        return value;
    }
    if (node.AsText().starts_with('#')) {
        const auto color = ReadAs<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    const bool isSwitch = node.AsText() == "true" || node.AsText() == "false";
    // A single number fills all four places, so 2 as a scale stands for 2 on every axis. A switch
    // becomes all ones or all zeros.
    return Vec4(isSwitch ? static_cast<float>(node.AsBool()) : node.AsFloat());
}

TrackKey ReadKey(const DataNode& node, Ease usualEase) {
    const std::vector<DataNode>& parts = node.AsList();
    if (parts.size() != 2 && parts.size() != 3) {
        node.Fail("expected [time, value] or [time, value, ease]");
    }
    TrackKey key{.time = parts[0].AsFloat(), .value = ReadKeyValue(parts[1]), .ease = usualEase};
    // There is nothing between true and false, so such a key jumps without being told to. `[0.5,
    // true]` jumps, while `[0.5, 1]` follows the usual ease.
    key.jumps = parts[1].IsScalar() && (parts[1].AsText() == "true" || parts[1].AsText() == "false");
    // "Jump" is caught before the third part is read as an `Ease`, and sets a flag instead; the
    // key's ease stays the usual one.
    if (parts.size() == 3 && parts[2].AsText() == "Jump") {
        key.jumps = true;
    } else if (parts.size() == 3) {
        key.ease = ReadAs<Ease>(parts[2]);
    }
    return key;
}

Track ReadTrack(const std::string& object, const DataNode& node, Ease usualEase) {
    constexpr auto kNames = std::to_array<std::string_view>({"position", "rotation", "scale", "active"});
    // Matches `kNames` place by place, so the two lists must change together. A "rotation" written
    // here is read as angles, while tracks from models hold quaternions.
    constexpr std::array kChannels{TrackChannel::Position, TrackChannel::Angles, TrackChannel::Scale,
                                   TrackChannel::Active};
    Track track;
    track.object = object;
    if (const auto* name = std::ranges::find(kNames, node.Key()); name != kNames.end()) {
        track.channel = kChannels.at(static_cast<std::size_t>(name - kNames.begin()));
    } else if (node.Key().find('.') != std::string::npos) {
        // The result is not needed; the call is there to fail when the component or its field does
        // not exist.
        MemberNamed(node, node.Key(), &Members::fields);
        track.channel = TrackChannel::Field;
        track.field = node.Key();
    } else {
        node.Fail(UnknownName("track", node.Key(), {kNames.begin(), kNames.end()}));
    }
    for (const DataNode& key : node.AsList()) {
        track.keys.push_back(ReadKey(key, usualEase));
    }
    // Keys may share a time, but not go back. An empty list must fail here, because `Read` goes on
    // to take the time of the last key.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &TrackKey::time)) {
        node.Fail("expected keys in the order of their times");
    }
    return track;
}

ClipEvent ReadEvent(const DataNode& node) {
    node.AllowOnly({"time", "text", "number", "integer", "object", "call"});
    ClipEvent event{.time = node.At("time").AsFloat()};
    ReadIfGiven(node, "text", event.text);
    ReadIfGiven(node, "number", event.number);
    ReadIfGiven(node, "integer", event.integer);
    ReadIfGiven(node, "object", event.object);
    if (const DataNode* call = node.Find("call")) {
        event.method = &MemberNamed(*call, call->AsText(), &Members::methods);
        // Kept beside the method so that `Animated::Raise` can tell which components of the object
        // it applies to.
        event.component = ComponentType::Named(SplitAt(call->AsText(), '.').first);
        // `Animated::Raise` passes null as the argument, so a method that expects one is refused
        // here.
        if (event.method->ArgumentType() != typeid(void)) {
            call->Fail("an event can only call a method without an argument");
        }
    }
    return event;
}

}  // namespace

AnimationClip AnimationClip::Load(const std::string& assetName) {
    if (assetName.find('#') != std::string::npos) {
        return LoadFromModel(ModelPartName(assetName));
    }
    return Read(DataNode::Load(assetName), assetName);
}

AnimationClip AnimationClip::Read(const DataNode& node, std::string defaultName) {
    node.AllowOnly({"name", "length", "loop", "ease", "tracks", "events"});
    AnimationClip clip{.name = std::move(defaultName)};
    Ease usualEase = Ease::Linear;
    ReadIfGiven(node, "name", clip.name);
    ReadIfGiven(node, "length", clip.length);
    ReadIfGiven(node, "loop", clip.loop);
    // Read before the tracks, wherever it stands in the file, because keys without an ease of
    // their own take this one.
    ReadIfGiven(node, "ease", usualEase);
    if (const DataNode* tracks = node.Find("tracks")) {
        for (const DataNode& object : tracks->AsMap()) {
            for (const DataNode& keys : object.AsMap()) {
                clip.tracks.push_back(ReadTrack(object.Key(), keys, usualEase));
                // The given length is a minimum. With a last key at 1.5 s, a length of 1 becomes
                // 1.5, while a length of 2 stays and leaves half a second after the key.
                clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
            }
        }
    }
    if (const DataNode* events = node.Find("events")) {
        for (const DataNode& event : events->AsList()) {
            clip.events.push_back(ReadEvent(event));
            clip.length = std::max(clip.length, clip.events.back().time);
        }
    }
    return Finished(std::move(clip));
}

}  // namespace qh
