#pragma once
// What a caller of the label loader waits on: the loader's readiness, or one load.

#include <memory>

#include "engine/scene/Routine.h"
#include "utilities/AssetLoad.h"

namespace utilities {

/// Waits from creation until StopWaiting; a routine may `co_await wait->Wait()` or test KeepWaiting once a frame.
class WaitForAssetLabelLoader : public std::enable_shared_from_this<WaitForAssetLabelLoader> {
public:
    bool KeepWaiting() const { return isLoading_; }
    void StopWaiting() { isLoading_ = false; }
    engine::Wait Wait() {
        return engine::While([self = shared_from_this()] { return self->KeepWaiting(); });
    }

    /// The load this stands for; unset for the readiness object.
    const std::shared_ptr<AssetLoad>& OperationHandle() const { return operation_; }
    void SetOperationHandle(std::shared_ptr<AssetLoad> operation) { operation_ = std::move(operation); }

private:
    bool isLoading_ = true;
    std::shared_ptr<AssetLoad> operation_;
};

}  // namespace utilities
