// Any text, taken as a scene file, gives an error that names its place, or a scene that runs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "desktop/Launch.h"
#include "desktop/simulation/Simulation.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/World.h"

namespace qh {
namespace {

constexpr const char* kFileName = "fuzzed.yaml";
constexpr int kFrames = 4;
constexpr float kFrameSeconds = 0.1F;

/// Empty when the scene is refused.
std::optional<std::vector<Ref<SceneObject>>> Build(const std::string& source) {
    try {
        return BuildScene(DataNode::Parse(source, kFileName));
    } catch (const LoadError& error) {
        if (std::string_view(error.what()).find(':') == std::string_view::npos) {
            std::fprintf(stderr, "An error without a file and a line: %s\n", error.what());
            std::abort();
        }
        return std::nullopt;
    }
}

void LoadAndRun(const std::string& source) {
    static const SimulationSettings kSettings{.contentDir = FindContentFolder(), .frameSeconds = kFrameSeconds};
    Simulation run(kSettings);
    if (const auto roots = Build(source)) {
        World::Current().Wake(*roots);
        try {
            run.Step(kFrames);
        } catch (const LoadError&) {
            // A component asked for a scene or an asset that is not there, which is a clear error too.
        }
    }
}

}  // namespace
}  // namespace qh

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qh::LoadAndRun({data, data + size});
    return 0;
}
