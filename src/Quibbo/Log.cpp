/*
 * Drops messages silently while there is no PluginManager instance or its showLog is off;
 * PrintError follows the same rule.
 */
#include "Quibbo/Log.h"

#include <string>

#include "Quibbo/PluginManager.h"
#include "platform/Log.h"

namespace Quibbo {

void Log::Print(std::string_view msg) {
    if (!PluginManager::Instance || !PluginManager::Instance->showLog) return;
    platform::Write(platform::LogKind::Log, "Plugin Manager: " + std::string(msg));
}

void Log::PrintError(std::string_view msg) { Print(msg); }

}  // namespace Quibbo
