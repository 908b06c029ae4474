/*
 * Hands each log line to the installed sinks, or prints it to stderr when there are none. One
 * process-wide registry, guarded by a mutex, holds the sinks under increasing ids, so they are
 * called in the order they were added.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace platform {
namespace {

struct Sinks {
    std::mutex mutex;
    std::map<int, LogSink> sinks;
    int nextId = 1;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

std::string_view LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Log:
            return "log";
        case LogKind::Warning:
            return "warning";
        case LogKind::Error:
            return "error";
        case LogKind::Fault:
            return "fault";
    }
    return "log";
}

int AddLogSink(LogSink sink) {
    auto& s = TheSinks();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace(s.nextId, std::move(sink));
    return s.nextId++;
}

void RemoveLogSink(int id) {
    auto& s = TheSinks();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Write(LogKind kind, std::string_view text) {
    auto& s = TheSinks();
    // The sinks run from a copy with the mutex released: a sink that itself logs, or adds or
    // removes a sink, would otherwise lock the same mutex twice.
    std::map<int, LogSink> copy;
    {
        std::lock_guard lock(s.mutex);
        copy = s.sinks;
    }
    if (copy.empty()) {
        std::fprintf(stderr, "%.*s: %.*s\n", int(LogKindName(kind).size()), LogKindName(kind).data(), int(text.size()),
                     text.data());
        return;
    }
    for (auto& [id, sink] : copy) sink(kind, text);
}

}  // namespace platform
