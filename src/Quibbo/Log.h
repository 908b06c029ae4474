#pragma once
// The framework's log: lines begin "Plugin Manager: " and are written only while the facade's log switch is on.

#include <string_view>

namespace Quibbo {

struct Log {
    static void Print(std::string_view msg);
    /// Written at information level too, as callers expect.
    static void PrintError(std::string_view msg);
};

}  // namespace Quibbo
