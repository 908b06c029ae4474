#pragma once
// Fetches the remote values, activates them and copies them into RemoteConfigValues and the settings.

#include <string>

#include "platform/services/RemoteConfig.h"

namespace Quibbo::Analytics {

/// The fetch chain: defaults, fetch, activate, copy. Every step answers on the main thread.
class FirebaseRemoteConfigHandler {
public:
    static void InitializeRemoteConfig();
    static void FetchDataAsync();
    static void FetchComplete(platform::services::TaskEnd fetchTask);
    static std::string FetchValue(const std::string& key);
};

}  // namespace Quibbo::Analytics
