#pragma once
// Event lists: listeners bound in content, then listeners added in code, called on a copy of the list.

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/data/Codec.h"
#include "engine/data/Value.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

class Object;
struct OperationInfo;
struct FieldInfo;
class TypeInfo;

/// One listener bound in content: an operation or a property of a component (or of the object itself).
struct Binding {
    Handle<Object> target;
    const TypeInfo* type = nullptr;
    const OperationInfo* operation = nullptr;
    const FieldInfo* property = nullptr;
    std::optional<Value> constant;  // none: the event's own argument is passed on

    /// Calls it; inactive targets are included. Returns false when the target is gone.
    bool Invoke(const Value& eventArgument) const;
};

void ReadBindings(const YAML::Node& n, std::vector<Binding>& out, int eventArity, LoadContext& ctx);

template <class... Args>
class EventList {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        added_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(added_, [id](const auto& l) { return l.id == id; });
    }
    /// Removes the listeners added in code; those bound in content stay.
    void RemoveAllListeners() { added_.clear(); }

    void Raise(Args... args) {
        Value argument;
        if constexpr (sizeof...(Args) > 0) {
            using First = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            if constexpr (ValueOf<First>::supported) argument = ValueOf<First>::To(std::get<0>(std::tie(args...)));
        }
        auto bound = bound_;
        auto added = added_;
        bool dropped = false;
        for (const auto& b : bound) dropped |= !b.Invoke(argument);
        if (dropped) std::erase_if(bound_, [](const Binding& b) { return !b.target; });
        for (const auto& l : added) l.fn(args...);
    }

    int ListenerCount() const { return int(bound_.size() + added_.size()); }
    std::vector<Binding>& Bindings() { return bound_; }
    const std::vector<Binding>& Bindings() const { return bound_; }

private:
    struct Added {
        int id;
        Listener fn;
    };
    std::vector<Binding> bound_;
    std::vector<Added> added_;
    int nextId_ = 1;
};

/// A copy keeps the listeners bound in content, re-aimed at the copied tree, but not those added in code.
template <class... Args>
struct Codec<EventList<Args...>> {
    static void Read(const YAML::Node& n, EventList<Args...>& out, LoadContext& ctx) {
        ReadBindings(n, out.Bindings(), int(sizeof...(Args)), ctx);
    }
    static void Copy(const EventList<Args...>& from, EventList<Args...>& to, CopyContext& ctx) {
        to = EventList<Args...>();
        for (auto b : from.Bindings()) {
            b.target = ctx.Remap(b.target);
            // A constant that names an object or component of the copied tree names its copy, as the target does.
            if (b.constant)
                if (auto* h = std::get_if<Handle<Trackable>>(&*b.constant)) *h = ctx.Remap(*h);
            to.Bindings().push_back(std::move(b));
        }
    }
};

}  // namespace engine
