/*
 * Follows fingers from touch to release and sends the matching steps to components. `Run` hands a
 * new touch to `Begin`, which records a press, and later phases to `Follow`, which sends drags and
 * may hand the finger to an ancestor. `presses` tells which element a finger works on, and
 * `holders` which components are still owed its release. `SendDown` adds holders and `SendUp`
 * removes those of the finger, so the two have to stay paired.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/RunLocal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Hits.h"

namespace qh {
namespace {

constexpr float kDragDistance = 24;  ///< Canvas units that a finger may wobble on a button inside a swipe area.

template <class Test>
Ref<SceneObject> FirstUpwards(Ref<SceneObject> object, const Test& test) {
    while (object && !test(*object)) {
        object = object->Parent();
    }
    return object;
}

bool IsShown(Ref<SceneObject> element) {
    return element && element->IsActive() && !element->IsEnding();
}

bool IsUnder(const Touch& touch, const SceneObject& element) {
    const Ref<SceneObject> hit = ElementAt(touch.position);
    // A hit on a descendant counts, such as the text on a button; an unrelated element in front
    // does not.
    return hit && hit->IsWithin(element);
}

void SendToEnabled(const SceneObject& element, Step step, void (Component::*method)(const PointerEvent&),
                   const PointerEvent& event) {
    Send(element, step, [&](Component& component) {
        if (component.IsEnabled()) {
            (component.*method)(event);
        }
    });
}

}  // namespace

void PointerRouter::Run() {
    auto& router = RunLocal<PointerRouter>();
    for (const Touch& touch : Input::Touches()) {
        const auto press = std::ranges::find(router.presses, touch.finger, &Press::finger);
        if (touch.phase == TouchPhase::Began) {
            router.Begin(touch);
        } else if (press != router.presses.end() && !router.Follow(*press, touch)) {
            router.presses.erase(press);
        }
    }
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<SceneObject> element = FirstUpwards(ElementAt(touch.position), [](const SceneObject& object) {
        return HandlesPresses(object) || HandlesDrags(object);
    });
    // A second finger on a pressed element is ignored until it is lifted and put down again.
    if (!element || IsPressed(element)) {
        return;
    }
    const Ref<SceneObject> dragged = FirstUpwards(element, HandlesDrags);
    // An element that handles drags itself gets them directly and needs no `dragTaker`.
    presses.push_back({touch.finger, touch.position, element, dragged == element ? nullptr : dragged});
    SendDown(*element, {touch.finger, touch.position, {}, true});
}

bool PointerRouter::Follow(Press& press, const Touch& touch) {
    // `isOver` stays false for a release by cancelling, hiding or handing over.
    PointerEvent event{touch.finger, touch.position, touch.delta, false};
    if (!IsShown(press.element) || touch.phase == TouchPhase::Cancelled) {
        SendUp(event);
        return false;
    }
    if (touch.phase == TouchPhase::Resting) {
        return true;
    }

    // The distance is scaled to pixels like the touch: at a scale factor of 2 it is 48.
    const bool clearlyDrags = glm::distance(press.start, touch.position) > kDragDistance * Canvas::ScaleFactor();
    if (press.dragTaker && clearlyDrags && !IsPressed(press.dragTaker)) {
        // The release has to come before the new `SendDown`. Holders are told apart by finger
        // alone, so the other order would release the new element at once.
        SendUp(event);
        // This leaves `dragTaker` empty, so a press is handed over at most once.
        press.element = std::exchange(press.dragTaker, nullptr);
        SendDown(*press.element, event);
    }

    event.isOver = IsUnder(touch, *press.element);
    if (touch.delta != Vec2()) {
        SendToEnabled(*press.element, Step::PointerDragged, &Component::PointerDragged, event);
    }
    if (touch.phase != TouchPhase::Ended) {
        return true;
    }
    SendUp(event);
    // Asked again because a `PointerUp` handler may have hidden the element.
    if (event.isOver && IsShown(press.element)) {
        SendToEnabled(*press.element, Step::PointerClicked, &Component::PointerClicked, event);
    }
    return false;
}

void PointerRouter::SendDown(const SceneObject& element, const PointerEvent& event) {
    for (const auto& component : element.Components()) {
        if (component->IsEnabled() && component->Hears(Step::PointerUp)) {
            // Recorded before `PointerDown` is sent, so a component that disables itself in that
            // step is still owed its release.
            holders.push_back({event.finger, component.get()});
        }
    }
    SendToEnabled(element, Step::PointerDown, &Component::PointerDown, event);
}

void PointerRouter::SendUp(const PointerEvent& event) {
    for (const Holder& holder : holders) {
        // Whether the component is still enabled is not asked here, since it has already been told
        // of the press.
        if (holder.finger == event.finger && holder.component && holder.component->Hears(Step::PointerUp)) {
            Guarded(*holder.component, [&] { holder.component->PointerUp(event); });
        }
    }
    std::erase_if(holders, [&event](const Holder& holder) { return holder.finger == event.finger; });
}

bool PointerRouter::IsPressed(Ref<SceneObject> element) const {
    return std::ranges::any_of(presses, [&element](const Press& press) { return press.element == element; });
}

}  // namespace qh
