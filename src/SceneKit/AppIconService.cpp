/*
 * Keeps one process-wide list of requested icon names, in call order with repeats kept, until a
 * caller clears it.
 */
#include "SceneKit/AppIconService.h"

#include "platform/Log.h"

namespace SceneKit {

AppIconService& AppIconService::Instance() {
    static AppIconService service;
    return service;
}

void AppIconService::SwitchIcon(const std::string& iconName) {
    requests_.push_back(iconName);
    platform::Log("App icon: switch to \"{}\" requested (not supported on this platform)", iconName);
}

}  // namespace SceneKit
