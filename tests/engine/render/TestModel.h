/*
 * Assembles a small glTF binary in memory: JSON with the changes applied, then a 100-byte buffer,
 * both wrapped in length-prefixed chunks. The lengths are computed after the replacements, so a
 * changed JSON still sits in a well-formed container and a test reaches the error it is after.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace qh {

/// A glTF binary with one triangle that faces +z and points along +x: (0, -1), (2, 0), (0, 1). The node `Sail` shows it
/// rigidly, and the hidden node `Skin` on the bone `Bone`. A test changes it by replacing pieces of its JSON.
inline std::string TestModel(std::initializer_list<std::pair<std::string_view, std::string_view>> changes) {
    std::string json = R"({"asset": {"version": "2.0"},
      "nodes": [
        {"name": "Bone", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]},
        {"name": "Sail", "mesh": 0, "children": [0], "extras": {"tag": "Floor"}},
        {"name": "Skin", "mesh": 0, "skin": 0, "extras": {"active": false}}],
      "skins": [{"joints": [0]}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 2}, "indices": 1, "material": 0}]}],
      "materials": [{"name": "Cloth", "extras": {"shading": "unlit"},
                     "pbrMetallicRoughness": {"baseColorFactor": [1, 0.2158605, 0, 1]}}],
      "animations": [{"name": "Sway", "extras": {"loop": true, "events": [{"time": 0.5, "text": "Flap"}]},
                      "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                      "samplers": [{"input": 3, "output": 0}]}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
        {"bufferView": 0, "byteOffset": 96, "componentType": 5121, "type": "SCALAR", "count": 3},
        {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "VEC4", "count": 3},
        {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "type": "SCALAR", "count": 3}],
      "bufferViews": [{"buffer": 0, "byteLength": 100}],
      "buffers": [{"byteLength": 100}]})";
    for (const auto& [piece, replacement] : changes) {
        // Replaces the first match only, in the result of the changes before it. A piece that
        // isn't found makes replace() throw std::out_of_range, so a mistyped piece can't pass
        // unnoticed.
        json.replace(json.find(piece), piece.size(), replacement);
    }
    // Chunks are 4-byte aligned, with spaces as the JSON's padding: 3 for a size of 4n + 1 and, by
    // the outer remainder, none for 4n.
    json.append((4 - json.size() % 4) % 4, ' ');

    // Nine position floats start at byte 0, twelve weights at 36 and three key times at 84; the
    // index bytes follow at 96, the fourth filling up the word.
    const std::array<float, 24> numbers{0, -1, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2};
    const std::string binary =
        std::string(reinterpret_cast<const char*>(numbers.data()), sizeof numbers) + std::string{0, 1, 2, 0};

    const auto word = [](std::size_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        return std::string(reinterpret_cast<const char*>(&bits), sizeof bits);
    };
    // The explicit length keeps the zero in the chunk's name, which a plain literal would lose.
    const std::string chunks =
        word(json.size()) + "JSON" + json + word(binary.size()) + std::string("BIN\0", 4) + binary;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

inline std::string TestModel(std::string_view piece = "", std::string_view replacement = "") {
    return TestModel({{piece, replacement}});
}

}  // namespace qh
