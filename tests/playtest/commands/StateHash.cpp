/*
 * Folds the state of the world into one number, byte by byte, so that two runs can be told apart
 * by a short text.
 */
#include "playtest/commands/StateHash.h"

#include <span>

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/household/needs/Need.h"
#include "playtest/skills/Mother.h"

namespace qh::playtest {

template <class Value>
void StateHash::AddBytes(const Value& value) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    // Takes the exact bits, so the smallest difference in a float changes the hash. A type with
    // padding would bring in stray bytes.
    for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
        hash = (hash ^ std::to_integer<std::uint64_t>(byte)) * kPrime;
    }
}

void StateHash::Add(std::int64_t number) {
    AddBytes(number);
}

void StateHash::AddWorld() {
    Add(Time::FrameNumber());
    AddBytes(mother::Eye());
    AddBytes(mother::Gaze());
    // The order of the items counts as well as their places.
    for (const Ref<Item>& item : FindAll<Item>()) {
        AddBytes(item->GetTransform().Position());
        AddBytes(item->GetTransform().Rotation());
    }
    for (const Ref<Need>& need : FindAll<Need>()) {
        AddBytes(need->level);
    }
}

std::string StateHash::Text() const {
    return fmt::format("{:016x}", hash);
}

}  // namespace qh::playtest
