#pragma once
// How each kind of field is read from content and copied with its object. Specialise Codec<T> for new kinds.

#include <yaml-cpp/yaml.h>

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Object;
class Component;
class Transform;

/// Maps the objects and components of a copied tree to their copies, so inner references follow the copy.
class CopyContext {
public:
    void Map(const Trackable* from, Trackable* to) { map_[from] = to; }
    Trackable* Find(const Trackable* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }
    template <class T>
    Handle<T> Remap(const Handle<T>& h) const {
        if (auto* to = Find(h.TryGet())) return Handle<T>(static_cast<T*>(to));
        return h;
    }

private:
    std::unordered_map<const Trackable*, Trackable*> map_;
};

/// What a codec may ask of the content loader: errors with file and line, references resolved once the whole file
/// is built, assets and templates by name.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void Error(const YAML::Node& at, std::string message) = 0;
    /// `path` is relative to the file's root object, or to the owner with "./" and "../"; one that starts with "/" is
    /// relative to the root of the scene or template being built, of which this file may be a used part; "@name" is a
    /// template.
    virtual void ResolveObject(const YAML::Node& at, std::string path, std::function<void(Object*)> assign) = 0;
    /// Looks an asset up by kind and name; null after an error.
    virtual std::shared_ptr<void> FindAsset(const YAML::Node& at, std::type_index kind, std::string_view name) = 0;
    /// The component whose fields are being read, for messages.
    virtual Object* Owner() = 0;
};

template <class T, class = void>
struct Codec;

namespace detail {
template <class T>
bool ReadScalar(const YAML::Node& n, T& out, LoadContext& ctx, const char* what) {
    try {
        out = n.as<T>();
        return true;
    } catch (const YAML::Exception&) {
        ctx.Error(n, std::string("expected ") + what);
        return false;
    }
}
}  // namespace detail

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static void Read(const YAML::Node& n, T& out, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>)
            detail::ReadScalar(n, out, ctx, "true or false");
        else if constexpr (std::is_integral_v<T>)
            detail::ReadScalar(n, out, ctx, "a whole number");
        else
            detail::ReadScalar(n, out, ctx, "a number");
    }
    static void Copy(const T& from, T& to, CopyContext&) { to = from; }
};

template <>
struct Codec<std::string> {
    static void Read(const YAML::Node& n, std::string& out, LoadContext& ctx) {
        detail::ReadScalar(n, out, ctx, "text");
    }
    static void Copy(const std::string& from, std::string& to, CopyContext&) { to = from; }
};

/// Vectors are lists of 2 to 4 numbers; a single number fills every axis. A colour may also be "#rrggbb[aa]".
template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(const YAML::Node& n, V& out, LoadContext& ctx);
    static void Copy(const V& from, V& to, CopyContext&) { to = from; }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const YAML::Node& n, std::vector<T>& out, LoadContext& ctx) {
        if (!n.IsSequence()) return ctx.Error(n, "expected a list");
        out.clear();
        out.reserve(n.size());
        for (const auto& item : n) {
            out.emplace_back();
            Codec<T>::Read(item, out.back(), ctx);
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, CopyContext& ctx) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(from[i], to[i], ctx);
    }
};

// Enumerations name their values once, at global scope: GILVO_ENUM_NAMES(kit::Container::AnimationType, "Linear",
// "Jump")
template <class E>
struct EnumNames;  // static constexpr std::string_view names[]; values are 0..N-1

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const YAML::Node& n, E& out, LoadContext& ctx) {
        std::string text;
        if (!detail::ReadScalar(n, text, ctx, "a name")) return;
        const auto& names = EnumNames<E>::names;
        for (size_t i = 0; i < std::size(names); ++i)
            if (names[i] == text) return void(out = E(i));
        std::string all;
        for (auto name : names) all += (all.empty() ? "" : ", ") + std::string(name);
        ctx.Error(n, "\"" + text + "\" is not one of " + all);
    }
    static void Copy(const E& from, E& to, CopyContext&) { to = from; }
};

#define GILVO_ENUM_NAMES(Enum, ...)                                \
    namespace engine {                                             \
    template <>                                                    \
    struct EnumNames<Enum> {                                       \
        static constexpr std::string_view names[] = {__VA_ARGS__}; \
    };                                                             \
    }

// References to objects and components by path --------------------------------------------------------------------
void ReadObjectReference(const YAML::Node& n, std::function<void(Object*)> assign, LoadContext& ctx);
Component* FindComponentOfType(Object& object, std::type_index type);

template <class T>
struct Codec<Handle<T>> {
    static void Read(const YAML::Node& n, Handle<T>& out, LoadContext& ctx) {
        if (n.IsNull()) return out.Reset();
        Handle<T>* slot = &out;
        ReadObjectReference(
            n,
            [slot, &ctx, n](Object* object) {
                if constexpr (std::is_same_v<T, Object>) {
                    *slot = Handle<Object>(object);
                } else {
                    auto* c = FindComponentOfType(*object, typeid(T));
                    if (!c) return ctx.Error(n, "the object has no component of the referenced kind");
                    *slot = Handle<T>(dynamic_cast<T*>(c));
                }
            },
            ctx);
    }
    static void Copy(const Handle<T>& from, Handle<T>& to, CopyContext& ctx) { to = ctx.Remap(from); }
};

// Assets by name ---------------------------------------------------------------------------------------------------
template <class A>
struct Codec<std::shared_ptr<A>, std::enable_if_t<std::is_class_v<A>>> {
    static void Read(const YAML::Node& n, std::shared_ptr<A>& out, LoadContext& ctx) {
        if (n.IsNull()) return out.reset();
        std::string name;
        if (!detail::ReadScalar(n, name, ctx, "an asset name")) return;
        out = std::static_pointer_cast<A>(ctx.FindAsset(n, typeid(std::remove_const_t<A>), name));
    }
    static void Copy(const std::shared_ptr<A>& from, std::shared_ptr<A>& to, CopyContext&) { to = from; }
};

/// The name of an asset that code loads later by that name (an address): content holds only the name, and the
/// loader, so the content check, refuses a name that no asset of kind A has.
template <class A>
struct AssetAddress {
    std::string name;
};

template <class A>
struct Codec<AssetAddress<A>> {
    static void Read(const YAML::Node& n, AssetAddress<A>& out, LoadContext& ctx) {
        if (detail::ReadScalar(n, out.name, ctx, "an asset name")) ctx.FindAsset(n, typeid(A), out.name);
    }
    static void Copy(const AssetAddress<A>& from, AssetAddress<A>& to, CopyContext&) { to = from; }
};

// Plain records with their own Describe(engine::Type<T>&) -----------------------------------------------------------
void ReadRecord(const YAML::Node& n, void* record, std::type_index type, LoadContext& ctx);
void CopyRecord(const void* from, void* to, std::type_index type, CopyContext& ctx);

template <class T>
    struct Codec < T,
    std::enable_if_t < std::is_class_v<T>&& requires {
    &T::Describe;
} >> {static void Read(const YAML::Node& n, T& out, LoadContext& ctx){ReadRecord(n, &out, typeid(T), ctx);
}  // namespace engine
static void Copy(const T& from, T& to, CopyContext& ctx) { CopyRecord(&from, &to, typeid(T), ctx); }
}
;

}  // namespace engine
