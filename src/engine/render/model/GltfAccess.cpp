/*
 * Gets checked numbers out of a parsed glTF file and turns them into the game's conventions. An
 * accessor leads to a buffer view and that to a buffer; each index and range on the way is checked
 * before a byte is read, and a failure ends in `Fail`, which throws. `ReadVectors` and
 * `ReadIndices` both go through `Numbers`, which checks an accessor once so that its reads need no
 * further range test. The small helpers at the end mirror matrices, encode colours and look up
 * extras for the other readers.
 */
#include "engine/render/model/GltfAccess.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/data/LoadError.h"

namespace qh::gltf {
namespace {

// Copies the bytes because they need not be aligned for T. A normalized integer is divided by its
// type's maximum: an unsigned byte of 255 gives 1, and a signed one of -128 gives slightly less
// than -1.
template <class T>
double ReadScalar(const char* bytes, bool normalized) {
    T value{};
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

/// The numbers behind an accessor, known to lie inside their buffer.
class Numbers {
public:
    Numbers(const tinygltf::Model& file, int index) : accessor(At(file.accessors, index, "accessor")) {
        if (accessor.sparse.isSparse) {
            Fail("sparse accessors are not supported");
        }
        // This must come before the stride: it checks the view's index, which the next line uses
        // unchecked.
        bytes = ViewBytes(file, accessor.bufferView);
        stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
        scalarSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        width = tinygltf::GetNumComponentsInType(accessor.type);
        // A count of zero has to be refused before the next test, where `count - 1` would wrap
        // round.
        const bool sane =
            stride > 0 && accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size();
        // Passing the width as the component gives the end of the last element. Ten tightly packed
        // elements of three floats end at 9 * 12 + 3 * 4 = 120 bytes, so a buffer view of 120 is
        // just enough.
        if (!sane || Offset(accessor.count - 1, width) > bytes.size()) {
            Fail(fmt::format("accessor {} does not fit its buffer", index));
        }
    }

    std::size_t Count() const { return accessor.count; }
    int Width() const { return width; }

    double Get(std::size_t element, int component) const {
        const char* start = bytes.data() + Offset(element, component);
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return ReadScalar<float>(start, false);
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                return ReadScalar<std::int8_t>(start, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return ReadScalar<std::uint8_t>(start, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                return ReadScalar<std::int16_t>(start, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return ReadScalar<std::uint16_t>(start, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return ReadScalar<std::uint32_t>(start, accessor.normalized);
            default:
                // Doubles and signed 32-bit integers have a valid size and so pass the
                // constructor, but are refused here.
                Fail("an accessor has an unknown component type");
        }
    }

private:
    std::size_t Offset(std::size_t element, std::size_t component) const {
        return accessor.byteOffset + element * stride + component * scalarSize;
    }

    // Both this and `bytes` point into the parsed file, which must outlive the object.
    const tinygltf::Accessor& accessor;
    std::string_view bytes;
    int stride = 0;
    int scalarSize = 0;
    int width = 0;
};

}  // namespace

void Fail(std::string_view cause) {
    throw LoadError(std::string(cause));
}

// tinygltf marks an absent reference with -1, so a required one that is missing fails here too.
void CheckIndex(int index, std::size_t count, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        Fail(fmt::format("there is no {} {}", what, index));
    }
}

std::string_view ViewBytes(const tinygltf::Model& file, int view) {
    const tinygltf::BufferView& window = At(file.bufferViews, view, "buffer view");
    const std::vector<unsigned char>& data = At(file.buffers, window.buffer, "buffer").data;
    // Subtracts instead of adding, as the sum of offset and length could wrap. With 100 bytes, an
    // offset of 90 leaves 10, so a length of 20 fails.
    if (window.byteOffset > data.size() || window.byteLength > data.size() - window.byteOffset) {
        Fail(fmt::format("buffer view {} does not fit its buffer", view));
    }
    return {reinterpret_cast<const char*>(data.data()) + window.byteOffset, window.byteLength};
}

std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor) {
    const Numbers numbers(file, accessor);
    // Rounds up: three components take one vector and sixteen take four. Component 13 of a matrix
    // then lands in vector 3, slot 1.
    const std::size_t vectorsPerElement = (numbers.Width() + 3) / 4;
    std::vector<Vec4> vectors(numbers.Count() * vectorsPerElement, Vec4(0, 0, 0, 1));
    for (std::size_t element = 0; element < numbers.Count(); ++element) {
        for (int component = 0; component < numbers.Width(); ++component) {
            const auto value = static_cast<float>(numbers.Get(element, component));
            // A NaN would slip through later comparisons, such as the test that key times are in
            // order.
            if (!std::isfinite(value)) {
                Fail(fmt::format("accessor {} holds a number that is not finite", accessor));
            }
            vectors[element * vectorsPerElement + component / 4][component % 4] = value;
        }
    }
    return vectors;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
    const Numbers numbers(file, accessor);
    std::vector<std::uint32_t> indices(numbers.Count());
    for (std::size_t element = 0; element < indices.size(); ++element) {
        const double value = numbers.Get(element, 0);
        // Checked before the cast, which is undefined for a number out of range. A NaN fails both
        // comparisons; a fraction passes and is cut off.
        const bool fits = value >= 0 && value <= std::numeric_limits<std::uint32_t>::max();
        if (!fits) {
            Fail(fmt::format("accessor {} does not hold indices", accessor));
        }
        indices[element] = static_cast<std::uint32_t>(value);
    }
    return indices;
}

// The shared null value lets a missing key be returned by reference, so callers can test the type
// without asking first whether the key exists.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const char* key) {
    static const tinygltf::Value none;
    return extras.Has(key) ? extras.Get(key) : none;
}

// The mirror is its own inverse, so mirrored matrices still multiply to the mirrored product. Only
// entries that mix x with another axis change sign: a translation of 5 along x becomes -5, while a
// scale along x stays.
Mat4 MirroredMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

float EncodeSrgb(float linear) {
    return linear <= 0.0031308F ? 12.92F * linear : 1.055F * std::pow(linear, 1 / 2.4F) - 0.055F;
}

}  // namespace qh::gltf
