#pragma once
// A bound argument: the constant of a binding or an event's own argument, converted to what an operation takes.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/scene/Handle.h"

namespace engine {

class Object;
class Component;

/// An asset (a clip, a sprite) as a bound constant, with its kind.
struct AssetValue {
    std::shared_ptr<const void> asset;
    std::type_index kind = typeid(void);
    friend bool operator==(const AssetValue& a, const AssetValue& b) { return a.asset == b.asset; }
};

/// Objects and components travel as Handle<Trackable> and are narrowed on the way out.
using Value = std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3, glm::vec4,
                           Handle<Trackable>, AssetValue>;

/// Conversion between a C++ type and Value. Specialised for what bindings may carry.
template <class T, class = void>
struct ValueOf {
    static constexpr bool supported = false;
};

#define GILVO_PLAIN_VALUE(T)                                         \
    template <>                                                      \
    struct ValueOf<T> {                                              \
        static constexpr bool supported = true;                      \
        static Value To(const T& v) { return v; }                    \
        static bool From(const Value& v, T& out) {                   \
            if (auto* p = std::get_if<T>(&v)) return out = *p, true; \
            return false;                                            \
        }                                                            \
    };
GILVO_PLAIN_VALUE(std::string)
GILVO_PLAIN_VALUE(glm::vec2)
GILVO_PLAIN_VALUE(glm::vec4)
#undef GILVO_PLAIN_VALUE

template <>
struct ValueOf<glm::vec3> {
    static constexpr bool supported = true;
    static Value To(const glm::vec3& v) { return v; }
    static bool From(const Value& v, glm::vec3& out) {
        if (auto* p = std::get_if<glm::vec3>(&v)) return out = *p, true;
        if (auto* p = std::get_if<glm::vec2>(&v)) return out = glm::vec3(*p, 0), true;
        return false;
    }
};

/// Numbers and booleans convert into each other, as a bound constant 1 may feed a float or a bool.
template <class T>
struct ValueOf<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static constexpr bool supported = true;
    static Value To(const T& v) {
        if constexpr (std::is_same_v<T, bool>)
            return v;
        else if constexpr (std::is_integral_v<T>)
            return int(v);
        else
            return float(v);
    }
    static bool From(const Value& v, T& out) {
        if (auto* b = std::get_if<bool>(&v)) return out = T(*b), true;
        if (auto* i = std::get_if<int>(&v)) return out = T(*i), true;
        if (auto* f = std::get_if<float>(&v)) return out = T(*f), true;
        return false;
    }
};

template <class E>
struct ValueOf<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool supported = true;
    static Value To(const E& v) { return int(v); }
    static bool From(const Value& v, E& out) {
        if (auto* i = std::get_if<int>(&v)) return out = E(*i), true;
        return false;
    }
};

template <class T>
struct ValueOf<Handle<T>> {
    static constexpr bool supported = true;
    static Value To(const Handle<T>& v) { return Handle<Trackable>(v.TryGet()); }
    static bool From(const Value& v, Handle<T>& out) {
        if (auto* p = std::get_if<Handle<Trackable>>(&v)) return out = p->template As<T>(), true;
        return false;
    }
};

template <class T>
struct ValueOf<std::shared_ptr<const T>, std::enable_if_t<!std::is_arithmetic_v<T>>> {
    static constexpr bool supported = true;
    static Value To(const std::shared_ptr<const T>& v) { return AssetValue{v, typeid(T)}; }
    static bool From(const Value& v, std::shared_ptr<const T>& out) {
        auto* p = std::get_if<AssetValue>(&v);
        if (!p || (p->asset && p->kind != typeid(T))) return false;
        out = std::static_pointer_cast<const T>(p->asset);
        return true;
    }
};

}  // namespace engine
