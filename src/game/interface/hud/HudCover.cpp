#include "game/interface/hud/HudCover.h"

#include <array>

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/scene/RunLocal.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

constexpr float kGap = 6;  ///< Pixels between a cover and what it pushes aside.
/// A box pushed off one cover may land on the next, as on the stacked need bars.
constexpr int kPasses = 3;

std::vector<Ref<HudCover>>& Covers() {
    return RunLocal<std::vector<Ref<HudCover>>>();
}

Box Shifted(const Box& box, Vec2 by) {
    return {box.min + by, box.max + by};
}

bool IsOnScreen(const Box& box, Vec2 screen) {
    return box.min.x >= 0 && box.min.y >= 0 && box.max.x <= screen.x && box.max.y <= screen.y;
}

/// The shortest of the four ways off the cover that keeps the box on the screen, or none.
Vec2 ShortestWayOff(const Box& box, const Box& cover, Vec2 screen) {
    const std::array<Vec2, 4> ways{Vec2(cover.min.x - kGap - box.max.x, 0), Vec2(cover.max.x + kGap - box.min.x, 0),
                                   Vec2(0, cover.min.y - kGap - box.max.y), Vec2(0, cover.max.y + kGap - box.min.y)};
    Vec2 best{0};
    float shortest = std::numeric_limits<float>::max();
    for (const Vec2& way : ways) {
        if (glm::length(way) < shortest && IsOnScreen(Shifted(box, way), screen)) {
            shortest = glm::length(way);
            best = way;
        }
    }
    return best;
}

}  // namespace

REGISTER_COMPONENT(HudCover);

void HudCover::Enabled() {
    AddOnce(Covers(), Ref<HudCover>(this));
}

void HudCover::Disabled() {
    std::erase(Covers(), Ref<HudCover>(this));
}

Vec2 HudCover::WayOut(Box box, Vec2 screen) {
    Vec2 moved{0};
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Ref<HudCover>& cover : Covers()) {
            const Ref<Rect> rect = cover ? cover->Get<Rect>() : nullptr;
            if (!rect || !cover->Object().IsActive()) {
                continue;
            }
            const Box covered = rect->WorldBox();
            if (covered.IsEmpty() || box.Overlap(covered).IsEmpty()) {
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
