#pragma once

#include <string>
#include <vector>

#include "engine/render/model/GltfAccess.h"
#include "engine/render/model/Model.h"

namespace qh::gltf {

/// `name` is the file's, for the messages of pictures that turn out to be damaged.
std::vector<Material> ReadMaterials(const tinygltf::Model& file, const std::string& name);

/// `skin` is negative for a rigid mesh.
Mesh ReadMesh(const tinygltf::Model& file, int mesh, int skin, const std::vector<Material>& materials);

/// `places` gives the model's index for each of the file's nodes.
std::vector<ModelAnimation> ReadAnimations(const tinygltf::Model& file, const std::vector<int>& places);

}  // namespace qh::gltf
