#pragma once
// The analytics service: usage events with named parameters. The local provider keeps them in a bounded file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/Post.h"

namespace platform::services {

/// One named event parameter: a string, a 64-bit integer or a double.
struct EventParameter {
    using Value = std::variant<std::string, std::int64_t, double>;
    EventParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    EventParameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}
    EventParameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
    EventParameter(std::string name, int value) : name(std::move(name)), value(std::int64_t(value)) {}
    EventParameter(std::string name, double value) : name(std::move(name)), value(value) {}
    std::string name;
    Value value;
};

/// The value as text, as the log shows it.
std::string ToText(const EventParameter::Value& value);

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

/// The answer of a dependency check: a status, or a fault with its message.
struct DependencyCheck {
    DependencyStatus status = DependencyStatus::UnavailableOther;
    bool faulted = false;
    std::string fault;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// Checks that the service can run; `done` is posted with the answer.
    virtual void CheckDependencies(std::function<void(DependencyCheck)> done) = 0;
    /// Events are dropped until collection is on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

/// Appends one JSON object a line to `analytics.jsonl` in the data folder. Past `maxBytes` the file becomes
/// `analytics.1.jsonl` (replacing the older one) and a new one starts, so at most about twice that is kept.
/// Main thread only.
class LocalAnalytics : public AnalyticsService {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kOldFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    /// An empty folder keeps nothing.
    LocalAnalytics(std::filesystem::path folder, Post post, std::uintmax_t maxBytes = kMaxBytes);

    void CheckDependencies(std::function<void(DependencyCheck)> done) override;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    std::filesystem::path File() const { return folder_.empty() ? folder_ : folder_ / kFileName; }

private:
    std::filesystem::path folder_;
    Post post_;
    std::uintmax_t maxBytes_;
    bool enabled_ = false;
    bool warned_ = false;
};

}  // namespace platform::services
