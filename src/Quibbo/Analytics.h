#pragma once
// Where the framework reports usage events: the analytics sink of Modules/Analytics.

#include <string>

#include "Quibbo/Modules/Analytics/AnalyticsHandler.h"

namespace Quibbo::Analytics {

/// Writes "event NAME key=value ..." to the log and hands the event to the analytics sink.
inline void LogEvent(const std::string& name, const Params& params = {}) { AnalyticsHandler::LogEvent(name, params); }

}  // namespace Quibbo::Analytics
