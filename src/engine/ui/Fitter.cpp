/*
 * Registers the component and describes its settings by name; it holds data and does no sizing
 * itself.
 */
#include "engine/ui/Fitter.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Fitter);

void Fitter::Describe(Description<Fitter>& fitter) {
    fitter.Field("width", &Fitter::width)
        .Field("height", &Fitter::height)
        .Field("minSize", &Fitter::minSize)
        .Field("maxWidth", &Fitter::maxWidth);
}

}  // namespace qh
