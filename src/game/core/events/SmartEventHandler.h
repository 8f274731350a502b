#pragma once

#include <vector>

#include "engine/data/Lists.h"
#include "engine/scene/Callback.h"

namespace qh {

/// A value that holds each of its callbacks once: `SmartEventHandler<>`, or `SmartEventHandler<T>` with an argument.
template <class... Args>
struct SmartEventHandler {
    friend SmartEventHandler operator+(SmartEventHandler handler, const Callback<Args...>& callback) {
        AddOnce(handler.handlers, callback);
        return handler;
    }

    friend SmartEventHandler operator-(SmartEventHandler handler, const Callback<Args...>& callback) {
        std::erase(handler.handlers, callback);
        return handler;
    }

    void Invoke(Args... arguments) {
        std::erase(handlers, nullptr);
        for (const Callback<Args...>& callback : std::vector(handlers)) {
            callback(arguments...);
        }
    }

    std::vector<Callback<Args...>> handlers;
};

}  // namespace qh
