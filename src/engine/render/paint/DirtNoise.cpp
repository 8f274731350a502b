/*
 * Fills a cube of 32 cells a side with two scales of Perlin noise, four bytes to a cell.
 */
#include "engine/render/paint/DirtNoise.h"

#include <vector>

#include <glm/gtc/noise.hpp>

#include "engine/math/Math.h"

namespace qh {
namespace {

constexpr int kSide = 32;
constexpr float kBlotchesToASide = 5;
constexpr float kGrainsToASide = 13;
constexpr float kContrast = 0.6F;

std::uint8_t Noise(Vec3 place, float period) {
    // The noise repeats after `period`, which must be whole for opposite faces of the cube to meet
    // without a seam. Noise of 0 gives 127.
    const float value = 0.5F + kContrast * glm::perlin(place * period, Vec3(period));
    return static_cast<std::uint8_t>(Saturate(value) * UINT8_MAX);
}

}  // namespace

gl::VolumeTexture MakeDirtNoise() {
    std::vector<std::uint8_t> cells;
    for (int cell = 0; cell < kSide * kSide * kSide; ++cell) {
        // X runs fastest, then y, then z: cell 1057 is at (1, 1, 1).
        const Vec3 place = Vec3(cell % kSide, cell / kSide % kSide, cell / (kSide * kSide)) / Vec3(kSide);
        cells.insert(cells.end(), {Noise(place, kBlotchesToASide), Noise(place, kGrainsToASide), 0, 0});
    }
    return {kSide, cells.data()};
}

}  // namespace qh
