/*
 * Works on one shared need level: each frame it fades the dirt on the skin, then either washes the
 * hands in water or lets dirty ones soil the held item at intervals. Without that need the hands
 * count as clean.
 */
#include "game/player/hands/HandHygiene.h"

#include "engine/scene/Time.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/objects/DirtyScript.h"
#include "game/player/items/Item.h"

namespace qh {
namespace {

constexpr float kDirtyLevel = 0.1F;
constexpr float kDirtFromItem = 0.301F;
constexpr float kWashRate = 0.5F;   ///< Per second.
constexpr float kSoilInterval = 1;  ///< Seconds.
constexpr float kDecalSnap = 0.01F;

void Soil(const Item& item) {
    if (const auto dirt = item.Get<DirtyScript>()) {
        dirt->Dirty();
    }
}

}  // namespace

bool HandHygiene::IsDirty() const {
    return hygien && hygien->level <= kDirtyLevel;
}

void HandHygiene::Update(Ref<Item> held, MeshVisual& skin) {
    FadeDecal(skin);
    // Dirty hands that hold something do not wash, even in water. Otherwise the level gains 0.5
    // per second there, so going from 0.1 to 1 takes about 1.8 seconds.
    if (!IsDirty() || !held) {
        if (waterCollider && hygien && hygien->level < 1) {
            hygien->level += kWashRate * Time::Delta();
        }
    } else if (dirtyTimer <= 0) {
        dirtyTimer = kSoilInterval;
    } else {
        dirtyTimer -= Time::Delta();
        if (dirtyTimer <= 0) {
            Soil(*held);
        }
    }
}

void HandHygiene::Touch(const Item& item) const {
    if (IsDirty()) {
        Soil(item);
    } else if (hygien && !IsClean(item.Get<DirtyScript>())) {
        hygien->AddDirty(kDirtFromItem);
    }
}

void HandHygiene::LetGo() {
    dirtyTimer = kSoilInterval;
}

void HandHygiene::FadeDecal(MeshVisual& skin) {
    const float target = IsDirty() ? 1 : 0;
    if (decalLevel != target) {
        decalLevel = Lerp(decalLevel, target, Time::Delta());
        // The lerp only nears its target, so the last 0.01 is snapped; after that the material is
        // left alone.
        decalLevel = std::abs(decalLevel - target) <= kDecalSnap ? target : decalLevel;
        DirtyScript::MessMaterial(skin, decalLevel);
    }
}

}  // namespace qh
