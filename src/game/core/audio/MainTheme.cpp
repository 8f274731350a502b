/*
 * Makes the first theme created the shared one and destroys the object of later ones.
 */
#include "game/core/audio/MainTheme.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(MainTheme);

void MainTheme::Created() {
    if (instance) {
        Destroy(Object());
    } else {
        instance = this;
    }
    Object().KeepAcrossLoads();
}

}  // namespace qh
