#pragma once
// The online-services module and its one-call starter.

#include <functional>
#include <string>

#include "Quibbo/initializer/ModuleInitializerSingleton.h"

namespace Quibbo::Initializer {

/// Starts the app's online services in the "production" environment.
struct InitGamingServices {
    static void Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);
};

/// Waits up to TimeoutInSeconds for the online services; nothing else reads its flag.
class GamingServicesInitializer : public ModuleInitializerSingleton<GamingServicesInitializer> {
public:
    static void Describe(engine::Type<GamingServicesInitializer>& type) { type.Base<ModuleInitializer>(); }

    void Initialize(Action onSuccess, Action onFailure) override;

private:
    double startTime_ = 0;
};

}  // namespace Quibbo::Initializer
