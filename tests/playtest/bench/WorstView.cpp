/*
 * Searches the zones for the viewpoints that are heaviest to render, by building each view's draw
 * list and batches and counting them. A grid of places is cut down to those where her capsule
 * fits; from each, 24 yaws and 3 pitches are weighed and ranked twice, by triangles and by draw
 * calls. Weighing moves her pivot and the main camera, which stay at the last view tried. Opening
 * the doors is a step of its own, which the search does not take.
 */
#include "playtest/bench/WorstView.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/physics/Body.h"
#include "engine/physics/Casts.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/culling/Portal.h"
#include "engine/render/culling/Zone.h"
#include "engine/render/paint/MeshBatches.h"
#include "engine/scene/World.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/bench/MeteredRun.h"
#include "playtest/skills/Mother.h"

namespace qh::playtest {
namespace {

constexpr float kDoorSwing = 2;     ///< Seconds.
constexpr float kFloorGap = 0.15F;  ///< Metres; clears the rugs.
constexpr int kYawStep = 15;        ///< Degrees.
constexpr int kFullTurn = 360;      ///< Degrees.
constexpr std::array kPitches{-10.0F, 10.0F, 30.0F};
constexpr std::size_t kViewsOfAKind = 8;

struct WeighedView {
    Viewpoint viewpoint;
    std::size_t triangles = 0;
    std::size_t drawCalls = 0;
};

/// Tells what a view takes without drawing it, which is far quicker.
class Scales {
public:
    WeighedView Weigh(const Viewpoint& viewpoint) {
        LookFrom(viewpoint);
        const Camera& camera = *Camera::Main();
        const DrawList& list = builder.Build(camera, camera.CurrentView().screenSize);
        batches.Build(list, false);
        WeighedView view{viewpoint, 0, batches.Batches().size() + list.sprites.size()};
        for (const MeshDraw& draw : list.meshes) {
            // Three indices make a triangle, so 300 give 100. A part with patches counts just the
            // indices that are seen, and one without counts them all.
            view.triangles += (draw.part->patches.empty() ? draw.part->indexCount : draw.seenIndexCount) / 3;
        }
        return view;
    }

private:
    FrameBuilder builder;
    MeshBatches batches;
};

/// Keeps the few heaviest views, the heaviest first.
void Rank(const WeighedView& view, std::size_t WeighedView::*weight, std::vector<WeighedView>& ranking) {
    // Kept in falling order, with a newcomer behind its equals: 50 goes into 90, 50, 20 as the
    // third. The resize then cuts off the ninth, so in a full list the earlier of two equals
    // stays.
    ranking.insert(std::ranges::upper_bound(ranking, view.*weight, std::greater(), weight), view);
    ranking.resize(std::min(ranking.size(), kViewsOfAKind));
}

bool CanStandAt(Vec3 feet) {
    const Ref<CapsuleCollider> own = mother::Hands().Get<CapsuleCollider>();
    // Her capsule is moved from where she stands now to the candidate place, and lifted so that
    // the floor itself is not in the way.
    const Volume capsule = own->WorldVolume().Shifted(feet - mother::Feet() + kUp * kFloorGap);
    std::vector<Ref<Collider>> inTheWay;
    FindOverlapping(capsule, inTheWay, {.hitsTriggers = false, .ignoredTree = own->Object()});
    // Something attached to a body does not block the place; a collider without one does.
    return std::ranges::all_of(inTheWay, [](const Ref<Collider>& each) { return each->AttachedBody() != nullptr; });
}

std::vector<Vec3> PlacesToStand(float spacing) {
    std::vector<Vec3> places;
    for (const Ref<Zone>& zone : FindAll<Zone>()) {
        const Bounds room = Bounds::Around(zone->center, zone->size / 2.0F).Moved(zone->GetTransform().Matrix());
        // The grid leaves out the far edge: from 0 to 2 at a spacing of 0.5 it gives 0, 0.5, 1 and
        // 1.5. The spacing must be above zero, or the loops do not end.
        for (float x = room.low.x; x < room.high.x; x += spacing) {
            for (float z = room.low.z; z < room.high.z; z += spacing) {
                places.emplace_back(x, 0, z);
            }
        }
    }
    std::erase_if(places, [](Vec3 place) { return !CanStandAt(place); });
    return places;
}

}  // namespace

void OpenAllDoors(MeteredRun& run) {
    for (const Ref<Portal>& portal : FindAll<Portal>()) {
        const Ref<Switcher> door = portal->Object().GetInChildren<Switcher>();
        if (door && !door->locked && !door->isOn) {
            door->Switch();
        }
    }
    run.StepSeconds(kDoorSwing);
}

std::vector<Viewpoint> FindHeaviestViews(float spacing) {
    const Vec3 feetToEye = mother::Eye() - mother::Feet();
    Scales scales;
    std::vector<WeighedView> byTriangles;
    std::vector<WeighedView> byDrawCalls;
    for (const Vec3& place : PlacesToStand(spacing)) {
        for (int yaw = 0; yaw < kFullTurn; yaw += kYawStep) {
            for (const float pitch : kPitches) {
                const WeighedView view = scales.Weigh({place + feetToEye, {pitch, yaw, 0}});
                Rank(view, &WeighedView::triangles, byTriangles);
                Rank(view, &WeighedView::drawCalls, byDrawCalls);
            }
        }
    }

    // A view that is heavy in both ways comes twice; the list holds 16 at most.
    std::vector<Viewpoint> heaviest;
    std::ranges::transform(byTriangles, std::back_inserter(heaviest), &WeighedView::viewpoint);
    std::ranges::transform(byDrawCalls, std::back_inserter(heaviest), &WeighedView::viewpoint);
    return heaviest;
}

void LookFrom(const Viewpoint& viewpoint) {
    // The pivot goes first, because the camera copies its pose.
    mother::Walker().pivot->SetPose(viewpoint.eye, Euler(viewpoint.degrees));
    Camera::Main()->GetTransform().SetPose(*mother::Walker().pivot);
}

}  // namespace qh::playtest
