/*
 * Runs the platform review as a routine in two steps, request and then launch, each followed by a
 * one-frame wait before its answer is judged. The service sits behind Service(), which UseService
 * can refill, so the routine works the same with a substitute. Errors end in the log and don't
 * reach the caller.
 */
#include "Quibbo/Modules/RateUs/NativeRateUsHandler.h"

#include <string>

#include "Quibbo/Log.h"
#include "Quibbo/PluginManager.h"

namespace Quibbo::Modules::RateUs {
namespace {

// Returned by reference so that UseService can swap the held object; it is never left null,
// because Review dereferences it unchecked.
std::unique_ptr<ReviewService>& Service() {
    static std::unique_ptr<ReviewService> service = std::make_unique<ReviewService>();
    return service;
}

std::string NameOf(ReviewErrorCode code) { return std::string(engine::EnumNames<ReviewErrorCode>::names[int(code)]); }

}  // namespace

ReviewErrorCode ReviewService::RequestReviewFlow(bool& hasResult) {
    hasResult = false;
    return ReviewErrorCode::PlayStoreNotFound;
}

ReviewErrorCode ReviewService::LaunchReviewFlow() { return ReviewErrorCode::PlayStoreNotFound; }

void NativeRateUsHandler::UseService(std::unique_ptr<ReviewService> service) {
    Service() = service ? std::move(service) : std::make_unique<ReviewService>();
}

void NativeRateUsHandler::ShowNativeRateUs() {
    if (PluginManager::Instance) PluginManager::Instance->StartRoutine(Review());
}

engine::Routine NativeRateUsHandler::Review() {
    // Service answers come on a later frame.
    bool hasResult = false;
    const ReviewErrorCode requested = Service()->RequestReviewFlow(hasResult);
    co_await engine::NextFrame();
    if (requested != ReviewErrorCode::NoError) {
        Log::Print(NameOf(requested));
        co_return;
    }
    // A request can succeed and still grant no flow; then nothing is launched or logged.
    if (!hasResult) co_return;
    const ReviewErrorCode launched = Service()->LaunchReviewFlow();
    co_await engine::NextFrame();
    if (launched != ReviewErrorCode::NoError) Log::Print("Error launching review flow: " + NameOf(launched));
}

}  // namespace Quibbo::Modules::RateUs
