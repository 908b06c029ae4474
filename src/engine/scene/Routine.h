#pragma once
// Routines: C++20 coroutines owned by a component, resumed once a frame while their wait holds.
//
//   engine::Routine Blink() {
//       while (true) { co_await engine::Seconds(0.5f); Toggle(); }
//   }
//   StartRoutine(Blink());
//
// Take arguments by value and write routines as member functions: a capturing lambda's captures do not live in the
// coroutine frame. Name a wait that holds a capturing lambda before awaiting it
// (`const engine::Wait done = engine::Until([op] { ... }); co_await done;`): GCC 12 destroys a capturing lambda
// written inside the co_await expression itself twice.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Handle.h"

namespace engine {

class Component;

namespace detail {
struct RoutineTask;
}

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds, Predicate, EndOfFrame, FixedStep };
    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> ready;
};

class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // co_await of a wait description
        struct WaitAwaiter {
            Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h);
            void await_resume() const noexcept {}
        };
        // Taken by reference and copied: some compilers mishandle a moved-from operand of co_await.
        WaitAwaiter await_transform(const Wait& wait) { return WaitAwaiter{wait}; }

        // co_await of a nested routine: it runs at once, and this one resumes when it ends.
        struct NestedAwaiter;
        NestedAwaiter await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend struct detail::RoutineTask;
    friend class World;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h);
    void await_resume();
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine child) {
    return NestedAwaiter{std::move(child)};
}

/// A started routine: tests false once it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const;
    bool Running() const { return bool(*this); }

private:
    friend class World;
    friend class Component;
    std::weak_ptr<detail::RoutineTask> task_;
};

// The waits ---------------------------------------------------------------------------------------------------------
/// Game time, which stops while the time scale is 0. A zero wait lasts a frame.
inline Wait Seconds(double s) { return {Wait::Kind::GameSeconds, s, {}}; }
inline Wait RealSeconds(double s) { return {Wait::Kind::RealSeconds, s, {}}; }
inline Wait NextFrame() { return {Wait::Kind::Frame, 0, {}}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep, 0, {}}; }
/// Tested once a frame, first on the frame after the wait begins.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Predicate, 0, std::move(condition)}; }
inline Wait While(std::function<bool()> condition) {
    return {Wait::Kind::Predicate, 0, [c = std::move(condition)] { return !c(); }};
}

namespace detail {
struct RoutineTask {
    Routine root;
    std::coroutine_handle<Routine::promise_type> leaf;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    Wait wait;
    double waitStart = 0;
    long waitFrame = 0;
    bool done = false;
};
}  // namespace detail

}  // namespace engine
