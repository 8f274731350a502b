#pragma once

#include <string>

#include "engine/services/Device.h"
#include "engine/services/Platform.h"

namespace qh {

/// Completes an address of our own ad server, which wants to know the app and its store.
inline std::string MarketAddress(const std::string& start) {
    return start + Platform::Current().GetDevice().AppId() + "&market=android";
}

}  // namespace qh
