#pragma once

#include <string>

#include "desktop/simulation/Simulation.h"
#include "engine/scene/World.h"

namespace qh {

/// A run of the engine, without a window, for one test. It fails the test if the run had a fault.
class TestRun : public Simulation {
public:
    static constexpr float kFrame = 1.0F / 60;

    explicit TestRun(const std::string& contentDir = ShippedContent());
    /// An empty `contentDir` stands for the shipped content.
    explicit TestRun(SimulationSettings wanted);
    ~TestRun() override;

    static std::string ShippedContent();

    /// Adds objects to the scene: `objects` is a YAML list, as in a scene file. Their `Created` steps run at once.
    void Load(const std::string& objects);

    /// The object at a path such as "Sink/Tap", hidden or not. Throws when there is none.
    SceneObject& Object(std::string_view path) const;

    template <class T>
    Ref<T> Get(std::string_view path) const {
        return Object(path).Get<T>();
    }

    /// For a test that provokes faults on purpose.
    void ExpectFaults(int count) { expectedFaults = count; }

    /// What `log.txt` holds by now.
    std::string LogText() const;

private:
    void RunEnding() override;
    void CheckFaults();

    int expectedFaults = 0;
};

}  // namespace qh
