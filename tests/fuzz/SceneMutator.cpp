// Random bytes rarely get past the parser. These changes keep a scene well-formed and make its values absurd.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "engine/math/RandomStream.h"
#include "engine/scene/ComponentType.h"

// libFuzzer supplies this at link time; it mutates the buffer in place and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace qh {
namespace {

constexpr std::array kNumbers{"0", "-1", "1", "2", "1e-30", "-1e-9", "999", "1e6", "-1e6", "3e38", "2147483647"};
constexpr std::array kOthers{"~", "true", "false", ".", "..", "[]", "{}", "[~]", "[., .]", "[{}]", "''", "[[0, 0]]"};
constexpr std::string_view kNumberCharacters = "0123456789.-e";

template <class List>
const auto& AnyOf(const List& list, RandomStream& random) {
    // The upper bound of Range is exclusive, so the index stays inside the list. An empty list has
    // no valid index, which is why AddComponent checks the fields first.
    return list[random.Range(0, static_cast<int>(list.size()))];
}

void ReplaceNumber(std::string& scene, RandomStream& random) {
    // The search runs forward from a random place, so a scene with no digit after it stays
    // unchanged. The + 1 keeps the range non-empty for an empty scene.
    const size_t digit = scene.find_first_of("0123456789", random.Range(0, static_cast<int>(scene.size()) + 1));
    if (digit != std::string::npos) {
        // In "x: -12.5" the digit found at 4 leads back to the sign at 3. A number that opens the
        // text gives npos, and npos + 1 wraps to 0. The letter e counts as part of a number, so
        // "name3" loses "e3".
        const size_t begin = scene.find_last_not_of(kNumberCharacters, digit) + 1;
        scene.replace(begin, scene.find_first_not_of(kNumberCharacters, digit) - begin, AnyOf(kNumbers, random));
    }
}

/// Any registered component with one odd field, on a new object at the end of the scene.
void AddComponent(std::string& scene, RandomStream& random) {
    const ComponentType& type = *AnyOf(ComponentType::All(), random);
    std::string field;
    if (!type.members.fields.empty()) {
        // Two times in three the value is a number, otherwise one of the odd shapes.
        const char* value = random.Range(0, 3) > 0 ? AnyOf(kNumbers, random) : AnyOf(kOthers, random);
        field = fmt::format("{}: {}", AnyOf(type.members.fields, random)->name, value);
    }
    // Doubled braces print as single ones: Rotate with speed 999 becomes {components: {Rotate:
    // {speed: 999}}}.
    scene += fmt::format("  - {{components: {{{}: {{{}}}}}}}\n", type.name, field);
}

}  // namespace
}  // namespace qh

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    // All choices come from the seed, so the same input and seed give the same scene.
    qh::RandomStream random(seed);
    const int kind = random.Range(0, 3);
    if (kind == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::string scene(data, data + size);
    (kind == 1 ? qh::ReplaceNumber : qh::AddComponent)(scene, random);
    // The buffer holds maxSize bytes, so a longer scene is cut, even in the middle of an entry.
    scene.resize(std::min(scene.size(), maxSize));
    std::ranges::copy(scene, data);
    return scene.size();
}
