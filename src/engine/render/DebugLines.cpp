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

std::span<const LineDraw> OfThisFrame() {
    return Lines();
}

}  // namespace qh::DebugLines
