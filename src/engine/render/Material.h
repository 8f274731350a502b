#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/Asset.h"
#include "engine/math/Color.h"

namespace qh {

class DataNode;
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

/// How a surface looks, before the tint and the dirt of the visual that shows it.
struct Material {
    /// From a file such as "materials/skin/tan.yaml", or from a model: "models/doll.glb#Skin".
    static Material Load(const std::string& name);

    std::string name;
    Shading shading = Shading::Lit;
    Color color;
    float gloss = 0;  ///< 0..1, the strength of the highlight.
    bool transparent = false;
    bool twoSided = false;
    Asset<Image> texture;
    Asset<Image> lightmap;
};

/// Written as an asset's name, or as a map of `shading`, `color`, `gloss`, `transparent`, `twoSided` and `texture`.
void ReadValue(const DataNode& node, Material& material);

}  // namespace qh
