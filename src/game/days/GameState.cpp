/*
 * Makes the singleton's object outlive scene loads, after the base class's own set-up.
 */
#include "game/days/GameState.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(GameState);

void GameState::Init() {
    MonoSingleton::Init();
    Object().KeepAcrossLoads();
}

}  // namespace qh
