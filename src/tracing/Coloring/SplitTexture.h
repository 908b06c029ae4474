#pragma once
// Cuts a picture into its opaque parts, at once or one part a frame.

#include <exception>
#include <memory>
#include <vector>

#include "engine/paint/RegionFinder.h"
#include "engine/render/gfx/Texture.h"

namespace BexaBase::Core::GameTemplates::Coloring {

using Region = engine::paint::Region;
class SplitTexture;

/// A scan that gives the frame back after every flood: call Step once a frame (a routine waits on it) until Done.
class SplitTask {
public:
    explicit SplitTask(std::shared_ptr<SplitTexture> owner) : owner_(std::move(owner)) {}
    /// One flood; true when the scan has finished (or failed).
    bool Step();
    bool Done() const { return done_; }
    bool Faulted() const { return error_ != nullptr; }
    std::exception_ptr Error() const { return error_; }
    /// The parts of more than one pixel, in scan order, once done.
    const std::vector<Region>& Result() const { return result_; }

private:
    std::shared_ptr<SplitTexture> owner_;
    int next_ = 0;
    bool done_ = false;
    std::exception_ptr error_;
    std::vector<Region> result_;
};

/// A pixel is fillable when its alpha is above the threshold (strictly: 254 keeps only fully opaque pixels).
class SplitTexture : public std::enable_shared_from_this<SplitTexture> {
public:
    SplitTexture(const engine::gfx::Texture& texture, int threshold);

    Region Split(int startX, int startY) { return finder_.Flood(startX, startY); }
    /// The whole scan as a task. The splitter must be held by a shared pointer.
    std::shared_ptr<SplitTask> AutoSplitAsync() { return std::make_shared<SplitTask>(shared_from_this()); }

    bool IsValid(int index) const { return finder_.IsFillable(index); }
    int GetIndex(int x, int y) const { return finder_.Index(x, y); }
    void SetVisited(int index) { finder_.SetVisited(index); }
    bool IsVisited(int index) const { return finder_.IsVisited(index); }
    std::vector<int> GetNeighbors(int index) const { return finder_.Neighbors(index); }
    static int GetBitmaskIndex(int index) { return index / 32; }
    static uint32_t GetBitmaskMask(int index) { return engine::paint::RegionFinder::MaskOf(index); }

private:
    friend class SplitTask;
    engine::paint::RegionFinder finder_;
};

}  // namespace BexaBase::Core::GameTemplates::Coloring
