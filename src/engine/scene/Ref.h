#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace qh {

class Referable;

/// Names a `Referable` for as long as it lives. The slot is reused afterwards, under the next generation.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && slots[slot].generation == generation; }
    Referable* Target() const { return IsAlive() ? slots[slot].target : nullptr; }

private:
    friend class Referable;

    struct Slot {
        Referable* target;
        uint32_t generation;
        uint32_t nextFree;
    };

    static Handle Acquire(Referable& target);
    void Release() const;

    /// Lasts as long as the process, so that a static `Ref` reads as empty in the next run.
    static Slot* slots;
};

/// The base of everything that a `Ref` can point to.
class Referable {
public:
    Referable() : handle(Handle::Acquire(*this)) {}
    virtual ~Referable() { handle.Release(); }
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Handle GetHandle() const { return handle; }

private:
    Handle handle;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A link that reads as empty once its target is destroyed. Following an empty one throws, which ends the current step.
/// `T` may be an interface that the target implements, and need not be complete where a `Ref<T>` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::derived_from<U, Referable> && std::convertible_to<U*, T*>
    Ref(U* pointer) : target(pointer), handle(pointer != nullptr ? pointer->GetHandle() : Handle{}) {}

    template <class U>
        requires std::derived_from<U, Referable> && std::convertible_to<U*, T*>
    Ref(U& referent) : Ref(&referent) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), handle(other.GetHandle()) {}

    /// Points to a member or an interface of `whole`, for as long as `whole` lives.
    Ref(const Referable& whole, T& part) : target(&part), handle(whole.GetHandle()) {}

    explicit operator bool() const { return handle.IsAlive(); }
    /// Null when empty. The pointer must not outlive the call.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    Handle GetHandle() const { return handle; }

    T* operator->() const {
        if (!handle.IsAlive()) [[unlikely]] {
            ThrowEmptyRef(typeid(Ref));
        }
        return target;
    }

    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        Referable* whole = handle.Target();
        U* part = dynamic_cast<U*>(whole);
        return part != nullptr ? Ref<U>(*whole, *part) : Ref<U>();
    }

    /// All empty links are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }

    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

}  // namespace qh
