#include "game/interface/hud/HudCover.h"

#include <array>
#include <cstdint>

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/scene/RunLocal.h"
#include "engine/scene/Time.h"
#include "engine/ui/Element.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

constexpr float kGap = 6;  ///< Pixels between a cover and what it pushes aside.
/// A box pushed off one cover may land on the next, as on the stacked need bars.
constexpr int kPasses = 3;

/// Every marker and bubble of a frame looks at the same HUD, so what it covers is worked out once a frame.
struct Covers {
    std::vector<Ref<HudCover>> all;
    std::vector<Box> shown;        ///< What the shown covers cover, in their order.
    std::int64_t measuredIn = -1;  ///< The frame of `shown`; -1 once a cover has come or gone since.
};

Covers& TheCovers() {
    return RunLocal<Covers>();
}

Box Shifted(const Box& box, Vec2 by) {
    return {box.min + by, box.max + by};
}

/// How far the box reaches past the screen's edges, all four added up.
float OffScreen(const Box& box, Vec2 screen) {
    const Vec2 before = glm::max(-box.min, Vec2(0));
    const Vec2 after = glm::max(box.max - screen, Vec2(0));
    return before.x + before.y + after.x + after.y;
}

/// The shortest of the four ways off the cover that takes the box no farther off the screen, or none. A box that
/// already reaches past an edge, as a bubble by the top of the view does, may still move away from it.
Vec2 ShortestWayOff(const Box& box, const Box& cover, Vec2 screen) {
    const std::array<Vec2, 4> ways{Vec2(cover.min.x - kGap - box.max.x, 0), Vec2(cover.max.x + kGap - box.min.x, 0),
                                   Vec2(0, cover.min.y - kGap - box.max.y), Vec2(0, cover.max.y + kGap - box.min.y)};
    const float offBefore = OffScreen(box, screen);
    Vec2 best{0};
    float shortest = std::numeric_limits<float>::max();
    for (const Vec2& way : ways) {
        if (glm::length(way) < shortest && OffScreen(Shifted(box, way), screen) <= offBefore) {
            shortest = glm::length(way);
            best = way;
        }
    }
    return best;
}

/// The piece's own box, and all that it draws beyond it, such as a bar's icon and the name above it.
Box CoveredBy(const SceneObject& piece) {
    Box drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto isDrawn = [&piece](const SceneObject& part) {
        return &part == &piece || FindPart<Picture>(part) != nullptr || FindPart<Label>(part) != nullptr;
    };
    Rect::ForEachWorldBox(piece, isDrawn, [&drawn](const SceneObject& /*part*/, const Box& box) {
        drawn = {glm::min(drawn.min, box.min), glm::max(drawn.max, box.max)};
    });
    return drawn;
}

const std::vector<Box>& ShownCovers() {
    Covers& covers = TheCovers();
    if (covers.measuredIn == Time::FrameNumber()) {
        return covers.shown;
    }
    covers.shown.clear();
    for (const Ref<HudCover>& cover : covers.all) {
        if (!cover || !cover->Object().IsActive()) {
            continue;
        }
        if (const Box covered = CoveredBy(cover->Object()); !covered.IsEmpty()) {
            covers.shown.push_back(covered);
        }
    }
    covers.measuredIn = Time::FrameNumber();
    return covers.shown;
}

}  // namespace

REGISTER_COMPONENT(HudCover);

void HudCover::Enabled() {
    AddOnce(TheCovers().all, Ref<HudCover>(this));
    TheCovers().measuredIn = -1;
}

void HudCover::Disabled() {
    std::erase(TheCovers().all, Ref<HudCover>(this));
    TheCovers().measuredIn = -1;
}

Vec2 HudCover::WayOut(Box box, Vec2 screen) {
    Vec2 moved{0};
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Box& covered : ShownCovers()) {
            if (box.Overlap(covered).IsEmpty()) {
                continue;
            }
            const Vec2 way = ShortestWayOff(box, covered, screen);
            box = Shifted(box, way);
            moved += way;
        }
    }
    return moved;
}

}  // namespace qh
