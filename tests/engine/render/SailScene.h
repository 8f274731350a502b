/*
 * Sets up a run, with graphics on or off, whose content folder holds a freshly written sail.glb,
 * and loads the camera into it; derived fixtures load their own objects on top and build draw
 * lists with the builder.
 */
#pragma once

#include <fstream>
#include <string_view>

#include <gtest/gtest.h>

#include "desktop/simulation/TemporaryFolder.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/TestModel.h"
#include "support/TestRun.h"

namespace qh {

/// A camera at the origin that looks along +z on a black background, with "sail.glb" at hand.
class SailScene : public testing::Test {
protected:
    SailScene(int width, int height, bool graphics) : run(Settings(width, height, graphics)) {
        std::ofstream(content.Path() + "/sail.glb", std::ios::binary) << TestModel();
        run.Load("[{name: Eye, components: {Camera: {fieldOfView: 90, background: '#000000'}}}]");
    }

    Transform& Place(std::string_view path) const { return run.Object(path).GetTransform(); }

    // Declared before run, whose settings take this folder's path; as members are destroyed in
    // reverse, the folder outlives the run.
    TemporaryFolder content;
    TestRun run;
    FrameBuilder builder;

private:
    SimulationSettings Settings(int width, int height, bool graphics) const {
        SimulationSettings settings;
        settings.contentDir = content.Path();
        settings.width = width;
        settings.height = height;
        settings.graphics = graphics;
        return settings;
    }
};

}  // namespace qh
