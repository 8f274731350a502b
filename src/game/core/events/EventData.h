#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace qh {

/// A flag, a number, a text, a component or nothing.
struct EventValue {
    EventValue() = default;
    EventValue(bool value) : flag(value) {}
    EventValue(int value) : number(value) {}
    EventValue(const char* value) : text(value) {}
    EventValue(std::string_view value) : text(value) {}
    EventValue(const std::string& value) : text(value) {}

    template <class T>
    EventValue(Ref<T> value) : object(value) {}

    template <std::derived_from<Referable> T>
    EventValue(T* value) : object(value) {}

    /// Empty unless the value is a living `T`.
    template <class T>
    Ref<T> As() const {
        return object.As<T>();
    }

    std::optional<bool> flag;
    std::optional<int> number;
    std::optional<std::string> text;
    Ref<Referable> object;
};

/// What an event carries: nothing, one value, or a pair such as `{"Pacifier", true}`.
struct EventData {
    EventData() = default;
    EventData(EventValue kind, EventValue value) : first(std::move(kind)), second(std::move(value)), isPair(true) {}

    template <std::convertible_to<EventValue> T>
    EventData(const T& only) : first(only) {}

    /// The single value as a `T`; empty for a pair or for anything else.
    template <class T>
    Ref<T> As() const {
        return isPair ? nullptr : first.As<T>();
    }

    EventValue first;
    EventValue second;
    bool isPair = false;
};

}  // namespace qh
