#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace qh {

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
};

/// Goes on while the time scale is 0.
constexpr Wait NextFrame() {
    return {Wait::Kind::Frame};
}

constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Work that spans frames. It does nothing until a component starts it or another routine awaits it.
/// Parameters are best taken by value: a reference may be gone after the first wait.
class [[nodiscard]] Routine {
public:
    /// Where a started routine stands; shared with the routines that it awaits.
    struct Progress {
        std::coroutine_handle<> innermost;
        Wait wait;
    };

    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Pause : std::suspend_always {
            void await_suspend(Coroutine self) const noexcept { self.promise().progress->innermost = self; }
        };

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine self) const noexcept { return self.promise().caller; }
        };

        struct RunInner : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine outer) const noexcept {
                inner.promise().caller = outer;
                inner.promise().progress = outer.promise().progress;
                return inner;
            }

            void await_resume() const { inner.promise().RethrowFailure(); }

            Coroutine inner;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
        RunInner await_transform(const Routine& inner) const { return {{}, inner.coroutine}; }

        Pause await_transform(Wait wait) const {
            progress->wait = wait;
            return {};
        }

        void RethrowFailure() const {
            if (failure) {
                std::rethrow_exception(failure);
            }
        }

        Progress* progress = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

    ~Routine() {
        if (coroutine) {
            coroutine.destroy();
        }
    }

private:
    friend class Routines;

    explicit Routine(Coroutine handle) : coroutine(handle) {}

    Coroutine coroutine;
};

/// Names a started routine. It reads as false once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t routineId) : id(routineId) {}

    explicit operator bool() const;
    void Stop() const;

private:
    uint64_t id = 0;
};

/// Tests `condition` now and then once a frame, until it holds.
template <class Condition>
Routine Until(Condition condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

}  // namespace qh
