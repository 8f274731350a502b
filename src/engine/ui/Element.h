#pragma once

#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Box.h"

namespace qh {

/// Like `SceneObject::Get`, but cheap enough to ask of every element in every frame: it asks each class only once.
template <class T>
T* FindPart(const SceneObject& object) {
    enum class Answer : std::uint8_t { Unknown, Yes, No };
    static std::vector<Answer> answers(ComponentType::All().size());
    for (const auto& component : object.Components()) {
        Answer& answer = answers[component->Type().index];
        if (answer == Answer::Unknown) {
            answer = dynamic_cast<T*>(component.get()) != nullptr ? Answer::Yes : Answer::No;
        }
        if (answer == Answer::Yes) {
            return static_cast<T*>(component.get());
        }
    }
    return nullptr;
}

template <class T>
T* FindEnabledPart(const SceneObject& object) {
    T* part = FindPart<T>(object);
    return part != nullptr && part->IsEnabled() ? part : nullptr;
}

/// What painting and touching both need to know about an object on a canvas.
struct Element {
    /// Its box as of the last layout.
    static Box BoxOf(const SceneObject& object, const Box& parentBox);
    /// Its box now.
    static Box CurrentBoxOf(const SceneObject& object);
    /// Whether a child is shown as part of its parent's canvas.
    static bool IsShownWithParent(const SceneObject& child);
};

}  // namespace qh
