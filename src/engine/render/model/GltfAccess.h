#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace tinygltf {
class Model;
class Value;
}  // namespace tinygltf

/// The steps of reading a glTF file. Nothing in a file is trusted: what does not fit throws LoadError.
namespace qh::gltf {

[[noreturn]] void Fail(std::string_view cause);
void CheckIndex(int index, std::size_t count, std::string_view what);

template <class T>
const T& At(const std::vector<T>& items, int index, std::string_view what) {
    CheckIndex(index, items.size(), what);
    return items[index];
}

std::string_view ViewBytes(const tinygltf::Model& file, int view);

/// Missing components read as 0, 0, 0, 1. A matrix comes as its four columns.
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

/// The member of an `extras` object, or a null value.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const char* key);

inline Vec3 MirroredVector(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// Of a quaternion's x, y, z and w.
inline Vec4 MirroredRotation(Vec4 rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

Mat4 MirroredMatrix(const Mat4& matrix);

/// glTF's colours are linear, while the game's are sRGB.
float EncodeSrgb(float linear);

}  // namespace qh::gltf
