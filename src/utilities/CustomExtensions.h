#pragma once
// Object helpers: children, get-or-add, shuffling, and errors that carry the object's scene path.

#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "utilities/CollectionsExtension.h"

namespace utilities {

/// A configuration error raised with the object's scene path and the place that raised it.
class ObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Stateless object helpers.
class CustomExtensions {
public:
    /// The objects of the direct children, in sibling order, inactive ones included.
    static std::vector<engine::Object*> GetChildObjects(const engine::Object& object);

    /// The existing T of `object`; else a new T, on which `initializer` (if set) runs. Never runs it for an
    /// existing one.
    template <class T>
    static T& GetOrAddComponent(engine::Object& object, const std::function<void(T&)>& initializer = {}) {
        if (auto* existing = object.GetComponent<T>()) return *existing;
        T& added = object.AddComponent<T>();
        if (initializer) initializer(added);
        return added;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        CollectionsExtension::Shuffle(list);
    }

    /// Always throws ObjectError "<message> at <Root/.../object> => <source file stem> => <calling function>".
    [[noreturn]] static void ThrowException(const engine::Object& object, std::string_view message,
                                            std::source_location where = std::source_location::current());
};

}  // namespace utilities
