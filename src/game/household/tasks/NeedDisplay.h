#pragma once

#include <string>

namespace qh {

class Need;
class ProgressBar;

/// Brings a bar up to date with its need: the value, the time left and the pulse of a low level.
void ShowNeed(Need& need, ProgressBar& bar);

/// Minutes and seconds, such as "01:23", to the nearest second and never below zero.
std::string TimeLeftText(float seconds);

}  // namespace qh
