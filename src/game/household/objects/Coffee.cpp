/*
 * Moves and scales the liquid's surface by `level`, and lets it run out once the cup leans further
 * than `maxAngCurve` allows. The stream leaves the cup's tree in the first frame, so that it does
 * not tilt with the cup; a point that stays in the tree marks the rim, and the stream is moved
 * there every frame. `timer` keeps the stream on briefly after the last spill.
 */
#include "game/household/objects/Coffee.h"

#include "engine/data/Description.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr float kLeastTilt = 0.1F;   ///< Degrees.
constexpr float kPourRate = 0.33F;   ///< Of a full cup, per second.
constexpr float kAfterflow = 0.5F;   ///< Seconds that the stream outlasts a spill.
constexpr float kRimRadius = 0.15F;  ///< Metres.
constexpr float kStreamAlpha = 0.7F;

}  // namespace

REGISTER_COMPONENT(Coffee);

void Coffee::Describe(Description<Coffee>& coffee) {
    coffee.Field("minPos", &Coffee::minPos)
        .Field("maxPos", &Coffee::maxPos)
        .Field("radiusOverLevel", &Coffee::radiusOverLevel)
        .Field("maxAngCurve", &Coffee::maxAngCurve)
        .Field("level", &Coffee::level)
        .Field("scale", &Coffee::scale)
        .Field("cup", &Coffee::cup)
        .Field("particles", &Coffee::particles)
        .Field("coffeeColor", &Coffee::coffeeColor)
        .Field("waterColor", &Coffee::waterColor)
        .Method("SetState", &Coffee::SetState);
}

void Coffee::Created() {
    rend = Get<MeshVisual>();
}

void Coffee::FirstFrame() {
    // Must come before the detaching, which loses the parent.
    target = SceneObject::Create("PourPoint", particles->Object().Parent());
    particles->Object().SetParent(nullptr);
    particles->SetEmitting(false);
}

void Coffee::Frame() {
    GetTransform().SetLocalPosition(kUp * (minPos + level * (maxPos - minPos)));
    GetTransform().SetLocalScale(scale * radiusOverLevel.At(level));

    const float ang = Angle(cup->Up(), kUp);
    // An upright cup has no low side for `Spill` to find, so the least tilt holds even where the
    // curve gives 0.
    if (ang > kLeastTilt && ang > maxAngCurve.At(level)) {
        Spill();
    } else if (timer <= 0 && IsPouring()) {
        particles->SetEmitting(false);
    }
    timer = glm::max(0.0F, timer - Time::Delta());
    // An empty cup that is still tilted does not reach the branch above, so its stream is stopped
    // here.
    if (level <= 0 && timer <= 0 && IsPouring()) {
        particles->SetEmitting(false);
    }
    particles->GetTransform().SetPosition(target->GetTransform().Position());
}

void Coffee::Destroyed() {
    // The stream has left the cup's tree, and would outlive it.
    if (particles) {
        Destroy(particles->Object());
    }
}

void Coffee::SetState(bool coffee) {
    isItCoffee = coffee;
    rend->color = coffee ? coffeeColor : waterColor;
    particles->startColor = rend->color.WithAlpha(kStreamAlpha);
}

bool Coffee::IsPouring() const {
    return target && particles->IsEmitting();
}

void Coffee::Spill() {
    const Vec3 outwards = Normalized(Flattened(cup->Up()));
    // In the cup's own axes this is the way to the low side of the rim: leaning 30 degrees towards
    // x, an otherwise unturned cup gets the point (0.15, 0.26, 0) with the default `maxPos`.
    const Vec3 lowSide = Normalized(Flattened(cup->DirectionToLocal(outwards)));
    target->GetTransform().SetLocalPosition(kUp * maxPos + lowSide * kRimRadius);
    particles->GetTransform().SetRotation(RotationFacing(-kUp, outwards));
    // Only now, so that the afterflow of an empty cup still follows the rim.
    if (level <= 0) {
        return;
    }
    if (!IsPouring()) {
        particles->SetEmitting(true);
    }
    timer = kAfterflow;
    level -= kPourRate * Time::Delta();
}

}  // namespace qh
