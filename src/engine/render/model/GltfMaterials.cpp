/*
 * Builds the model's materials from the file's, in the same order, so that a primitive's material
 * index fits both lists. The pictures are gathered first, one for each image in the file, and
 * materials that use the same picture share it. Settings that glTF has no field for come from a
 * material's extras.
 */
#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/render/Image.h"
#include "engine/render/model/GltfReaders.h"

namespace qh::gltf {
namespace {

using Images = std::vector<std::shared_ptr<const Image>>;

Images ReadImages(const tinygltf::Model& file, const std::string& name) {
    Images images;
    for (const tinygltf::Image& image : file.images) {
        // An image that names an outside file has no buffer view, which tinygltf shows as -1.
        if (image.bufferView < 0) {
            Fail("pictures must be packed into the file");
        }
        // The string is a copy of the encoded bytes, so it does not depend on the parsed file
        // staying alive.
        images.push_back(std::make_shared<const Image>(fmt::format("{}#{}", name, image.name),
                                                       std::string(ViewBytes(file, image.bufferView))));
    }
    return images;
}

// Takes two steps, from the texture to its source and from there to the picture. A negative
// texture means none and gives null, but a texture without a source throws.
std::shared_ptr<const Image> ImageOf(const tinygltf::Model& file, int texture, const Images& images) {
    return texture < 0 ? nullptr : At(images, At(file.textures, texture, "texture").source, "image");
}

Color ReadBaseColor(const std::vector<double>& factor) {
    if (factor.size() != 4) {
        Fail("a base colour needs four numbers");
    }
    const Vec4 linear(factor[0], factor[1], factor[2], factor[3]);
    // Alpha is a share rather than a colour, so it is not encoded.
    return {EncodeSrgb(linear.r), EncodeSrgb(linear.g), EncodeSrgb(linear.b), linear.a};
}

Material ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& source, const Images& images) {
    Material material;
    material.name = source.name;
    material.color = ReadBaseColor(source.pbrMetallicRoughness.baseColorFactor);
    material.texture = ImageOf(file, source.pbrMetallicRoughness.baseColorTexture.index, images);
    material.transparent = source.alphaMode == "BLEND";
    material.twoSided = source.doubleSided;
    // An extra that is missing or has the wrong type leaves the material's default in place.
    if (const tinygltf::Value& shading = Extra(source.extras, "shading"); shading.IsString()) {
        material.shading = ShadingNamed(shading.Get<std::string>());
    }
    if (const tinygltf::Value& gloss = Extra(source.extras, "gloss"); gloss.IsNumber()) {
        material.gloss = static_cast<float>(gloss.GetNumberAsDouble());
    }
    // Needs the shading from above. The lightmap sits in glTF's occlusion slot, which is ignored
    // for other shadings.
    if (material.shading == Shading::Lightmap) {
        material.lightmap = ImageOf(file, source.occlusionTexture.index, images);
        if (!material.lightmap) {
            Fail(fmt::format("the material '{}' has no lightmap", source.name));
        }
    }
    return material;
}

}  // namespace

std::vector<Material> ReadMaterials(const tinygltf::Model& file, const std::string& name) {
    const Images images = ReadImages(file, name);
    std::vector<Material> materials;
    materials.reserve(file.materials.size());
    for (const tinygltf::Material& source : file.materials) {
        materials.push_back(ReadMaterial(file, source, images));
    }
    return materials;
}

}  // namespace qh::gltf
