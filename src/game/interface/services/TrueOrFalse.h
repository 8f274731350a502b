#pragma once

namespace qh {

/// How analytics events and log lines spell a truth value.
constexpr const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace qh
