#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace qh {

enum class Flow : std::uint8_t { Row, Column, Grid };

constexpr auto EnumNames(Flow /*tag*/) {
    return std::to_array<std::string_view>({"Row", "Column", "Grid"});
}

/// Lines up the shown children that have a `Rect`, from the left and from the top. Each keeps its own size.
class Layout : public Component {
public:
    static void Describe(Description<Layout>& layout);

    Flow flow = Flow::Row;
    int columns = 3;    ///< Of a grid.
    float spacing = 0;  ///< Canvas units between neighbours.
    Margins padding;
    Alignment align = Alignment::Centre;
};

}  // namespace qh
