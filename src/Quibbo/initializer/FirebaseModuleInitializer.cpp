/*
 * Turns one asynchronous dependency check into a single report, with a time-out routine racing the
 * answer. Initialize starts both; whichever comes first sets answered_, and the other then finds
 * it set and stays silent. Success goes on through OnSuccess to RemoteConfigWait, which holds the
 * caller's callback back until the configuration has arrived or 3 seconds are over.
 */
#include "Quibbo/initializer/FirebaseModuleInitializer.h"

#include "Quibbo/Modules/Analytics/AnalyticsHandler.h"
#include "Quibbo/Modules/Analytics/FirebaseRemoteConfigHandler.h"
#include "Quibbo/Modules/Analytics/RemoteConfigValues.h"
#include "Quibbo/initializer/Services.h"
#include "platform/Log.h"

namespace Quibbo::Initializer {

namespace ps = platform::services;

namespace {
constexpr const char* kFirebaseFailure = "Firebase failed to initialize. Reason: ";
}

// The check's callback and the time-out both carry the attempt number, so leftovers of attempt 1
// do nothing once attempt 2 has raised attempt_. The callback holds a handle rather than a bare
// this, because the answer may come after the component is destroyed.
void FirebaseModuleInitializer::Initialize(Action onSuccess, Action onFailure) {
    platform::Log("Initializing firebase");
    const int attempt = ++attempt_;
    answered_ = false;
    const engine::Handle<FirebaseModuleInitializer> self(this);
    Services::Analytics().CheckDependencies([self, attempt, onSuccess, onFailure](ps::DependencyCheck check) {
        if (self) self->Answer(attempt, check, onSuccess, onFailure);
    });
    StartRoutine(TimeOut(attempt, Now(), std::move(onFailure)));
}

void FirebaseModuleInitializer::Answer(int attempt, const ps::DependencyCheck& check, Action onSuccess,
                                       Action onFailure) {
    // An answer after this attempt timed out (or after a newer attempt began) is not reported again.
    if (attempt != attempt_ || answered_) return;
    answered_ = true;
    if (check.faulted) {
        OnFailure(kFirebaseFailure + check.fault, std::move(onFailure));
    } else if (check.status == ps::DependencyStatus::Available) {
        // Set before the configuration wait, so IsInitialized is already true while onSuccess is
        // still pending.
        SetInitialized(true);
        OnSuccess(std::move(onSuccess));
    } else {
        OnFailure(std::string(kFirebaseFailure) +
                      "Could not resolve all Firebase dependencies: " + ps::DependencyStatusName(check.status),
                  std::move(onFailure));
    }
}

engine::Routine FirebaseModuleInitializer::TimeOut(int attempt, double start, Action onFailure) {
    // With start 5 and TimeoutInSeconds 10, the time runs out at the first check after 15. An
    // answer or a newer attempt also ends the wait, hence the second test below.
    const engine::Wait over = engine::Until(
        [this, attempt, start] { return answered_ || attempt != attempt_ || Now() - start > TimeoutInSeconds; });
    co_await over;
    if (answered_ || attempt != attempt_) co_return;
    answered_ = true;
    OnFailure(std::string(kFirebaseFailure) + "Timeout", std::move(onFailure));
}

void FirebaseModuleInitializer::OnSuccess(Action callback) {
    platform::Log("Firebase initialized successfully!");
    Services::Analytics().SetCollectionEnabled(true);
    Analytics::AnalyticsHandler::OnFirebaseInitialized();
    StartRoutine(RemoteConfigWait(std::move(callback)));
}

engine::Routine FirebaseModuleInitializer::RemoteConfigWait(Action callback) {
    Analytics::FirebaseRemoteConfigHandler::InitializeRemoteConfig();
    const double start = Now();
    const engine::Wait fetched = engine::Until([this, start] {
        return Analytics::RemoteConfigValues::FetchComplete() || Now() - start > kRemoteConfigWaitSeconds;
    });
    co_await fetched;
    // Runs whether or not the fetch completed: a slow configuration delays the module but does not
    // fail it.
    if (callback) callback();
}

}  // namespace Quibbo::Initializer
