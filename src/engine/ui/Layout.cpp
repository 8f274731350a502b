/*
 * Registers the layout component and describes its fields; `LayoutPass` does the lining up that
 * they ask for.
 */
#include "engine/ui/Layout.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Layout);

void Layout::Describe(Description<Layout>& layout) {
    layout.Field("flow", &Layout::flow)
        .Field("columns", &Layout::columns)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align);
}

}  // namespace qh
