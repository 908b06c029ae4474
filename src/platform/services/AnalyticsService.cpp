/*
 * Writes usage events to a size-limited local file, one JSON object a line. LogEvent does all its
 * work before returning: it builds the line, moves a full file aside, then appends. Nothing is
 * written until collection has been switched on.
 */
#include "platform/services/AnalyticsService.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform::services {

std::string ToText(const EventParameter::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    // fmt prints the shortest text that reads back as the same double: 0.1 gives "0.1", where
    // std::to_string would give "0.100000".
    return fmt::format("{}", std::get<double>(value));
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

LocalAnalytics::LocalAnalytics(std::filesystem::path folder, Post post, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), post_(std::move(post)), maxBytes_(maxBytes) {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyCheck)> done) {
    // A local file needs nothing more; the answer still comes on a later frame, as a real check's would.
    if (done) post_([done] { done({DependencyStatus::Available, false, {}}); });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (!enabled_ || folder_.empty()) return;
    // The ordered type keeps parameters as the caller listed them. A repeated name keeps its first
    // place and takes the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const nlohmann::ordered_json line = {{"time_ms", now.count()}, {"name", name}, {"params", params}};
    // Invalid UTF-8 is replaced, as the default handler would throw on it. The -1 keeps the object
    // on one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    const std::filesystem::path file = folder_ / kFileName;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    const std::uintmax_t size = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(file, ec) : 0;
    // With a limit of 100, a 90-byte file and a 20-byte line make 110, so the file is moved first;
    // a total of exactly 100 still fits. An oversized line goes into an empty or new file as it
    // is.
    if (!ec && size > 0 && size + text.size() > maxBytes_) RenameFile(file, folder_ / kOldFileName);
    std::string why;
    if (!AppendToFile(file, text, &why) && !warned_) {
        warned_ = true;  // once: a full disk must not fill the log as well
        Warning("analytics: cannot write {}: {}", file.string(), why);
    }
}

}  // namespace platform::services
