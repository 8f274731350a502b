/*
 * Collects lines for the current frame; the first use in a later frame, whether adding or reading,
 * empties the list.
 */
#include "engine/render/DebugLines.h"

#include <vector>

#include "engine/scene/Time.h"

namespace qh::DebugLines {
namespace {

struct Collected {
    int64_t frame = 0;
    std::vector<LineDraw> lines;
};

std::vector<LineDraw>& Lines() {
    auto& collected = RunLocal<Collected>();
    if (collected.frame != Time::FrameNumber()) {
        collected.frame = Time::FrameNumber();
        collected.lines.clear();
    }
    return collected.lines;
}

}  // namespace

void Add(Vec3 from, Vec3 to, Color color) {
    Lines().push_back({from, to, color});
}

void AddSphere(Vec3 centre, float radius, Color color) {
    // 24 segments of 15 degrees, so a sphere adds 72 lines.
    constexpr int kSegments = 24;
    constexpr float kSegmentAngle = 360.0F / kSegments;
    for (const auto& [axis, start] : {std::pair(kUp, kRight), std::pair(kRight, kForward), std::pair(kForward, kUp)}) {
        Vec3 spoke = start * radius;
        for (int segment = 0; segment < kSegments; ++segment) {
            // Each spoke is turned from the one before, so neighbouring segments share their end
            // point.
            const Vec3 next = AngleAxis(kSegmentAngle, axis) * spoke;
            Add(centre + spoke, centre + next, color);
            spoke = next;
        }
    }
}

std::span<const LineDraw> OfThisFrame() {
    // The span looks into the growing list, so a later `Add` may invalidate it.
    return Lines();
}

}  // namespace qh::DebugLines
