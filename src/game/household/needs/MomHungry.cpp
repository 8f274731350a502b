/*
 * Counts down a pause, then lets the level fall, and marks clusters of food while it is low. A
 * non-empty `markers` also serves as the sign that the places are marked, so they are worked out
 * once per low spell and do not follow the food afterwards.
 */
#include "game/household/needs/MomHungry.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "game/household/needs/Clusters.h"
#include "game/household/needs/NeedMarkers.h"
#include "game/household/objects/Food.h"

namespace qh {
namespace {

constexpr float kClusterReach = 2.5F;   ///< Metres.
constexpr float kMarkerHeight = 0.75F;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(MomHungry);

void MomHungry::Describe(Description<MomHungry>& hunger) {
    hunger.Base<Need>()
        .Field("hungryTimer", &MomHungry::hungryTimer)
        .Field("onOverflow", &MomHungry::onOverflow)
        .Field("setMarkers", &MomHungry::setMarkers)
        .Field("sprites", &MomHungry::sprites)
        .Method("Eat", &MomHungry::Eat);
}

void MomHungry::OnUpdate() {
    if (hungryTimer > 0) {
        hungryTimer -= Time::Delta();
    } else if (Fall()) {
        onOverflow.Invoke();
    }

    if (setMarkers && !IsLow()) {
        UnmarkFood();
    } else if (setMarkers && markers.empty()) {
        MarkFood();
    }
    red.Follow(*this);
}

void MomHungry::Eat(float amount) {
    // The pause is set, not added to: two quick bites still give 5 seconds. A bite of 0.5 takes a
    // level of 0.3 to 0.8, and one of 0.7 to 1.
    hungryTimer = kGrace;
    Raise(amount);
}

void MomHungry::MarkFood() {
    std::vector<Vec3> places;
    for (const Ref<Food>& food : FindAll<Food>()) {
        places.push_back(food->GetTransform().Position());
    }
    for (const Vec3& centre : ClusterCentres(std::move(places), kClusterReach)) {
        // A cluster's centre has no object of its own, so a bare one is created for the marker to
        // follow.
        const Ref<SceneObject> point = SceneObject::Create("TargetPoint");
        point->GetTransform().SetPosition(centre);
        NeedMarkers::Instance().HightlightObject(point, kMarkerHeight, sprites);
        markers.push_back(point);
    }
}

void MomHungry::UnmarkFood() {
    for (const Ref<SceneObject>& point : markers) {
        NeedMarkers::Instance().UnHightlightObject(point);
        Destroy(point);
    }
    markers.clear();
}

}  // namespace qh
