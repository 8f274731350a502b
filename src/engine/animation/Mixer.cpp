/*
 * Gathers weighted samples per property and writes the blended result back to the scene. `Bind`
 * resolves a clip's tracks to shared slots; a frame then takes `Add` for the clips of a layer,
 * `EndLayer` to lay their sum over what the layers before it gave, and one `Write` after the last
 * layer. A slot's `layerSum` and `layerWeight` live for one layer, `value` and `driven` until
 * `Write`, and `displaced` from one `Write` to the next.
 */
#include "engine/animation/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Text.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Log.h"

namespace qh::animation {
namespace {

constexpr float kSwitchPoint = 0.5F;

/// How each kind of field goes into a key's four numbers, and comes back.
struct FieldReader {
    Vec4 operator()(const float* field) const { return Vec4(*field); }
    Vec4 operator()(const Vec2* field) const { return {*field, 0, 0}; }
    Vec4 operator()(const Vec3* field) const { return {*field, 0}; }
    Vec4 operator()(const Color* field) const { return {field->r, field->g, field->b, field->a}; }
    Vec4 operator()(const bool* field) const { return Vec4(static_cast<float>(*field)); }
};

struct FieldWriter {
    void operator()(float* field) const { *field = value.x; }
    void operator()(Vec2* field) const { *field = Vec2(value); }
    void operator()(Vec3* field) const { *field = Vec3(value); }
    void operator()(Color* field) const { *field = {value.x, value.y, value.z, value.w}; }
    void operator()(bool* field) const { *field = value.x > kSwitchPoint; }

