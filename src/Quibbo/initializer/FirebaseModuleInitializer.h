#pragma once
// The analytics-service module: checks the service, turns collection on, sends the queued events and waits briefly
// for the remote configuration.

#include "Quibbo/initializer/ModuleInitializerSingleton.h"
#include "platform/services/AnalyticsService.h"

namespace Quibbo::Initializer {

/// Fails when the dependency check faults, reports a missing dependency, or does not answer in TimeoutInSeconds.
class FirebaseModuleInitializer : public ModuleInitializerSingleton<FirebaseModuleInitializer> {
public:
    static constexpr double kRemoteConfigWaitSeconds = 3;

    static void Describe(engine::Type<FirebaseModuleInitializer>& type) { type.Base<ModuleInitializer>(); }

    void Initialize(Action onSuccess, Action onFailure) override;
    void OnSuccess(Action callback) override;

private:
    void Answer(int attempt, const platform::services::DependencyCheck& check, Action onSuccess, Action onFailure);
    engine::Routine TimeOut(int attempt, double start, Action onFailure);
    engine::Routine RemoteConfigWait(Action callback);

    int attempt_ = 0;
    bool answered_ = false;
};

}  // namespace Quibbo::Initializer
