#pragma once
// The one log of the process: every line goes to the installed sinks (stderr by default).

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace platform {

enum class LogKind { Log, Warning, Error, Fault };

std::string_view LogKindName(LogKind kind);

using LogSink = std::function<void(LogKind, std::string_view)>;

/// Replaces the default stderr sink while at least one sink is installed. Returns an id for RemoveLogSink.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

void Write(LogKind kind, std::string_view text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Log, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
