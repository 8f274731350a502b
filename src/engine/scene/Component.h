#pragma once

#include <exception>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace qh {

class Collider;
struct Collision;
struct PointerEvent;
template <class T>
class Description;

/// The steps for which only the components that override them are visited.
enum class Step : uint32_t {
    PhysicsStep,
    Frame,
    AfterFrame,
    Reparented,
    TriggerEntered,
    TriggerStayed,
    TriggerLeft,
    CollisionBegan,
    CollisionStayed,
    CollisionEnded,
    PointerDown,
    PointerDragged,
    PointerUp,
    PointerClicked,
};

/// A piece of behaviour on a scene object. A class overrides the steps it needs, in its public section, and names
/// itself to scene files with `REGISTER_COMPONENT`.
class Component : public Referable {
public:
    /// Within each step, lower orders go first. A class that cares declares its own.
    static constexpr int kStepOrder = 0;

    static void Describe(Description<Component>& /*component*/) {}

    /// Runs at once, or when the object is first active, even if the component is disabled. Links are set by then.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Runs before any frame or physics step reaches the component.
    virtual void FirstFrame() {}
    virtual void PhysicsStep() {}
    virtual void Frame() {}
    virtual void AfterFrame() {}
    virtual void Disabled() {}
    /// Runs only if `Created` did. Whatever is destroyed in the same frame can still be used.
    virtual void Destroyed() {}
    /// The object, or one above it, has another parent. Must not change the tree.
    virtual void Reparented() {}

    virtual void TriggerEntered(Ref<Collider> /*other*/) {}
    virtual void TriggerStayed(Ref<Collider> /*other*/) {}
    virtual void TriggerLeft(Ref<Collider> /*other*/) {}
    virtual void CollisionBegan(const Collision& /*collision*/) {}
    virtual void CollisionStayed(const Collision& /*collision*/) {}
    virtual void CollisionEnded(const Collision& /*collision*/) {}

    virtual void PointerDown(const PointerEvent& /*event*/) {}
    virtual void PointerDragged(const PointerEvent& /*event*/) {}
    virtual void PointerUp(const PointerEvent& /*event*/) {}
    virtual void PointerClicked(const PointerEvent& /*event*/) {}

    /// The application went to the background, or came back.
    virtual void Paused(bool /*paused*/) {}
    virtual void Quitting() {}

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *link.object; }
    Transform& GetTransform() const { return link.object->GetTransform(); }
    const ComponentType& Type() const { return *link.type; }

    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return link.object->Get<T>();
    }

    bool IsEnabled() const { return life.enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object, and not about to be destroyed.
    bool IsRunning() const { return life.running; }
    bool IsEnding() const { return life.ending || link.object->IsEnding(); }
    /// Whether it has been created, is not about to be destroyed and overrides the step.
    bool Hears(Step step) const;

    /// Runs `routine` up to its first wait. It ends when this component is destroyed or its object is hidden; on a
    /// hidden object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls a described method without arguments after that much scaled time, even if the object is hidden by then.
    void CallLater(std::string_view method, float seconds);
    void CancelCall(std::string_view method);

private:
    friend class SceneObject;
    friend class World;

    void Attach(SceneObject& object, const ComponentType& type);
    /// Runs whichever of `Created`, `Enabled` and `Disabled` has become due.
    void RefreshState();

    struct {
        SceneObject* object = nullptr;
        const ComponentType* type = nullptr;
        uint64_t serial = 0;  ///< Counts up in the order of making; searches go by it.
    } link;

    struct {
        bool enabled = true;
        bool created = false;
        bool awake = false;  ///< `Enabled` has run more recently than `Disabled`.
        bool running = false;
        bool firstFrameQueued = false;
        bool started = false;
        bool hasRoutines = false;
        bool ending = false;
        bool destroyed = false;
    } life;
};

/// Destroys the object and all below it at the end of the frame. An empty link is ignored.
void Destroy(Ref<SceneObject> object);
/// Destroys only the component, at the end of the frame.
void Destroy(Ref<Component> component);

/// The name of the object, or "none", for log lines.
std::string_view NameOf(Ref<Referable> objectOrComponent);

void ReportFailedStep(const Component& component, const std::exception& error);

/// Runs one step of a component. An exception ends that step only, and is logged as a fault.
template <class Body>
void Guarded(const Component& component, const Body& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ReportFailedStep(component, error);
    }
}

/// Runs `call` for each component of `object` that hears `step`, disabled and hidden ones included.
template <class Call>
void Send(const SceneObject& object, Step step, const Call& call) {
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *object.Components()[i];
        if (component.Hears(step)) {
            Guarded(component, [&] { call(component); });
        }
    }
}

}  // namespace qh
