#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace qh {

class Image;

enum class Shading : std::uint8_t {
    Lit,
    Skin,      ///< Softer, with a warm rim.
    Baked,     ///< The vertex colours hold the light already.
    Lightmap,  ///< The light is in a picture on the second set of texture coordinates.
    Unlit,
};

/// Throws LoadError for an unknown name.
Shading ShadingNamed(std::string_view name);

/// How a surface looks. It is a plain value, and every renderer has copies of its own.
struct Material {
    /// From a file such as "materials/skin/tan.yaml", or from a model: "models/baby.glb#Skin".
    static Material Load(const std::string& name);

    /// The float properties are "_DecalIntensity" and "_Gloss". Any other name is ignored.
    void SetFloat(std::string_view property, float value);

    std::string name;
    Shading shading = Shading::Lit;
    Color baseColor;  ///< The artist's colour.
    Color color;      ///< The game's tint on top of it.
    float gloss = 0;  ///< 0..1, the strength of the highlight.
    float dirt = 0;   ///< 0..1, how far the blotches of dirt have spread: "_DecalIntensity".
    bool transparent = false;
    bool twoSided = false;
    std::shared_ptr<const Image> texture;
    std::shared_ptr<const Image> lightmap;
};

}  // namespace qh
