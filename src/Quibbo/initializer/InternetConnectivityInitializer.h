#pragma once
// The connectivity module: an endless probe every 30 s whose last answer is the app's online flag.

#include "Quibbo/initializer/ModuleInitializerSingleton.h"
#include "platform/services/Connectivity.h"

namespace Quibbo::Initializer {

/// Succeeds once a probe has finished, whatever it found. Without a probe address the app counts as online and
/// nothing is sent. One probe loop runs however often the module is retried.
class InternetConnectivityInitializer : public ModuleInitializerSingleton<InternetConnectivityInitializer> {
public:
    static constexpr double kProbeTimeoutSeconds = 3;
    static constexpr double kProbeIntervalSeconds = 30;

    static void Describe(engine::Type<InternetConnectivityInitializer>& type) { type.Base<ModuleInitializer>(); }

    /// The last finished probe's answer: true until a probe ends in a connection error.
    inline static bool HasInternet = true;

    void Initialize(Action onSuccess, Action onFailure) override;

private:
    engine::Routine ProbeLoop();

    double startTime_ = 0;
    engine::RoutineHandle probeLoop_;
};

}  // namespace Quibbo::Initializer
