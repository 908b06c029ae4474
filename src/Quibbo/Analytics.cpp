/*
 * Writes an event as one log line, for example "event back_button
 * from_screen=sub_selection_screen"; without parameters only the name follows "event".
 */
#include "Quibbo/Analytics.h"

#include "platform/Log.h"

namespace Quibbo::Analytics {

void LogEvent(const std::string& name, const Params& params) {
    std::string line = "event " + name;
    for (const auto& [key, value] : params) line += " " + key + "=" + value;
    platform::Write(platform::LogKind::Log, line);
}

}  // namespace Quibbo::Analytics
