#pragma once
// The alternate-app-icon service. Linux has no launcher icons to switch, so it only records what was asked for.

#include <string>
#include <vector>

namespace SceneKit {

class AppIconService {
public:
    static AppIconService& Instance();
    /// Records the request and logs it; nothing on the device changes.
    void SwitchIcon(const std::string& iconName);
    const std::vector<std::string>& Requests() const { return requests_; }
    void Clear() { requests_.clear(); }

private:
    std::vector<std::string> requests_;
};

}  // namespace SceneKit
