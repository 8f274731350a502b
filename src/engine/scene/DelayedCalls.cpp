/*
 * Holds calls until their scaled time has come. Add checks the method at once, so a wrong name
 * throws at the caller and not when the call falls due.
 */
#include "engine/scene/DelayedCalls.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Time.h"

namespace qh {

void DelayedCalls::Add(Component& target, std::string_view method, float seconds) {
    const MethodInfo* described = target.Type().members.FindMethod(method);
    if (described == nullptr || described->ArgumentType() != typeid(void)) {
        throw std::logic_error(fmt::format("{} describes no method {}()", target.Type().name, method));
    }
    calls.push_back({.target = target, .method = described, .dueTime = Time::Now() + seconds});
}

void DelayedCalls::Cancel(const Component& target, std::string_view method) {
    for (Call& call : calls) {
        if (call.target == &target && call.method->name == method) {
            // Emptied and not erased, so that the positions CallDue is walking stay valid when a
            // called method cancels.
            call.target = nullptr;
        }
    }
}

void DelayedCalls::CallDue() {
    const size_t count = calls.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, because the method may call Add and move the list; what it adds lies beyond
        // count and waits for the next CallDue.
        const Call call = calls[i];
        if (call.target && !call.target->IsEnding() && Time::Now() >= call.dueTime) {
            calls[i].target = nullptr;
            Guarded(*call.target, [&call] { call.method->Call(*call.target, nullptr); });
        }
    }
    std::erase_if(calls, [](const Call& call) { return !call.target; });
}

}  // namespace qh
