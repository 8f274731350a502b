#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace qh {

class Component;
class MethodInfo;

/// Calls of described methods that fall due on scaled time, whether or not their object is shown.
class DelayedCalls {
public:
    void Add(Component& target, std::string_view method, float seconds);
    void Cancel(const Component& target, std::string_view method);
    void CallDue();

private:
    struct Call {
        Ref<Component> target;  ///< Emptied when the call is made or cancelled.
        const MethodInfo* method = nullptr;
        double dueTime = 0;
    };

    std::vector<Call> calls;
};

}  // namespace qh
