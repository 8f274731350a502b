/*
 * Makes materials from two sources: a map of settings, or a named material inside a model, told
 * apart by a '#' in the asset's name. ReadValue accepts either an asset's name or a map written in
 * place, and both routes to a map share FromMap.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <array>

#include "engine/data/Values.h"
#include "engine/render/Image.h"
#include "engine/render/model/Model.h"

namespace qh {
namespace {

// Must keep the order of the Shading enumerators, because a position in this array is cast
// straight to Shading: "baked" is at 2, as is Shading::Baked.
constexpr std::array<std::string_view, 5> kShadingNames{"lit", "skin", "baked", "lightmap", "unlit"};

Material FromMap(const DataNode& map) {
    map.AllowOnly({"shading", "color", "gloss", "transparent", "twoSided", "texture"});
    Material material;
    ReadIfGiven(map, "color", material.color);
    ReadIfGiven(map, "gloss", material.gloss);
    ReadIfGiven(map, "transparent", material.transparent);
    ReadIfGiven(map, "twoSided", material.twoSided);
    ReadIfGiven(map, "texture", material.texture);
    // A map without a shading leaves the material Lit. It has no key for a lightmap either, so
    // that stays unset.
    if (const DataNode* shading = map.Find("shading")) {
        material.shading = static_cast<Shading>(ReadChoice(*shading, kShadingNames));
    }
    return material;
}

Material FromModel(const ModelPartName& wanted) {
    const Asset<Model> model = LoadAsset<Model>(wanted.file);
    // These views point into the names held by `model`, which therefore has to live until the
    // message is put together.
    std::vector<std::string_view> known;
    for (const Material& material : model->materials) {
        if (material.name == wanted.part) {
            return material;
        }
        known.push_back(material.name);
    }
    throw LoadError(wanted.file + ": " + UnknownName("material", wanted.part, known));
}

}  // namespace

Shading ShadingNamed(std::string_view name) {
    const auto* found = std::ranges::find(kShadingNames, name);
    if (found == kShadingNames.end()) {
        throw LoadError(UnknownName("shading", name, {kShadingNames.begin(), kShadingNames.end()}));
    }
    return static_cast<Shading>(found - kShadingNames.begin());
}

Material Material::Load(const std::string& name) {
    return name.find('#') != std::string::npos ? FromModel(ModelPartName(name)) : FromMap(DataNode::Load(name));
}

void ReadValue(const DataNode& node, Material& material) {
    // A scalar names a material asset, whose value is copied, so later changes to this material do
    // not reach the asset.
    material = node.IsScalar() ? *ReadAs<Asset<Material>>(node) : FromMap(node);
}

}  // namespace qh