    Vec4 value;
};

template <class... Kinds>
bool Address(const FieldInfo& field, Component& component, std::variant<Kinds*...>& address) {
    // Tries each kind in turn and stops at the first whose pointer is not null; false means that
    // the field is of none of these kinds.
    return ((field.In<Kinds>(component) != nullptr && (address = field.In<Kinds>(component), true)) || ...);
}

/// A rotation has two quaternions, and only the one on the side of the sum may be added to it.
Vec4 Accumulated(TrackChannel channel, Vec4 sum, Vec4 value, float weight) {
    const bool opposed = channel == TrackChannel::Rotation && glm::dot(sum, value) < 0;
    return sum + value * (opposed ? -weight : weight);
}

}  // namespace

Ref<SceneObject> FindAnimated(SceneObject& root, std::string_view path) {
    if (path == "." || path.empty()) {
        return root;
    }
    const auto [name, rest] = SplitAt(path, '/');
    Ref<SceneObject> found = root.Find(name);
    // The path may also start with the object that the search stands on: from `Body`, both `Arm`
    // and `Body/Arm` lead to the arm, unless something else called `Body` is found first.
    if (!found && root.name == name) {
        found = root;
    }
    return found ? FindAnimated(*found, rest) : nullptr;
}

int Mixer::Bind(Asset<AnimationClip> clip, SceneObject& root) {
    BoundClip& bound = clips.emplace_back(BoundClip{.clip = std::move(clip)});
    for (const Track& track : bound.clip->tracks) {
        // Both rotation channels share one slot, so clips that use either blend with each other.
        Slot slot{.object = FindAnimated(root, track.object),
                  .channel = track.channel == TrackChannel::Angles ? TrackChannel::Rotation : track.channel};
        if (slot.object && (track.channel != TrackChannel::Field || FindField(slot, track.field))) {
            bound.tracks.push_back({.track = &track, .slot = IndexOf(slot)});
        } else {
            Log::Fault(fmt::format("the clip {} finds no {} {} to move below {}", bound.clip->name, track.object,
                                   track.field, root.Path()));
        }
    }
    return static_cast<int>(clips.size()) - 1;
}

void Mixer::Remember(SceneObject& object) {
    IndexOf({.object = object, .channel = TrackChannel::Position});
    IndexOf({.object = object, .channel = TrackChannel::Rotation});
}

void Mixer::Add(int bound, double rounds, float weight) {
    if (weight <= 0) {
        return;
    }
    BoundClip& playing = clips[static_cast<std::size_t>(bound)];
    // A looping clip at 2.25 rounds is a quarter through; one that does not loop stays at its end
    // from round 1 on.
    const double progress = playing.clip->loop ? rounds - std::floor(rounds) : std::min(rounds, 1.0);
    const float time = static_cast<float>(progress) * playing.clip->length;
    for (BoundTrack& track : playing.tracks) {
        Slot& slot = slots[track.slot];
        slot.layerSum = Accumulated(slot.channel, slot.layerSum, track.track->Sample(time, track.cursor), weight);
        slot.layerWeight += weight;
    }
}

void Mixer::EndLayer() {
    for (Slot& slot : slots) {
        if (slot.layerWeight > 0) {
            const Vec4 below = slot.driven ? slot.value : slot.rest;
            // The weight left over goes to what lies below: at a layer weight of 0.75, a quarter
            // comes from the lower layers, or from rest if none of them moved this property.
            slot.value = Accumulated(slot.channel, slot.layerSum, below, 1 - slot.layerWeight);
            slot.driven = true;
            slot.layerSum = Vec4(0);
            slot.layerWeight = 0;
        }
    }
}

void Mixer::Write() {
    // By index: showing an object runs its components, which may bind more clips.
    for (std::size_t i = 0; i < slots.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Slot& slot = slots[i];
        // The flags change before the write, and the slot is not touched after it, because new
        // bindings can grow `slots` and leave this reference dangling.
        const bool driven = std::exchange(slot.driven, false);
        // A slot that was driven last time but not now is put to rest once; the next time both
        // flags are false and it is skipped, so other code may move the object.
        if ((std::exchange(slot.displaced, driven) || driven) && slot.object) {
            Write(slot, driven ? slot.value : slot.rest);
        }
    }
}

void Mixer::Reset() {
    for (Slot& slot : slots) {
        // Marks slots as if the last `Write` had moved them, so that the next one also restores
        // those no clip has driven, such as those from `Remember`.
        slot.displaced = true;
    }
}

bool Mixer::FindField(Slot& slot, std::string_view path) {
    const auto [componentName, fieldName] = SplitAt(path, '.');
    const ComponentType& type = *ComponentType::Named(componentName);
    for (const auto& component : slot.object->Components()) {
        if (type.includes(*component)) {
            slot.component = *component;
            return Address(*type.members.FindField(fieldName), *component, slot.field);
        }
    }
    return false;
}

Vec4 Mixer::Read(const Slot& slot) {
    const Transform& transform = slot.object->GetTransform();
    switch (slot.channel) {
        case TrackChannel::Position:
            return {transform.LocalPosition(), 0};
        case TrackChannel::Rotation:
        case TrackChannel::Angles:
            return Packed(transform.LocalRotation());
        case TrackChannel::Scale:
            return {transform.LocalScale(), 0};
        case TrackChannel::Active:
            return Vec4(static_cast<float>(slot.object->IsSwitchedOn()));
        case TrackChannel::Field:
            break;
    }
    return std::visit(FieldReader{}, slot.field);
}

void Mixer::Write(const Slot& slot, Vec4 value) {
    Transform& transform = slot.object->GetTransform();
    switch (slot.channel) {
        case TrackChannel::Position:
            return transform.SetLocalPosition(Vec3(value));
        case TrackChannel::Rotation:
        case TrackChannel::Angles:
            return transform.SetLocalRotation(Unpacked(value));
        case TrackChannel::Scale:
            return transform.SetLocalScale(Vec3(value));
        case TrackChannel::Active:
            return slot.object->SetActive(value.x > kSwitchPoint);
        case TrackChannel::Field:
            break;
    }
    // `slot.field` is a bare address within the component, so it may be used only while the
    // reference still finds the component.
    if (slot.component) {
        std::visit(FieldWriter{value}, slot.field);
    }
}

std::size_t Mixer::IndexOf(Slot slot) {
    const auto known = std::ranges::find_if(slots, [&slot](const Slot& other) {
        return other.channel == slot.channel && other.object == slot.object && other.field == slot.field;
    });
    if (known != slots.end()) {
        return static_cast<std::size_t>(known - slots.begin());
    }
    // Only the first binding reads the rest value; a later clip on the same property reuses the
    // slot, so it does not take a pose in mid-play for rest.
    slot.rest = Read(slot);
    slots.push_back(slot);
    return slots.size() - 1;
}

}  // namespace qh::animation
