#pragma once

#include "engine/services/PlayerNotice.h"

namespace qh {

/// Covers the game with a message until the player dismisses it. Not every desktop can show a message box of its own.
void ShowNotice(const PlayerNotice& notice);

}  // namespace qh
