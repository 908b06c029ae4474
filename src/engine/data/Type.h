#pragma once
// The type registry: each component names its editor fields and bindable operations once.
//
//   static void Describe(engine::Type<OvenTimer>& type) {
//       type.Field("seconds", &OvenTimer::seconds).Operation("Wind", &OvenTimer::Wind);
//   }
//   registry.Add<OvenTimer>("Pizza.OvenTimer");

#include <yaml-cpp/yaml.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/Codec.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Value.h"
#include "engine/scene/Component.h"

namespace engine {

class Component;

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const YAML::Node&, LoadContext&)> read;
    std::function<void(const void* from, void* to, CopyContext&)> copy;
    std::function<bool(void* owner, const Value&)> set;  // empty when the field cannot be bound
    std::function<Value(const void* owner)> get;         // empty when the field cannot be bound
};

struct OperationInfo {
    std::string name;
    int arity = 0;
    /// Reads the constant a binding gives, as this operation's parameter type, and hands it to `set`: at once, or
    /// for a reference to an object of the file once the file's tree is whole.
    std::function<void(const YAML::Node&, LoadContext&, std::function<void(Value)> set)> parseArgument;
    /// False when the argument does not convert.
    std::function<bool(void* owner, const Value&)> call;
};

/// What the registry knows of one type. Owners are passed as void* pointing at exactly the declaring type.
class TypeInfo {
public:
    std::string name;       // qualified, e.g. "Engine.SpriteRenderer"
    std::string shortName;  // the last part
    std::type_index id = typeid(void);
    std::function<std::unique_ptr<Component>()> create;      // components only
    std::function<void*(Component*)> fromComponent;          // Component* -> this type's pointer
    std::function<std::shared_ptr<DataAsset>()> createData;  // data assets only
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<const TypeInfo*> bases;               // searched after the own lists
    std::vector<std::function<void*(void*)>> toBase;  // this type's pointer -> base pointer, per base
    /// Rules on a component's finished fields: each says what is wrong, or nothing.
    std::vector<std::function<std::string(const void* owner)>> checks;

    /// Finds a field or operation here or in a base; `owner` is adjusted to what the found entry expects.
    const FieldInfo* FindField(std::string_view field, void*& owner) const;
    const OperationInfo* FindOperation(std::string_view operation, void*& owner) const;
    bool IsA(const TypeInfo& other) const;
};

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    template <class F>
    Type& Field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* o, const YAML::Node& n, LoadContext& ctx) {
            Codec<F>::Read(n, static_cast<T*>(o)->*member, ctx);
        };
        f.copy = [member](const void* from, void* to, CopyContext& ctx) {
            Codec<F>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, ctx);
        };
        if constexpr (ValueOf<F>::supported) {
            f.set = [member](void* o, const Value& v) { return ValueOf<F>::From(v, static_cast<T*>(o)->*member); };
            f.get = [member](const void* o) { return ValueOf<F>::To(static_cast<const T*>(o)->*member); };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R>
    Type& Operation(std::string name, R (T::*method)()) {
        OperationInfo op;
        op.name = std::move(name);
        op.call = [method](void* o, const Value&) {
            (static_cast<T*>(o)->*method)();
            return true;
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    template <class R, class A>
    Type& Operation(std::string name, R (T::*method)(A)) {
        using Arg = std::decay_t<A>;
        static_assert(ValueOf<Arg>::supported, "a bindable operation's parameter must convert from a Value");
        OperationInfo op;
        op.name = std::move(name);
        op.arity = 1;
        op.parseArgument = [](const YAML::Node& n, LoadContext& ctx, std::function<void(Value)> set) {
            if constexpr (IsHandle<Arg>::value) {
                // The reference resolves later, so the argument must outlive this call.
                auto a = std::make_shared<Arg>();
                ReadObjectReference(
                    n,
                    [a, set, &ctx, n](Object* object) {
                        using Target = typename IsHandle<Arg>::Target;
                        if constexpr (std::is_same_v<Target, Object>) {
                            *a = Handle<Object>(object);
                        } else {
                            auto* c = FindComponentOfType(*object, typeid(Target));
                            if (!c) return ctx.Error(n, "the object has no component of the referenced kind");
                            *a = Handle<Target>(dynamic_cast<Target*>(c));
                        }
                        set(ValueOf<Arg>::To(*a));
                    },
                    ctx);
            } else {
                Arg a{};
                Codec<Arg>::Read(n, a, ctx);
                set(ValueOf<Arg>::To(a));
            }
        };
        op.call = [method](void* o, const Value& v) {
            Arg a{};
            if (!ValueOf<Arg>::From(v, a)) return false;
            (static_cast<T*>(o)->*method)(a);
            return true;
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    /// A rule the content must keep, checked once a file that sets the component's fields is read (so by the content
    /// check): it returns what is wrong, empty when the fields are sound.
    Type& Check(std::function<std::string(const T&)> rule) {
        info_.checks.push_back([rule = std::move(rule)](const void* o) { return rule(*static_cast<const T*>(o)); });
        return *this;
    }

    /// Fields and operations of a registered base class are found through this type too.
    template <class B>
    Type& Base();

private:
    TypeInfo& info_;
};

/// Every type that content may name, by qualified name; short names work where they are unique.
class Registry {
public:
    static Registry& Instance();

    template <class T>
    TypeInfo& Add(std::string qualifiedName) {
        auto& info = NewType(std::move(qualifiedName), typeid(T));
        if constexpr (std::is_base_of_v<Component, T>) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info.create = [] { return std::unique_ptr<Component>(new T()); };
            info.fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
        }
        if constexpr (std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>)
            info.createData = [] { return std::make_shared<T>(); };
        Type<T> type(info);
        if constexpr (requires(Type<T> & t) { T::Describe(t); }) T::Describe(type);
        return info;
    }

    /// By qualified or unique short name; null with a reason when unknown or ambiguous.
    const TypeInfo* Find(std::string_view name, std::string* why = nullptr) const;
    const TypeInfo* Of(std::type_index id) const;
    template <class T>
    const TypeInfo* Of() const {
        return Of(typeid(T));
    }
    /// The registered type of a live component (its most derived registered type).
    const TypeInfo* Of(const Component& component) const;
    const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types_; }

private:
    TypeInfo& NewType(std::string qualifiedName, std::type_index id);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::type_index, TypeInfo*> byId_;
};

template <class T>
template <class B>
Type<T>& Type<T>::Base() {
    const TypeInfo* base = Registry::Instance().Of<B>();
    if (!base) throw std::logic_error("register a base type before the types that derive from it");
    info_.bases.push_back(base);
    info_.toBase.push_back([](void* o) -> void* { return static_cast<B*>(static_cast<T*>(o)); });
    return *this;
}

}  // namespace engine
