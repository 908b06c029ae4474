#pragma once
// The platform's own in-app review flow. The platform decides whether a sheet shows; the app learns no rating.

#include <functional>
#include <memory>

#include "engine/data/Codec.h"
#include "engine/scene/Routine.h"

namespace Quibbo::Modules::RateUs {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

/// The device's review service; this build has none, so every request fails with PlayStoreNotFound.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    /// Asks for a review flow; `hasResult` tells whether one was granted.
    virtual ReviewErrorCode RequestReviewFlow(bool& hasResult);
    virtual ReviewErrorCode LaunchReviewFlow();
};

struct NativeRateUsHandler {
    /// Runs the review routine on the facade's object.
    static void ShowNativeRateUs();
    /// Replaces the review service (tests, other platforms); null restores the default.
    static void UseService(std::unique_ptr<ReviewService> service);

private:
    static engine::Routine Review();
};

}  // namespace Quibbo::Modules::RateUs

GILVO_ENUM_NAMES(Quibbo::Modules::RateUs::ReviewErrorCode, "NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow",
                 "PlayStoreNotFound")
