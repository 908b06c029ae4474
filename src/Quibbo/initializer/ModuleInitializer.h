#pragma once
// Base of the start-up modules that the initializer runs one after another.

#include <functional>
#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Quibbo::Initializer {

/// One outside service's start-up: it reports success or failure exactly once per Initialize call.
class ModuleInitializer : public engine::Component {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Type<ModuleInitializer>& type) {
        type.Field("RequiresInternet", &ModuleInitializer::RequiresInternet)
            .Field("RetryOnFailure", &ModuleInitializer::RetryOnFailure)
            .Field("TimeoutInSeconds", &ModuleInitializer::TimeoutInSeconds);
    }

    /// Starts the service; reports through `onSuccess` or `onFailure`, at once or on a later frame.
    virtual void Initialize(Action onSuccess, Action onFailure) = 0;
    /// Invokes the callback when it is set.
    virtual void OnSuccess(Action onSuccessCallback);
    /// Logs the reason, then invokes the callback when it is set.
    virtual void OnFailure(const std::string& failureReason, Action onFailureCallback);
    /// Does nothing but invoke `onSkip`.
    void SkipInitialization(Action onSkip);

    /// The service is really up (a module that does not apply reports success and stays false).
    bool IsInitialized() const { return isInitialized_; }

    bool RequiresInternet = false;
    bool RetryOnFailure = true;
    float TimeoutInSeconds = 10;

protected:
    void SetInitialized(bool value) { isInitialized_ = value; }
    /// The game clock.
    double Now() const;
    /// The modules' time-out convention: waits until initialized or more than TimeoutInSeconds since `start`, then
    /// reports success, or failure with `failureText` + "Timeout".
    engine::Routine WaitThenReport(double start, std::string failureText, Action onSuccess, Action onFailure);

private:
    bool isInitialized_ = false;
};

}  // namespace Quibbo::Initializer
