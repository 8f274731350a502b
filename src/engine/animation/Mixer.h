#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/data/Assets.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace qh::animation {

/// The object that a clip means by `path`; empty when there is none.
Ref<SceneObject> FindAnimated(SceneObject& root, std::string_view path);

/// Blends clips by weight and writes the result to the objects. Where the weights fall short of 1, the layer below
/// shows through, and under all layers lies the rest pose: the value that a property had when it was first bound.
class Mixer {
public:
    /// Finds what the clip moves. The result names the clip in the other calls.
    int Bind(Asset<AnimationClip> clip, SceneObject& root);
    /// Has `Reset` restore this object's pose even if no clip moves it.
    void Remember(SceneObject& object);
    const AnimationClip& Clip(int bound) const { return *clips[static_cast<std::size_t>(bound)].clip; }

    /// `rounds` counts whole playings of the clip.
    void Add(int bound, double rounds, float weight);
    void EndLayer();
    /// Leaves alone what no clip has moved either now or the last time.
    void Write();
    /// The next `Write` puts everything that no clip moves back to rest.
    void Reset();

private:
    using FieldAddress = std::variant<float*, Vec2*, Vec3*, Color*, bool*>;

    /// One property of one object.
    struct Slot {
        Ref<SceneObject> object;
        TrackChannel channel = TrackChannel::Position;
        Ref<Component> component;
        FieldAddress field;
        Vec4 rest;
        Vec4 value;
        Vec4 layerSum;
        float layerWeight = 0;
        bool driven = false;
        bool displaced = false;
    };

    struct BoundTrack {
        const Track* track = nullptr;
        std::size_t slot = 0;
        std::size_t cursor = 0;
    };

    struct BoundClip {
        Asset<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    static bool FindField(Slot& slot, std::string_view path);
    static Vec4 Read(const Slot& slot);
    static void Write(const Slot& slot, Vec4 value);
    std::size_t IndexOf(Slot slot);

    std::vector<Slot> slots;
    std::vector<BoundClip> clips;
};

}  // namespace qh::animation
