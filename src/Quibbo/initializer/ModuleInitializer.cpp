/*
 * Supplies the modules' default reporting and a shared wait that ends in either OnSuccess or
 * OnFailure.
 */
#include "Quibbo/initializer/ModuleInitializer.h"

#include "engine/scene/World.h"
#include "platform/Log.h"

namespace Quibbo::Initializer {

void ModuleInitializer::OnSuccess(Action onSuccessCallback) {
    if (onSuccessCallback) onSuccessCallback();
}

void ModuleInitializer::OnFailure(const std::string& failureReason, Action onFailureCallback) {
    platform::Write(platform::LogKind::Log, failureReason);
    if (onFailureCallback) onFailureCallback();
}

void ModuleInitializer::SkipInitialization(Action onSkip) {
    if (onSkip) onSkip();
}

double ModuleInitializer::Now() const { return Time().time; }

// The text and callbacks are taken by value, so they live in the routine while it is suspended.
// With start 20 and a limit of 10, time 30 still waits.
engine::Routine ModuleInitializer::WaitThenReport(double start, std::string failureText, Action onSuccess,
                                                  Action onFailure) {
    const engine::Wait ready =
        engine::Until([this, start] { return IsInitialized() || Now() - start > TimeoutInSeconds; });
    co_await ready;
    // The flag decides, not the clock: a service that comes up just as the time runs out counts as
    // a success.
    if (IsInitialized())
        OnSuccess(std::move(onSuccess));
    else
        OnFailure(failureText + "Timeout", std::move(onFailure));
}

}  // namespace Quibbo::Initializer
