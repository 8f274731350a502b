#include "support/TestRun.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/data/SceneLoader.h"
#include "engine/data/Text.h"
#include "engine/scene/Log.h"

namespace qh {

TestRun::TestRun(const std::string& contentDir) {
    engine.emplace(EngineSettings{.contentDir = contentDir, .seed = 1});
}

TestRun::~TestRun() {
    World::Current().DestroyEverything();
    EXPECT_EQ(Log::FaultCount(), expectedFaults) << "engine errors";
}

std::string TestRun::ShippedContent() {
    return CONTENT_FOLDER;
}

void TestRun::Load(const std::string& objects) {
    const DataNode list = DataNode::Parse(objects, "test");
    SceneLoader loader;
    for (const DataNode& definition : list.AsList()) {
        loader.AddRoot(definition);
    }
    World::Current().Wake(loader.Finish());
}

void TestRun::Step(int frames, float frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) {
        engine->Tick(frameSeconds);
    }
}

void TestRun::StepSeconds(float seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

SceneObject& TestRun::Object(std::string_view path) const {
    for (const Ref<SceneObject>& root : World::Current().Roots()) {
        auto [name, rest] = SplitAt(path, '/');
        Ref<SceneObject> found = root->name == name ? root : root->Find(name);
        while (found && !rest.empty()) {
            std::tie(name, rest) = SplitAt(rest, '/');
            found = found->Find(name);
        }
        if (found && !found->IsDormant()) {
            return *found;
        }
    }
    throw std::logic_error("the scene has no object " + std::string(path));
}

}  // namespace qh
