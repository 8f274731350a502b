#pragma once

#include <string>

namespace qh {

/// Covers the game with a message until the player dismisses it. Not every desktop can show a message box of its own.
void ShowNotice(const std::string& message);

}  // namespace qh
