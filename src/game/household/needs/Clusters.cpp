/*
 * Groups points in two passes. The first peels everything within `reach` of the front point off
 * the list, and the second merges groups whose means lie within `reach`. Both keep sums and
 * counts, so a merged centre is weighted by its points.
 */
#include "game/household/needs/Clusters.h"

#include <algorithm>

namespace qh {
namespace {

struct Cluster {
    Vec3 Centre() const { return sum / count; }

    void Join(const Cluster& other) {
        sum += other.sum;
        count += other.count;
    }

    Vec3 sum{0};
    float count = 0;
};

/// Takes the first point and all near it out of the list.
Cluster TakeCluster(std::vector<Vec3>& points, float reach) {
    // The seed is captured by copy because the sort moves the points about.
    const auto distance = [seed = points.front()](Vec3 point) { return glm::distance(point, seed); };
    std::ranges::stable_sort(points, {}, distance);
    Cluster cluster;
    auto point = points.begin();
    // The seed is taken untested, so each call shortens the list and the caller's loop ends.
    do {
        cluster.Join({*point, 1});
    } while (++point != points.end() && distance(*point) <= reach);
    points.erase(points.begin(), point);
    return cluster;
}

}  // namespace

std::vector<Vec3> ClusterCentres(std::vector<Vec3> points, float reach) {
    std::vector<Cluster> clusters;
    while (!points.empty()) {
        clusters.push_back(TakeCluster(points, reach));
    }

    std::vector<Vec3> centres;
    for (auto cluster = clusters.begin(); cluster != clusters.end();) {
        const auto isNear = [&](const Cluster& other) {
            return glm::distance(cluster->Centre(), other.Centre()) <= reach;
        };
        // A join moves the centre, so the same cluster is tested again. With reach 2.5 on one
        // axis, {0, 2} has centre 1 and joins {3}, which gives 5 / 3.
        if (const auto near = std::find_if(cluster + 1, clusters.end(), isNear); near != clusters.end()) {
            cluster->Join(*near);
            clusters.erase(near);
        } else {
            centres.push_back(cluster->Centre());
            ++cluster;
        }
    }
    return centres;
}

}  // namespace qh
