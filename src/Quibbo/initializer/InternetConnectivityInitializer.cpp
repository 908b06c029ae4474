#include "Quibbo/initializer/InternetConnectivityInitializer.h"

#include <memory>
#include <optional>

#include "Quibbo/initializer/Services.h"
#include "platform/Log.h"

namespace Quibbo::Initializer {

namespace ps = platform::services;

void InternetConnectivityInitializer::Initialize(Action onSuccess, Action onFailure) {
    TimeoutInSeconds = float(kProbeTimeoutSeconds);
    startTime_ = Now();
    if (!Services::Connectivity()) {
        if (!IsInitialized()) platform::Log("Internet connectivity: no probe address, counted as online");
        HasInternet = true;
        SetInitialized(true);
    } else if (!probeLoop_) {
        // One loop for the life of the process: a retry after a slow probe waits for the running loop's answer
        // instead of adding a loop each time (which on a slow network would add a request every few seconds).
        probeLoop_ = StartRoutine(ProbeLoop());
    }
    StartRoutine(WaitThenReport(startTime_, "", std::move(onSuccess), std::move(onFailure)));
}

engine::Routine InternetConnectivityInitializer::ProbeLoop() {
    while (true) {
        ps::Connectivity* probe = Services::Connectivity();
        if (!probe) co_return;
        const double t0 = Now();
        auto answer = std::make_shared<std::optional<ps::ProbeAnswer>>();
        probe->Probe(kProbeTimeoutSeconds, [answer](ps::ProbeAnswer a) { *answer = a; });
        const engine::Wait answered = engine::Until([answer] { return answer->has_value(); });
        co_await answered;
        const ps::ProbeAnswer result = **answer;
        HasInternet = result.outcome != ps::HttpOutcome::ConnectionError;
        SetInitialized(true);
        const bool timedOut = result.timedOut || Now() - t0 >= kProbeTimeoutSeconds;
        platform::Log("Connectivity probe {}: {}", probe->Target(),
                      timedOut ? "Timeout" : ps::HttpOutcomeName(result.outcome));
        co_await engine::Seconds(kProbeIntervalSeconds);
    }
}

}  // namespace Quibbo::Initializer
