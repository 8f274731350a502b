/*
 * Leaves stains where a used nappy touches the floor outside a bin. CollisionStayed compares each
 * lasting contact with one list shared by all used nappies, so a nappy that lies still, or lies
 * close to another one's stain, adds nothing.
 */
#include "game/household/baby/DiaperUsed.h"

#include <algorithm>

#include "engine/data/Copy.h"
#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Random.h"
#include "game/core/scene/Tags.h"

namespace qh {
namespace {

constexpr float kStainSpacing = 1;  ///< Metres.
constexpr float kFullTurn = 360;    ///< Degrees.

/// The stains of all used nappies.
struct Stains {
    bool AnyNear(Vec3 point) {
        // Entries whose stain is gone compare equal to null. They go first, because the search
        // below dereferences what is left.
        std::erase(dirties, nullptr);
        return std::ranges::any_of(dirties, [point](const Ref<Transform>& stain) {
            // With a stain 0.8 m away the point counts as taken; at 1.2 m a new stain is made.
            return glm::distance(stain->Position(), point) <= kStainSpacing;
        });
    }

    std::vector<Ref<Transform>> dirties;
};

}  // namespace

REGISTER_COMPONENT(DiaperUsed);

void DiaperUsed::Describe(Description<DiaperUsed>& diaper) {
    diaper.Field("dirtyTemplate", &DiaperUsed::dirtyTemplate);
}

void DiaperUsed::CollisionStayed(const Collision& collision) {
    if (inBin || !IsFloor(*collision.collider)) {
        return;
    }
    auto& stains = RunLocal<Stains>();
    const Vec3 point = collision.points.front().position;
    if (stains.AnyNear(point)) {
        return;
    }
    const Ref<SceneObject> stain = Copy(*dirtyTemplate, point, AngleAxis(Random::Range(0.0F, kFullTurn), kUp));
    stain->GetTransform().SetLocalScale(Vec3(1));
    stain->SetActive(true);
    stains.dirties.emplace_back(stain->GetTransform());
}

}  // namespace qh
