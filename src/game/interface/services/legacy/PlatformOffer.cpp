#include "engine/data/Description.h"
#include "engine/scene/Component.h"

namespace qh {

/// Marks an offer that this platform does not make: its object removes itself.
class PlatformOffer : public Component {
public:
    void Created() override { Destroy(Object()); }
};

REGISTER_COMPONENT(PlatformOffer);

}  // namespace qh
