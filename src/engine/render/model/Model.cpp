/*
 * Turns the bytes of a glTF binary into a model and finds single meshes in it by name. `Parse`
 * lets tinygltf read the bytes, then `Convert` works out each node's parent and its place in the
 * model before anything else, because animations, parents and bones all refer to nodes by that
 * place. Materials, animations and meshes come from the readers in `qh::gltf`. Whatever fails on
 * the way leaves `Parse` as a LoadError that starts with the model's name.
 */
#include "engine/render/model/Model.h"

#include <map>

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/data/Assets.h"
#include "engine/data/LoadError.h"
#include "engine/render/model/GltfReaders.h"

namespace qh {
namespace {

// Stands in `places` until a node is reached; `PlaceNodes` throws if one never is.
constexpr int kUnplaced = -1;

tinygltf::Model ParseFile(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    // Pictures stay encoded, and a model may not reach for other files.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks({});
    // Keeps the JSON text of the extras, which `Convert` parses again for each node.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);

    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Only the error's first line is kept; without a line break that is the whole text.
        gltf::Fail(fmt::format("not a glTF binary ({})", error.substr(0, error.find('\n'))));
    }
    return file;
}

/// The node's parent in the file, for each of the file's nodes.
std::vector<int> FindParents(const tinygltf::Model& file) {
    std::vector<int> parents(file.nodes.size(), ModelNode::kNoParent);
    for (std::size_t node = 0; node < file.nodes.size(); ++node) {
        for (const int child : file.nodes[node].children) {
            // Also catches a child listed twice under one parent. With at most one parent each,
            // the nodes can only form trees or closed loops, which `PlaceNodes` relies on.
            if (gltf::At(parents, child, "node") != ModelNode::kNoParent) {
                gltf::Fail(fmt::format("node {} has two parents", child));
            }
            parents[child] = static_cast<int>(node);
        }
    }
    return parents;
}

/// The model's index for each of the file's nodes, such that parents come before their children.
std::vector<int> PlaceNodes(const tinygltf::Model& file, const std::vector<int>& parents) {
    std::vector<int> order;
    for (std::size_t node = 0; node < parents.size(); ++node) {
        if (parents[node] == ModelNode::kNoParent) {
            order.push_back(static_cast<int>(node));
        }
    }
    std::vector<int> places(parents.size(), kUnplaced);
    // The list grows while it is walked: the roots stand first and each node adds its children at
    // the end, so none comes before its parent. If node 2 is the root, 0 its child and 1 the child
    // of 0, the order is 2, 0, 1 and the places are 1, 2, 0.
    for (std::size_t place = 0; place < order.size(); ++place) {
        places[order[place]] = static_cast<int>(place);
        const std::vector<int>& children = file.nodes[order[place]].children;
        order.insert(order.end(), children.begin(), children.end());
    }
    // In a loop every node has a parent, so none of them is reached from a root and the order
    // comes out too short.
    if (order.size() != parents.size()) {
        gltf::Fail("the nodes form a loop");
    }
    return places;
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    if (!source.matrix.empty()) {
        gltf::Fail(fmt::format("the node '{}' has a matrix instead of a position, rotation and scale", source.name));
    }
    // tinygltf leaves a missing property empty, so the node keeps its default for it.
    if (const std::vector<double>& at = source.translation; at.size() == 3) {
        node.position = gltf::MirroredVector({at[0], at[1], at[2]});
    }
    if (const std::vector<double>& turn = source.rotation; turn.size() == 4) {
        const Vec4 mirrored = gltf::MirroredRotation({turn[0], turn[1], turn[2], turn[3]});
        // The quaternion takes w first, while glTF stores it last.
        node.rotation = glm::normalize(Quat(mirrored.w, Vec3(mirrored)));
    }
    if (const std::vector<double>& size = source.scale; size.size() == 3) {
        node.scale = {size[0], size[1], size[2]};
    }
}

Model Convert(const tinygltf::Model& file, const std::string& name) {
    const std::vector<int> parents = FindParents(file);
    const std::vector<int> places = PlaceNodes(file, parents);

    Model model;
    // The materials must be there before the meshes, whose parts copy them.
    model.materials = gltf::ReadMaterials(file, name);
    model.animations = gltf::ReadAnimations(file, places);
    model.nodes.resize(file.nodes.size());

    // Nodes that share a mesh and a skin are drawn in one call.
    std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> meshes;
    for (std::size_t index = 0; index < file.nodes.size(); ++index) {
        const tinygltf::Node& source = file.nodes[index];
        // The loop runs in the file's order but writes to the node's place in the model. The
        // parent's index is translated in the same way.
        ModelNode& node = model.nodes[places[index]];
        node.name = source.name;
        node.parent = parents[index] == ModelNode::kNoParent ? ModelNode::kNoParent : places[parents[index]];
        if (source.extras.IsObject()) {
            node.extras = DataNode::Parse(source.extras_json_string, fmt::format("{}#{}", name, source.name));
            node.extras.AllowOnly({"active", "tag", "layer", "components"});
        }
        ReadPose(source, node);
        if (source.mesh < 0) {
            continue;
        }
        // The first use adds an empty pointer that is filled below. The skin is part of the key
        // because a mesh stores its bones, so the same mesh under two skins has to be read twice;
        // -1 stands for no skin.
        std::shared_ptr<const Mesh>& mesh = meshes[{source.mesh, source.skin}];
        if (!mesh) {
            mesh = std::make_shared<const Mesh>(gltf::ReadMesh(file, source.mesh, source.skin, model.materials));
        }
        node.mesh = mesh;
        if (source.skin >= 0) {
            // The skin's index was already checked when `ReadMesh` read this pair. The joints keep
            // the skin's order, so that entry i is the node behind bone i of the mesh.
            for (const int joint : file.skins[source.skin].joints) {
                node.bones.push_back(gltf::At(places, joint, "node"));
            }
        }
    }
    return model;
}

}  // namespace

Model Model::Load(const std::string& name) {
    return Parse(name, ReadContent(name));
}

Model Model::Parse(const std::string& name, std::string_view fileBytes) {
    try {
        return Convert(ParseFile(fileBytes), name);
    } catch (const std::exception& error) {
        // Errors from the readers do not know which file they concern, so the name is added here,
        // also to a LoadError.
        throw LoadError(fmt::format("{}: {}", name, error.what()));
    }
}

ModelPartName::ModelPartName(const std::string& name) {
    // The first mark counts: "a#b#c" gives the file "a" and the part "b#c".
    const std::size_t mark = name.find('#');
    if (mark == std::string::npos) {
        throw LoadError(fmt::format("{}: name a part of the model after a '#'", name));
    }
    file = name.substr(0, mark);
    part = name.substr(mark + 1);
}

Mesh Mesh::Load(const std::string& name) {
    const ModelPartName wanted(name);
    const Asset<Model> model = LoadAsset<Model>(wanted.file);
    for (const ModelNode& node : model->nodes) {
        // Compares the node's name, not that of the glTF mesh. Nodes without a mesh are passed
        // over even if the name fits, and the first match in the model's order wins.
        if (node.mesh && node.name == wanted.part) {
            return *node.mesh;
        }
    }
    throw LoadError(fmt::format("{}: there is no mesh '{}'", wanted.file, wanted.part));
}

}  // namespace qh
