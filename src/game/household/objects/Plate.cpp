#include "game/household/objects/Plate.h"

#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Casts.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/Log.h"
#include "game/core/scene/Tags.h"

namespace qh {
namespace {

constexpr float kBreakingSpeed = 6.5F;  ///< Metres per second.
constexpr float kNearTheFloor = 0.5F;   ///< Metres.
constexpr float kDustGap = 0.01F;       ///< Metres below the plate.
constexpr float kRayLift = 0.2F;        ///< Metres.
constexpr Vec3 kFacingDown{90, 0, 0};

}  // namespace

REGISTER_COMPONENT(Plate);

void Plate::Describe(Description<Plate>& plate) {
    plate.Field("rb", &Plate::rb)
        .Field("splinters", &Plate::splinters)
        .Field("dust", &Plate::dust)
        .Field("renderers", &Plate::renderers)
        .Method("ShowSplinters", &Plate::ShowSplinters);
}

void Plate::Frame() {
    if (!broke || !splinters) {
        return;
    }
    for (const Ref<MeshVisual>& renderer : renderers) {
        renderer->SetEnabled(false);
    }
    const float height = GetTransform().Position().y - point.y;
    const float distance = glm::distance(GetTransform().Position(), point);
    Log::Info("Broke {} {}", height, distance);
    if (height > 0 && distance > kNearTheFloor) {
        ShatterInTheAir(distance);
    } else {
        ShowSplinters();
    }
    broke = false;
    rb->SetKinematic(true);
}

void Plate::CollisionBegan(const Collision& collision) {
    if (glm::length(collision.relativeVelocity) <= kBreakingSpeed) {
        return;
    }
    std::vector<CastHit> below;
    // From a little higher: a plate that lands flat has its origin in the floor, where a ray would not see it.
    CastRayAll(GetTransform().Position() + kUp * kRayLift, -kUp, kEndless, below);
    const auto isFloor = [](const CastHit& hit) { return IsFloor(*hit.collider); };
    if (const auto floor = std::ranges::find_if(below, isFloor); floor != below.end()) {
        Log::Error("Broke");
        broke = true;
        point = floor->point;
    }
}

void Plate::ShowSplinters() const {
    splinters->SetParent(nullptr);
    Transform& placed = splinters->GetTransform();
    placed.SetPose(point, Euler(0, EulerAngles(placed.Rotation()).y, 0));
    splinters->SetActive(true);
    // Also after a break in the air, where it would stay on unseen, in the way of her aim.
    Object().SetActive(false);
}

void Plate::ShatterInTheAir(float fall) {
    dust->SetParent(nullptr);
    dust->GetTransform().SetPose(GetTransform().Position() - kUp * kDustGap, Euler(kFacingDown));
    dust->SetActive(true);
    CallLater("ShowSplinters", std::sqrt(2 * fall / kGravity));
}

}  // namespace qh
