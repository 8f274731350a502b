/*
 * Registers the one living platform on construction and clears it on destruction.
 */
#include "engine/services/Platform.h"

#include <stdexcept>

namespace qh {
namespace {

Platform* current = nullptr;

}  // namespace

Platform& Platform::Current() {
    if (current == nullptr) {
        throw std::logic_error("There is no platform");
    }
    return *current;
}

Platform::Platform() {
    if (current != nullptr) {
        // Throwing here skips the destructor, so the platform already registered stays current.
        throw std::logic_error("There can be only one platform at a time");
    }
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

}  // namespace qh
