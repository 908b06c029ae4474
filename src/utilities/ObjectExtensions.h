#pragma once
// Development-only logging: compiled in only when GILVO_DEV_LOG is defined, a no-op in the app.

#include <source_location>
#include <string_view>

#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace utilities {

/// Logging meant for development builds only.
class ObjectExtensions {
public:
    static void LogInEditor([[maybe_unused]] const engine::Object& object, [[maybe_unused]] std::string_view message,
                            [[maybe_unused]] platform::LogKind kind = platform::LogKind::Log,
                            [[maybe_unused]] std::source_location where = std::source_location::current()) {
#ifdef GILVO_DEV_LOG
        platform::Write(kind, std::string(message) + " (" + object.Path() + ", " + where.function_name() + ")");
#endif
    }
};

}  // namespace utilities
