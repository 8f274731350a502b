#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Ref.h"

namespace qh {

/// A function tied to a target: calling it does nothing when it is empty or its target is gone.
/// Two callbacks are equal when they name the same method of the same target, or are copies of one another.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `{this, &Lamp::OnSwitched}`. The method takes all of the arguments, or none.
    template <class T, class Owner, class Result, class... Parameters>
    Callback(T* receiver, Result (Owner::*method)(Parameters...))
        : target(receiver), function(std::make_shared<Method<Owner, decltype(method)>>(receiver, method)) {}

    /// `{this, [this] { ... }}`
    template <std::invocable<Args...> Function>
    Callback(Ref<Referable> owner, Function body)
        : target(owner), function(std::make_shared<Closure<Function>>(std::move(body))) {}

    explicit operator bool() const { return static_cast<bool>(target); }

    void operator()(Args... arguments) const {
        if (target) {
            // The call may reassign this very callback.
            const auto running = function;
            running->Call(arguments...);
        }
    }

    bool operator==(const Callback& other) const {
        return target == other.target && (!target || function->Equals(*other.function));
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(Args... arguments) = 0;
        virtual bool Equals(const Callable& other) const { return this == &other; }
    };

    template <class Owner, class Pointer>
    struct Method final : Callable {
        Method(Owner* receiver, Pointer pointer) : owner(receiver), method(pointer) {}

        void Call([[maybe_unused]] Args... arguments) override {
            if constexpr (std::is_invocable_v<Pointer, Owner*>) {
                (owner->*method)();
            } else {
                (owner->*method)(arguments...);
            }
        }

        bool Equals(const Callable& other) const override {
            const auto* same = dynamic_cast<const Method*>(&other);
            return same != nullptr && same->method == method;
        }

        Owner* owner;
        Pointer method;
    };

    template <class Function>
    struct Closure final : Callable {
        explicit Closure(Function closure) : body(std::move(closure)) {}

        void Call(Args... arguments) override { body(arguments...); }

        Function body;
    };

    Ref<Referable> target;
    std::shared_ptr<Callable> function;
};

}  // namespace qh
