#pragma once
// The remote string settings: built-in defaults, the values fetched this run, and those kept from an earlier run.

#include <string>
#include <utility>
#include <vector>

namespace Quibbo::Analytics {

/// Remote values by key. Before this run's fetch completes, a value comes from the last successful fetch of an
/// earlier run (kept in the settings), else from the defaults. Main thread only.
class RemoteConfigValues {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    static const Values& GetDefaults();
    static std::string GetString(const std::string& key);
    /// Stores the value in the settings and keeps it as this run's.
    static void AddActualValue(const std::string& key, const std::string& value);

    /// True once every default key holds this run's value.
    static bool FetchComplete() { return fetchComplete_; }
    static void SetFetchComplete() { fetchComplete_ = true; }
    /// Forgets this run's values (a new app start in the same process).
    static void Reset();

private:
    inline static Values actual_;
    inline static bool fetchComplete_ = false;
};

}  // namespace Quibbo::Analytics
