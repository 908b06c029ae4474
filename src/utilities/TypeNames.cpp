/*
 * Asks the engine's registry for a type's name and demangles the compiler's name only for
 * unregistered types.
 */
#include "utilities/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/data/Type.h"

namespace utilities {

std::string FullTypeName(std::type_index type) {
    if (const auto* info = engine::Registry::Instance().Of(type)) return info->name;
    int status = 0;
    // The demangler's buffer comes from malloc, hence std::free; on failure the raw name is
    // returned.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace utilities
