#pragma once
// Readable type names for log lines: the registered qualified name, else the compiler's name demangled.

#include <string>
#include <typeindex>

namespace utilities {

/// "Utilities.AssetLoadRunner" when registered, else e.g. "utilities::Foo".
std::string FullTypeName(std::type_index type);

}  // namespace utilities
