#pragma once
// Where the framework reports usage events. Until the analytics service is wired in, an event is one log line.

#include <string>
#include <utility>
#include <vector>

namespace Quibbo::Analytics {

using Params = std::vector<std::pair<std::string, std::string>>;

/// Writes "event NAME key=value ..." to the log.
void LogEvent(const std::string& name, const Params& params = {});

}  // namespace Quibbo::Analytics
