/*
 * Turns data nodes into plain values. Numbers, flags and texts come straight from the node,
 * vector-like types share ReadVector, and input of the wrong shape fails at its node, so that the
 * error can point there.
 */
#include "engine/data/Values.h"

#include <charconv>

#include <fmt/core.h>

namespace qh {
namespace {

template <class Vector>
Vector ReadVector(const DataNode& node) {
    if (node.IsScalar()) {
        // The number 2 becomes (2, 2, 2) for a Vec3.
        return Vector(node.AsFloat());
    }
    if (node.AsList().size() != Vector::length()) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = node.AsList()[i].AsFloat();
    }
    return vector;
}

// Accepts "#rrggbb" and "#rrggbbaa". The short form gets "ff" appended, so "#f9c8aa" is read as
// "#f9c8aaff" and is opaque.
Color ReadHexColor(const DataNode& node) {
    constexpr size_t kOpaqueLength = std::string_view("#rrggbb").size();
    const std::string text = node.AsText().size() == kOpaqueLength ? node.AsText() + "ff" : node.AsText();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // The length is tested first, so that text[0] and text[1] exist. from_chars stops at the first
    // letter that is no hex digit, and then its end differs from the text's.
    if (text.size() != kOpaqueLength + 2 || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
        node.Fail(R"(expected a colour such as "#f9c8aa")");
    }
    // For "#f9c8aa", a shift of 24 leaves 0xf9, which is 249, and 249 / 255 is about 0.98.
    const auto part = [bits](uint32_t shift) { return static_cast<float>((bits >> shift) & 0xFFU) / 255; };
    return {part(24), part(16), part(8), part(0)};
}

}  // namespace

void ReadValue(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadValue(const DataNode& node, int& value) {
    value = node.AsInt();
}

void ReadValue(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void ReadValue(const DataNode& node, std::string& value) {
    value = node.AsText();
}

void ReadValue(const DataNode& node, Vec2& value) {
    value = ReadVector<Vec2>(node);
}

void ReadValue(const DataNode& node, Vec3& value) {
    value = ReadVector<Vec3>(node);
}

void ReadValue(const DataNode& node, Vec4& value) {
    value = ReadVector<Vec4>(node);
}

void ReadValue(const DataNode& node, Quat& value) {
    // A rotation is written as three Euler angles, not as the four parts of a quaternion.
    value = Euler(ReadVector<Vec3>(node));
}

void ReadValue(const DataNode& node, Color& value) {
    // A list must give all four parts, alpha included; only the hex form may leave it out.
    if (node.IsList()) {
        const auto parts = ReadVector<Vec4>(node);
        value = {parts.x, parts.y, parts.z, parts.w};
    } else {
        value = ReadHexColor(node);
    }
}

void ReadValue(const DataNode& node, Curve& value) {
    // Drops the keys of a default curve, which would otherwise precede those read. Keys keep the
    // order of the file.
    value.keys.clear();
    for (const DataNode& key : node.AsList()) {
        value.keys.push_back(ReadVector<Vec2>(key));
    }
}

size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names) {
    // The match is exact, and the position found is the result: the second name gives 1.
    const auto found = std::ranges::find(names, node.AsText());
    if (found == names.end()) {
        node.Fail(UnknownName("value", node.AsText(), {names.begin(), names.end()}));
    }
    return static_cast<size_t>(found - names.begin());
}

}  // namespace qh
