#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Callback.h"

namespace qh {

class CopyMap;
class DataNode;
class FixedArgument;
class Links;
class MethodInfo;

/// The calls that a scene file wired to a callback list.
class WiredCalls {
public:
    /// `argumentType` is what the list hands to its calls, or `typeid(void)`.
    void Read(const DataNode& node, const Links& links, const std::type_info& argumentType);
    void CopyFrom(const WiredCalls& original, const CopyMap& copies);
    void Invoke(const void* argument) const;
    void SetEnabled(size_t index, bool enabled);
    size_t Count() const { return calls.size(); }

private:
    struct Call {
        Ref<Referable> target;
        const MethodInfo* method = nullptr;
        std::shared_ptr<const FixedArgument> fixedArgument;
        bool enabled = true;
    };

    static Call ReadCall(const DataNode& node, const Links& links, const std::type_info& argumentType);

    std::vector<Call> calls;
};

/// Calls wired in a scene file, followed by callbacks added at run time. It may be changed while it is being invoked.
/// Only a list with at most one argument can be a described field. A deep copy takes the wired calls only.
template <class... Args>
class CallbackList {
public:
    /// `Add({this, &Lamp::OnSwitched})`. A callback that is already listed is not added again.
    void Add(Callback<Args...> callback) {
        if (depth == 0) {
            std::erase(added, nullptr);
        }
        if (std::find(added.begin(), added.end(), callback) == added.end()) {
            added.push_back(std::move(callback));
        }
    }

    void Remove(const Callback<Args...>& callback) { std::replace(added.begin(), added.end(), callback, {}); }
    /// Removes all that was added at run time.
    void RemoveAdded() { std::fill(added.begin(), added.end(), nullptr); }

    void Invoke(Args... arguments) {
        const Walk walk(depth);
        const size_t count = added.size();
        wired.Invoke(FirstOf(&arguments...));
        for (size_t i = 0; i < count; ++i) {
            added[i](arguments...);
        }
    }

    WiredCalls wired;

private:
    /// Removed callbacks leave a gap, which is closed only while nobody walks the list.
    struct Walk {
        explicit Walk(int& counter) : depth(++counter) {}
        ~Walk() { --depth; }

        int& depth;
    };

    static const void* FirstOf() { return nullptr; }
    static const void* FirstOf(const void* first, const auto*... /*rest*/) { return first; }

    std::vector<Callback<Args...>> added;
    int depth = 0;
};

}  // namespace qh
