/*
 * Gives lessons a default job of one empty frame, and an endless idle to close with.
 */
#include "game/days/tutorials/Tutorial.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Tutorial);

Routine Tutorial::Job() {
    co_await NextFrame();
}

Routine Tutorial::Idle() {
    over = true;
    while (true) {
        co_await NextFrame();
    }
}

}  // namespace qh
