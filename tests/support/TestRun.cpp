/*
 * Drives a simulation from a test and compares the engine's fault count with the expected one,
 * both in RunEnding and in the destructor. Loading and lookup share the current world, so loaded
 * objects can be found by path until one of those checks destroys them.
 */
#include "support/TestRun.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/data/SceneLoader.h"
#include "engine/data/Text.h"
#include "engine/scene/Log.h"
#include "engine/store/Files.h"
#include "engine/store/LogFile.h"

namespace qh {

namespace {

SimulationSettings WithContent(SimulationSettings settings) {
    if (settings.contentDir.empty()) {
        settings.contentDir = TestRun::ShippedContent();
    }
    return settings;
}

}  // namespace

TestRun::TestRun(const std::string& contentDir) : Simulation({.contentDir = contentDir}) {}

TestRun::TestRun(SimulationSettings wanted) : Simulation(WithContent(std::move(wanted))) {}

TestRun::~TestRun() {
    CheckFaults();
}

void TestRun::RunEnding() {
    CheckFaults();
}

void TestRun::CheckFaults() {
    // Destruction comes first so that faults logged during teardown are counted too. The exchange
    // resets the expectation to 0, so it covers one check only.
    World::Current().DestroyEverything();
    EXPECT_EQ(Log::FaultCount(), std::exchange(expectedFaults, 0)) << "engine errors";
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

std::string TestRun::LogText() const {
    // Buffered lines must reach the file before it is read; an unreadable file gives "".
    LogFile::Flush();
    return ReadFile(GetSettings().dataFolder + "/log.txt").value_or("");
}

SceneObject& TestRun::Object(std::string_view path) const {
    for (const Ref<SceneObject>& root : World::Current().Roots()) {
        auto [name, rest] = SplitAt(path, '/');
        // For "Sink/Tap", `name` is "Sink", matched against the root itself before its
        // descendants, and `rest` is "Tap". A missing or dormant match moves on to the next root.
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
