/*
 * Hands out numbered slots by which a Handle can tell whether its target still lives; freed slots
 * form a chain through nextFree and are reused before new ones are made.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/TypeName.h"

namespace qh {
namespace {

constexpr uint32_t kNoSlot = UINT32_MAX;

uint32_t firstFree = kNoSlot;

}  // namespace

Handle::Slot* Handle::slots = nullptr;

Handle Handle::Acquire(Referable& target) {
    static std::vector<Slot> storage;
    if (firstFree == kNoSlot) {
        firstFree = static_cast<uint32_t>(storage.size());
        storage.push_back({.target = nullptr, .generation = 1, .nextFree = kNoSlot});
        // Taken again, since push_back may move the storage.
        slots = storage.data();
    }
    const uint32_t taken = firstFree;
    firstFree = slots[taken].nextFree;
    slots[taken].target = &target;
    return {taken, slots[taken].generation};
}

void Handle::Release() const {
    // The raised generation ends old handles: once slot 5 is released at generation 1, its next
    // taker gets generation 2, and the old pair no longer matches.
    slots[slot] = {.target = nullptr, .generation = generation + 1, .nextFree = firstFree};
    firstFree = slot;
}

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("followed an empty " + TypeName(refType));
}

}  // namespace qh
