#pragma once
// Checked handles: everything that points at an object, a component or a tween holds one of these.

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Thrown when code uses an empty or dead handle; the engine catches it at the hook's boundary and logs a fault.
class DeadHandle : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Trackable;

namespace detail {
struct Anchor {
    Trackable* target = nullptr;
};
}  // namespace detail

/// Base of everything a handle can point at; the anchor is cleared when the target dies.
class Trackable {
public:
    Trackable() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})), id_(NextId()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { anchor_->target = nullptr; }

    const std::shared_ptr<detail::Anchor>& Anchor() const { return anchor_; }
    /// Never 0 and never given to another target, even after this one is gone: a key for maps that outlive it
    /// (an address may come back for a new target). Ids grow in creation order.
    uint64_t Id() const { return id_; }

private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    std::shared_ptr<detail::Anchor> anchor_;
    uint64_t id_;
};

/// Points at a T while it lives; tests false once it is gone. Dereferencing a dead or empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : anchor_(target ? target->Anchor() : nullptr) {}
    Handle(T& target) : anchor_(target.Anchor()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : anchor_(other.RawAnchor()) {}

    explicit operator bool() const { return anchor_ && anchor_->target; }
    bool Alive() const { return bool(*this); }

    T* TryGet() const { return *this ? static_cast<T*>(anchor_->target) : nullptr; }
    T& Get() const {
        if (!*this) throw DeadHandle(anchor_ ? "use of a destroyed target" : "use of an empty reference");
        return *static_cast<T*>(anchor_->target);
    }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    /// A handle to the same target as a more derived type, or an empty one when it is not that type.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(TryGet()));
    }

    void Reset() { anchor_.reset(); }
    const std::shared_ptr<detail::Anchor>& RawAnchor() const { return anchor_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.TryGet() == b.TryGet(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

private:
    template <class U>
    friend class Handle;
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
