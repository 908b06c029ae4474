#pragma once
// Code that runs as an animator enters, stays in and leaves a state. Each animator gets its own copies.
//
//   class Wobble : public engine::StateBehaviour {
//   public:
//       static void Describe(engine::Type<Wobble>& type) { type.Field("amount", &Wobble::amount); }
//       void OnStateEnter(engine::Animator& animator, engine::StateInfo&) override { ... }
//       float amount = 1;
//   };
//   engine::RegisterStateBehaviour<Wobble>("Pizza.Wobble");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/data/Type.h"

namespace engine {

class Animator;

/// What an animator reports of its current state.
struct StateInfo {
    std::string name;
    int shortNameHash = 0;
    float normalizedTime = 0;  // passes 1 and goes on, looping or not
    float length = 0;          // seconds
    bool loop = false;
};

/// Base of state behaviours; the controller names them in a state's `behaviours` list with their fields.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, StateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, StateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, StateInfo& /*state*/) {}
};

/// A registered kind of state behaviour: how to make one and reach its fields.
struct BehaviourKind {
    const TypeInfo* type = nullptr;
    std::function<std::unique_ptr<StateBehaviour>()> create;
    std::function<void*(StateBehaviour*)> fields;  // the pointer the registry's field entries expect

    /// A fresh instance with the prototype's field values.
    std::unique_ptr<StateBehaviour> Clone(StateBehaviour& prototype) const;

    /// By qualified or unique short name; null with a reason.
    static const BehaviourKind* Find(std::string_view name, std::string* why);
    static void Add(std::type_index id, BehaviourKind kind);
};

template <class T>
void RegisterStateBehaviour(std::string qualifiedName) {
    static_assert(std::is_base_of_v<StateBehaviour, T>);
    BehaviourKind kind;
    kind.type = &Registry::Instance().Add<T>(std::move(qualifiedName));
    kind.create = [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); };
    kind.fields = [](StateBehaviour* b) -> void* { return static_cast<T*>(b); };
    BehaviourKind::Add(typeid(T), std::move(kind));
}

}  // namespace engine
