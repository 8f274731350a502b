#include "playtest/skills/Eyes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/paint/DrawList.h"
#include "engine/scene/RunLocal.h"
#include "engine/scene/Time.h"

namespace qh::playtest::eyes {
namespace {

constexpr float kRoomAround = 1.15F;  ///< How much wider the glance is than the box.
constexpr float kWidestGlance = 100;  ///< Degrees, for a box that she stands in or next to.
constexpr float kNarrowestGlance = 0.5F;
constexpr float kNearPlane = 0.05F;  ///< Metres, as her camera's.
constexpr float kFarPlane = 60;
constexpr float kSteepest = 0.99F;     ///< Of a glance straight up or down, which turns round another axis.
constexpr float kPixelsAcross = 8;     ///< Of the narrower side of a box.
constexpr float kThinnest = 0.001F;    ///< Of the way across the view, one metre ahead.
constexpr float kLargestGlance = 128;  ///< Pixels along each side.
constexpr int kMiddleSize = 3;         ///< Pixels of the middle of her view.
constexpr float kMiddleField = 0.3F;   ///< Degrees.

/// What is kept of the world between two questions in the same frame.
struct Memory {
    FrameBuilder builder;
    std::int64_t builtInFrame = -1;
    IdPicture picture;
    IdPicture silhouette;  ///< Of one thing alone, to hold against the picture of everything.
};

Memory& Remembered() {
    return RunLocal<Memory>();
}

const SceneObject* MiddleOf(const View& view, const IdPicture::Filter& includes) {
    IdPicture& picture = Remembered().picture;
    picture.Draw(World(), view, includes);
    return picture.At(kMiddleSize / 2, kMiddleSize / 2);
}

}  // namespace

void Open() {
    RunLocal<MeshKeeping>().keepsVertices = true;
}

const DrawList& World() {
    Memory& memory = Remembered();
    if (memory.builtInFrame != Time::FrameNumber()) {
        View everywhere;
        if (const Ref<Camera> camera = Camera::Main()) {
            everywhere = camera->DrawnView(Vec2(kGlanceSize));
        }
        memory.builder.Build(everywhere, Culling::Listing);
        memory.builtInFrame = Time::FrameNumber();
    }
    return memory.builder.List();
}

Bounds DrawnBox(const SceneObject& object) {
    Bounds box;
    for (const MeshDraw& draw : World().meshes) {
        if (draw.owner != nullptr && draw.owner->IsWithin(object)) {
            box.Include(draw.bounds);
        }
    }
    return box;
}

bool Shows(const IdPicture& picture, int x, int y, const SceneObject& object) {
    const SceneObject* drawn = picture.At(x, y);
    return drawn != nullptr && drawn->IsWithin(object);
}

const IdPicture& Glance(Vec3 eye, const Bounds& box, const SceneObject* only, float detail) {
    const Vec3 toBox = box.Center() - eye;
    const bool isUpright = std::abs(glm::dot(Normalized(toBox), kUp)) > kSteepest;
    View view{.eye = eye,
              .rotation = RotationFacing(toBox, isUpright ? kForward : kUp),
              .lens = {kWidestGlance, kNearPlane, kFarPlane},
              .screenSize = Vec2(kGlanceSize)};
    // Wide enough for the corners of the box as they show from there, and with a few pixels across its narrower side,
    // so that a thin thing, such as a stream of water, is not lost between them.
    Vec2 reach(0);
    bool isAround = false;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 place = glm::mix(box.low, box.high, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
        const Vec3 local = glm::conjugate(view.rotation) * (place - eye);
        isAround |= local.z <= kNearPlane;
        reach = glm::max(reach, glm::abs(Vec2(local) / std::max(local.z, kNearPlane)));
    }
    if (!isAround) {
        const float widest = std::max(reach.x, reach.y) * kRoomAround;
        view.lens.fieldOfView = Clamp(Degrees(2 * std::atan(widest)), kNarrowestGlance, kWidestGlance);
        const float across =
            kPixelsAcross * std::max(reach.x, reach.y) / std::max(std::min(reach.x, reach.y), kThinnest);
        view.screenSize = Vec2(Clamp(std::ceil(across), kGlanceSize, kLargestGlance));
    }
    view.screenSize = glm::min(view.screenSize * detail, Vec2(kLargestGlance));
    // What lies wholly behind the box cannot hide it.
    const float farthest = glm::distance(eye, box.Center()) + glm::length(box.HalfSize());
    const auto isSeen = [only, eye, farthest](const MeshDraw& draw) {
        if (draw.inFront || draw.bounds.DistanceTo(eye) > farthest) {
            return false;
        }
        return only == nullptr || (draw.owner != nullptr && draw.owner->IsWithin(*only));
    };
    IdPicture& picture = only != nullptr ? Remembered().silhouette : Remembered().picture;
    picture.Draw(World(), view, isSeen);
    return picture;
}

const SceneObject* SeenThrough(Vec3 eye, Vec3 point) {
    const Vec3 ahead = point - eye;
    const bool isUpright = std::abs(glm::dot(Normalized(ahead), kUp)) > kSteepest;
    const View view{.eye = eye,
                    .rotation = RotationFacing(ahead, isUpright ? kForward : kUp),
                    .lens = {kMiddleField, kNearPlane, kFarPlane},
                    .screenSize = Vec2(kMiddleSize)};
    return MiddleOf(view, [](const MeshDraw& draw) { return !draw.inFront; });
}

const SceneObject* InTheMiddle() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    View view = camera->DrawnView(Vec2(kMiddleSize));
    view.lens.fieldOfView = kMiddleField;
    return MiddleOf(view, {});
}

}  // namespace qh::playtest::eyes
