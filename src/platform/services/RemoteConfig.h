#pragma once
// Remote configuration: string values fetched from a JSON file or an http(s) address, over built-in defaults.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Http.h"
#include "platform/services/Post.h"

namespace platform::services {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
/// How the fetch task itself ended.
enum class TaskEnd { Completed, Faulted, Cancelled };

/// What the last fetch did.
struct FetchInfo {
    FetchStatus lastStatus = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime;
    std::chrono::system_clock::time_point fetchTime;
};

class RemoteConfig {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual ~RemoteConfig() = default;
    /// `done` is posted once the defaults are in.
    virtual void SetDefaults(const Values& defaults, std::function<void()> done) = 0;
    /// Fetches the remote values; `done` is posted with how the task ended. Info() then tells the outcome.
    virtual void Fetch(std::function<void(TaskEnd)> done) = 0;
    virtual FetchInfo Info() const = 0;
    /// Makes the fetched values the active ones; `done` is posted.
    virtual void Activate(std::function<void()> done) = 0;
    /// The active value of `key`, else its default, else empty.
    virtual std::string GetValue(const std::string& key) const = 0;
};

/// Reads a JSON object from a file path or an http(s) address; with no source there is nothing to fetch and the
/// fetch succeeds at once with the defaults. Values are kept as text: strings as they are, other JSON as written.
/// Main thread only; the address is fetched on a worker thread.
class LocalRemoteConfig : public RemoteConfig {
public:
    static constexpr double kFetchTimeoutSeconds = 10;

    LocalRemoteConfig(std::optional<std::string> source, HttpClient& client, Post post);

    void SetDefaults(const Values& defaults, std::function<void()> done) override;
    void Fetch(std::function<void(TaskEnd)> done) override;
    FetchInfo Info() const override { return info_; }
    void Activate(std::function<void()> done) override;
    std::string GetValue(const std::string& key) const override;

    /// The values of a JSON object's text, or none with the reason.
    static std::optional<std::map<std::string, std::string>> Parse(const std::string& text, std::string* why);

private:
    void Finish(std::optional<std::map<std::string, std::string>> values, const std::string& why,
                const std::function<void(TaskEnd)>& done);

    std::optional<std::string> source_;
    HttpClient& client_;
    Post post_;
    FetchInfo info_;
    std::map<std::string, std::string> defaults_, fetched_, active_;
};

}  // namespace platform::services
