/*
 * Parses the glTF binary that TestModel() assembles and checks the resulting nodes, mesh,
 * animation and lightmap coordinates, then the errors for damaged input. Variants are made by
 * replacing pieces of the model's JSON, so an expected number can be traced to the accessors
 * there.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/TestModel.h"
#include "engine/render/model/Model.h"

namespace qh {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Model, IsMirroredIntoTheLeftHandedWorld) {
    const Model model = Model::Parse("sail.glb", TestModel());

    // The file lists Bone first, but the parsed nodes have Sail at 0 and Bone at 2, so references
    // are renumbered, the animation channel's target below among them.
    const ModelNode& bone = model.nodes.at(2);
    EXPECT_EQ(model.nodes.at(bone.parent).name, "Sail");
    EXPECT_EQ(bone.position, Vec3(-1, 2, 3));
    EXPECT_LT(Angle(bone.rotation, Euler(0, -90, 0)), 0.01F);

    const Mesh& mesh = *model.nodes[0].mesh;
    const auto corner = [&](int index) { return mesh.vertices.at(mesh.indices.at(index)).position; };
    EXPECT_EQ(mesh.bounds.low.x, -2);
    // Negating x turns the triangle's winding round: with the corners in file order this z would
    // be -4, so the index order has to be swapped too.
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0);

    const ModelAnimation& sway = model.animations.at(0);
    EXPECT_TRUE(sway.loop);
    EXPECT_EQ(sway.length, 2);
    EXPECT_EQ(sway.events.at(0).text, "Flap");
    EXPECT_EQ(sway.channels.at(0).node, 2);
    // The keys reuse the positions, so the second is (2, 0, 0) in the file and must be mirrored as
    // a node's position is.
    EXPECT_EQ(sway.channels[0].values.at(1).x, -2);
}

TEST(Model, ReadsTheLightmapWithTheCoordinatesItsMaterialNames) {
    // The first set of coordinates is the corners' x and y, the second the first two of their weights.
    const struct {
        const char* attributes;
        int set;
        Vec2 corner;
    } cases[] = {
        {R"("TEXCOORD_0": 0}, "indices")", 0, Vec2(2, 0)},
        {R"("TEXCOORD_0": 0, "TEXCOORD_1": 2}, "indices")", 1, Vec2(1, 0)},
    };
    for (const auto& [attributes, set, corner] : cases) {
        const std::string lightmap =
            fmt::format(R"("unlit"}}, "occlusionTexture": {{"index": 0, "texCoord": {}}})", set);
        const Model model = Model::Parse(
            "sail.glb", TestModel({
                            {R"("WEIGHTS_0": 2}, "indices")", std::string(R"("WEIGHTS_0": 2, )") + attributes},
                            {R"("unlit"})", lightmap},
                        }));
        const Mesh& mesh = *model.nodes[0].mesh;
        EXPECT_EQ(mesh.vertices.at(1).lightUv, corner) << attributes;
        // The other coordinates stay with the first set, whichever one the lightmap names.
        EXPECT_EQ(mesh.vertices.at(1).uv, Vec2(2, 0)) << attributes;
    }
}

TEST(Model, ABrokenFileIsALoadErrorWithItsCause) {
    const std::string whole = TestModel();
    // The buffer holds 100 bytes, and 9 VEC3 need 108. At offset 13 the indices are read out of
    // the float 2.0, whose last byte gives vertex 64 of 3. Bone with child 1 has its own parent,
    // Sail, below it.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a glTF binary"},
        {whole.substr(0, whole.size() - 20), "not a glTF binary"},
        {TestModel(R"("VEC3", "count": 3)", R"("VEC3", "count": 9)"), "does not fit its buffer"},
        {TestModel(R"("byteLength": 100}])", R"("byteLength": 900}])"), "does not fit its buffer"},
        {TestModel(R"("byteOffset": 96)", R"("byteOffset": 13)"), "a vertex that is not there"},
        {TestModel(R"("VEC4", "count": 3)", R"("VEC4", "count": 2)"), "2 values of WEIGHTS_0"},
        {TestModel(R"("name": "Bone",)", R"("name": "Bone", "children": [1],)"), "loop"},
        {TestModel(R"("joints": [0])", R"("joints": [7])"), "no node 7"},
        {TestModel(R"("material": 0)", R"("material": 4)"), "no material 4"},
        {TestModel("unlit", "unlitt"), "nearest"},
        {TestModel(R"("tag": "Floor")", R"("model": "sail.glb")"), "model"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Model::Parse("sail.glb", broken.first); },
                    ThrowsMessage<LoadError>(AllOf(HasSubstr("sail.glb"), HasSubstr(broken.second))));
    }
}

}  // namespace
}  // namespace qh
