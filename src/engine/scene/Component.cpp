/*
 * Carries a component between hidden, disabled and running, and hands its timed work to the run's
 * shared lists. SetEnabled changes one flag and leaves the consequences to RefreshState, which
 * compares the flags with what has already run. Attach must come first, because Object() and
 * Type() follow the links it sets.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Log.h"
#include "engine/scene/Routines.h"
#include "engine/scene/World.h"

namespace qh {

void Component::SetEnabled(bool value) {
    if (life.enabled != value) {
        life.enabled = value;
        RefreshState();
    }
}

bool Component::Hears(Step step) const {
    return link.type->Has(step) && life.created && !IsEnding();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Object().IsActive() || life.destroyed) {
        return {};
    }
    // Set before the start, because the routine runs to its first wait in there and may call
    // StopRoutines, which does nothing while the flag is false.
    life.hasRoutines = true;
    return RunLocal<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(life.hasRoutines, false)) {
        RunLocal<Routines>().StopAll(*this);
    }
}

void Component::CallLater(std::string_view method, float seconds) {
    RunLocal<DelayedCalls>().Add(*this, method, seconds);
}

void Component::CancelCall(std::string_view method) {
    RunLocal<DelayedCalls>().Cancel(*this, method);
}

void Component::Attach(SceneObject& object, const ComponentType& type) {
    link.object = &object;
    link.type = &type;
}

void Component::RefreshState() {
    // The flag goes up before the call, so a Created that calls SetEnabled and so comes back here
    // is not run twice.
    if (Object().IsActive() && !life.created && !IsEnding()) {
        life.created = true;
        Guarded(*this, [this] { Created(); });
    }
    const bool present = Object().IsActive() && life.created && !life.destroyed;
    if (!present) {
        StopRoutines();
    }
    const bool wanted = present && life.enabled;
    // An ending component stops running at once, but Disabled waits: enabled, awake and ending
    // gives running false and wanted true, and neither branch below is taken.
    life.running = wanted && !IsEnding();
    if (life.running && !life.awake) {
        life.awake = true;
        World::Current().QueueFirstFrame(*this);
        Guarded(*this, [this] { Enabled(); });
    } else if (!wanted && life.awake) {
        life.awake = false;
        Guarded(*this, [this] { Disabled(); });
    }
}

void Destroy(Ref<SceneObject> object) {
    if (object) {
        World::Current().MarkEnding(*object);
    }
}

void Destroy(Ref<Component> component) {
    if (component) {
        World::Current().MarkEnding(*component);
    }
}

std::string_view NameOf(Ref<Referable> objectOrComponent) {
    if (const auto component = objectOrComponent.As<Component>()) {
        return component->Object().name;
    }
    if (const auto transform = objectOrComponent.As<Transform>()) {
        return transform->Object().name;
    }
    const auto object = objectOrComponent.As<SceneObject>();
    return object ? std::string_view(object->name) : "none";
}

void ReportFailedStep(const Component& component, const std::exception& error) {
    Log::Fault(fmt::format("{} on {}: {}", component.Type().name, component.Object().Path(), error.what()));
}

}  // namespace qh
