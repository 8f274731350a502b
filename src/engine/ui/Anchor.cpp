/*
 * Reads anchors and margins from data. Both accept lists through ReadTwoPairs, which widens two
 * numbers to four; an anchor that is not a list is looked up by name in a fixed table.
 */
#include "engine/ui/Anchor.h"

#include <algorithm>

#include "engine/data/Values.h"

namespace qh {
namespace {

struct NamedAnchor {
    std::string_view name;
    Box area;
};

// Each area gives its lower left corner, then its upper right one. Equal corners make a point,
// while FillBottom, from {0, 0} to {1, 0}, spans the width along the bottom edge.
constexpr auto kNamedAnchors = std::to_array<NamedAnchor>({
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Left", {{0, 0.5F}, {0, 0.5F}}},
    {"Centre", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"Right", {{1, 0.5F}, {1, 0.5F}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5F, 1}, {0.5F, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5F}, {1, 0.5F}}},
    {"FillHeight", {{0.5F, 0}, {0.5F, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
});

/// Two numbers stand for both halves.
Vec4 ReadTwoPairs(const DataNode& node) {
    if (node.IsList() && node.AsList().size() == 2) {
        // [10, 20] becomes {10, 20, 10, 20}: margins of 10 left and right and 20 below and above,
        // or for an anchor two equal corners, which is a point.
        const auto pair = ReadAs<Vec2>(node);
        return {pair, pair};
    }
    return ReadAs<Vec4>(node);
}

}  // namespace

void ReadValue(const DataNode& node, Anchor& anchor) {
    if (node.IsList()) {
        const Vec4 corners = ReadTwoPairs(node);
        anchor.area = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    // The choice is used as an index into the table, so the names must keep its order.
    std::array<std::string_view, kNamedAnchors.size()> names;
    std::ranges::transform(kNamedAnchors, names.begin(), &NamedAnchor::name);
    anchor.area = kNamedAnchors[ReadChoice(node, names)].area;
}

void ReadValue(const DataNode& node, Margins& margins) {
    const Vec4 sides = ReadTwoPairs(node);
    margins = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace qh
