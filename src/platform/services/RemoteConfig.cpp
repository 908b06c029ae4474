/*
 * Holds three string maps: the defaults, the last fetched values and the active ones. Fetch gets
 * its text from a web address or a file, or takes an empty map when there is no source, and every
 * route ends in Finish. Finish fills only the fetched map, so GetValue sees nothing new until
 * Activate copies it over.
 */
#include "platform/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform::services {

namespace {
constexpr size_t kMaxFileBytes = 1 << 20;

bool IsWebAddress(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::optional<std::string> source, HttpClient& client, Post post)
    : source_(std::move(source)), client_(client), post_(std::move(post)) {}

void LocalRemoteConfig::SetDefaults(const Values& defaults, std::function<void()> done) {
    // Merges instead of replacing: a repeated key takes the latest value, and keys from earlier
    // calls stay.
    for (const auto& [key, value] : defaults) defaults_[key] = value;
    if (done) post_(std::move(done));
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::Parse(const std::string& text, std::string* why) {
    const auto json = ParseJson(text, why);
    if (!json || !json->is_object()) {
        // Written without a null check, so `why` must point to a string. Text such as `[1]` parses
        // but ends here.
        if (json) *why = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // `{"a":"x","b":true,"c":[1,2]}` gives `x`, `true` and `[1,2]`: strings lose their quotes, the
    // rest is dumped as JSON text.
    for (const auto& [key, value] : json->items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void LocalRemoteConfig::Fetch(std::function<void(TaskEnd)> done) {
    info_.lastStatus = FetchStatus::Pending;
    if (!source_) {
        // An empty map still counts as a success, so activating it sends every lookup to the
        // defaults.
        post_([this, done] { Finish(std::map<std::string, std::string>{}, {}, done); });
        return;
    }
    if (IsWebAddress(*source_)) {
        HttpRequest request;
        request.url = *source_;
        request.timeoutSeconds = kFetchTimeoutSeconds;
        client_.Send(std::move(request), [this, done](const HttpResponse& response) {
            std::string why = response.error;
            std::optional<std::map<std::string, std::string>> values;
            // Success means that an answer came, whatever its status code. The body decides: a
            // page that is not a JSON object leaves `values` empty and the fetch fails.
            if (response.outcome == HttpOutcome::Success) values = Parse(response.body, &why);
            Finish(std::move(values), why, done);
        });
        return;
    }
    // Only a regular file of bounded size: a pipe or a device named here must not hang or flood the start.
    std::string why;
    std::optional<std::map<std::string, std::string>> values;
    if (auto text = ReadFile(*source_, &why, kMaxFileBytes)) values = Parse(*text, &why);
    // The prefix is added on success too, which does no harm because Finish uses `why` only for a
    // failure.
    why = *source_ + ": " + why;
    // Posted, so that a file answers on a later frame as an address does.
    post_([this, values = std::move(values), why, done] { Finish(values, why, done); });
}

void LocalRemoteConfig::Finish(std::optional<std::map<std::string, std::string>> values, const std::string& why,
                               const std::function<void(TaskEnd)>& done) {
    if (values) {
        fetched_ = std::move(*values);
        info_.lastStatus = FetchStatus::Success;
        info_.fetchTime = std::chrono::system_clock::now();
    } else {
        // A failure leaves `fetched_` and `fetchTime` alone, so a later Activate still applies the
        // last good fetch.
        Warning("remote configuration: {}", why);
        info_.lastStatus = FetchStatus::Failure;
        info_.failureReason = FetchFailureReason::Error;
    }
    // Moving the map out does not empty the optional itself, so this test still tells success from
    // failure.
    if (done) done(values ? TaskEnd::Completed : TaskEnd::Faulted);
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    // Replaces the whole map: a key absent from the newest fetch falls back to its default. Being
    // a copy, it can be repeated.
    active_ = fetched_;
    if (done) post_(std::move(done));
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    // A key found with an empty value wins over its default.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

}  // namespace platform::services
