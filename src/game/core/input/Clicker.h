#pragma once

#include <optional>

#include "engine/physics/Casts.h"
#include "engine/scene/Component.h"
#include "game/core/input/IBlocker.h"

namespace qh {

class Camera;

/// Turns a tap on something that she can use into a turn of the view to it and, within reach, a press of "ReachOut".
class Clicker : public Component {
public:
    static void Describe(Description<Clicker>& clicker);
    /// Empty in a scene without controls.
    static Ref<Clicker> Instance() { return instance; }
    /// The press that is under way, or one that comes this very frame, is no tap. Harmless without a detector.
    static void SwallowTap();

    void Created() override { instance = this; }
    void FirstFrame() override { CollectBlockers(blockersObjects, blockers); }
    void Frame() override;
    void AfterFrame() override;

    bool PointerOverUI();
    /// What a tap along the ray meets first: a thing with interfaces, which it taps, or something solid, which ends it.
    std::optional<CastHit> Met(Vec3 origin, Vec3 direction);

    inline static Ref<Clicker> instance;

    Ref<Camera> cam;    ///< The main camera when it is not set.
    float maxDist = 5;  ///< Metres.
    std::vector<Ref<SceneObject>> blockersObjects;
    std::vector<Ref<IBlocker>> blockers;
    bool log = false;
    std::vector<Ref<SceneObject>> skip;       ///< Elements that a tap passes through.
    std::vector<Ref<SceneObject>> blockers2;  ///< A press that begins on one of these is no tap.
    bool down = false;                        ///< The last press may still become a tap.
    bool drop = false;                        ///< The next press will not.

private:
    void Press();
    void Release();
    void Tap(const CastHit& hit);

    Vec2 startPoint{0};
    int64_t pressFrame = -1;
    std::vector<Ref<SceneObject>> elements;
    std::vector<Ref<SceneObject>> pressedOn;  ///< The elements under the press that a tap does not pass through.
    std::vector<CastHit> hits;
};

/// Keeps the touches on its panel, and the one that closes it, from reaching the room as taps.
class DisableClicker : public Component {
public:
    void Frame() override;
    void Disabled() override { Clicker::SwallowTap(); }
};

}  // namespace qh
