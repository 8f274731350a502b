#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/scene/Ref.h"

namespace qh {

/// Shared, unchanging content; null for none. Following an empty one throws as an empty `Ref` does, which ends the
/// current step. `T` need not be complete where an `Asset<T>` is only held.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<std::shared_ptr<U>, std::shared_ptr<const T>>
    Asset(std::shared_ptr<U> content) : content(std::move(content)) {}

    explicit operator bool() const { return content != nullptr; }
    /// Null when empty.
    const T* Get() const { return content.get(); }
    /// For what keeps the content alive without following it.
    const std::shared_ptr<const T>& Shared() const { return content; }

    const T* operator->() const {
        if (content == nullptr) [[unlikely]] {
            ThrowEmptyRef(typeid(Asset));
        }
        return content.get();
    }

    const T& operator*() const { return *operator->(); }

    bool operator==(const Asset& other) const = default;

private:
    std::shared_ptr<const T> content;
};

}  // namespace qh
