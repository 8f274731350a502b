#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace qh {

/// A run of the engine, without a window, for one test. It fails the test if the run had a fault.
class TestRun {
public:
    static constexpr float kFrame = 1.0F / 60;

    explicit TestRun(const std::string& contentDir = ShippedContent());
    ~TestRun();

    static std::string ShippedContent();

    /// Adds objects to the scene: `objects` is a YAML list, as in a scene file. Their `Created` steps run at once.
    void Load(const std::string& objects);
    void Step(int frames = 1, float frameSeconds = kFrame);
    void StepSeconds(float seconds);

    /// Steps until `condition` holds; false when it still does not after `seconds`.
    template <class Condition>
    bool StepUntil(const Condition& condition, float seconds = 10) {
        for (int frame = 0; !condition() && static_cast<float>(frame) * kFrame < seconds; ++frame) {
            Step();
        }
        return condition();
    }

    /// The object at a path such as "Sink/Tap", hidden or not. Throws when there is none.
    SceneObject& Object(std::string_view path) const;

    template <class T>
    Ref<T> Get(std::string_view path) const {
        return Object(path).Get<T>();
    }

    /// For a test that provokes faults on purpose.
    void ExpectFaults(int count) { expectedFaults = count; }

    Engine& GetEngine() { return *engine; }

private:
    std::optional<Engine> engine;
    int expectedFaults = 0;
};

}  // namespace qh
