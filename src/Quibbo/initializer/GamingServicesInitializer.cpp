/*
 * Starts the online services and turns their callback into the flag that WaitThenReport polls.
 * InitGamingServices also works without the module, which adds the time limit.
 */
#include "Quibbo/initializer/GamingServicesInitializer.h"

#include "Quibbo/initializer/Services.h"
#include "platform/Log.h"

namespace Quibbo::Initializer {

void InitGamingServices::Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
    // Shared by both ways of failing: an error handed to the callback, and an exception thrown by
    // the call itself.
    auto fail = [onError](const std::string& message) {
        platform::Error("Online services failed to initialize: {}", message);
        if (onError) onError(message);
    };
    try {
        Services::Online().Initialize("production", [onSuccess, fail](platform::services::ServiceError error) {
            if (error) return fail(*error);
            platform::Log("Online services initialized successfully");
            if (onSuccess) onSuccess();
        });
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

void GamingServicesInitializer::Initialize(Action onSuccess, Action onFailure) {
    startTime_ = Now();
    const engine::Handle<GamingServicesInitializer> self(this);
    // With no error callback passed, an error is logged but does not end the wait; the module then
    // reports failure once TimeoutInSeconds has run out.
    InitGamingServices::Initialize(
        [self] {
            if (self) self->SetInitialized(true);
        },
        nullptr);
    auto success = [onSuccess] {
        if (onSuccess) onSuccess();
        platform::Log("Online services module initialized successfully.");
    };
    StartRoutine(
        WaitThenReport(startTime_, "Online services failed to initialize. Reason: ", success, std::move(onFailure)));
}

}  // namespace Quibbo::Initializer
