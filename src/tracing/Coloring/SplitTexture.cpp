/*
 * Builds a mask from the alpha channel and spreads its scan over many calls. Each SplitTask keeps
 * its own place and results, but the finder belongs to the splitter, whose ownership the task
 * shares so that it outlives the scan.
 */
#include "tracing/Coloring/SplitTexture.h"

namespace BexaBase::Core::GameTemplates::Coloring {
namespace {

std::vector<int> OpaquePixels(const engine::gfx::Texture& texture, int threshold) {
    const auto& px = texture.Pixels();
    std::vector<int> fillable(px.size() / 4);
    for (size_t i = 0; i < fillable.size(); ++i) fillable[i] = px[i * 4 + 3] > threshold ? 1 : 0;
    return fillable;
}

}  // namespace

SplitTexture::SplitTexture(const engine::gfx::Texture& texture, int threshold)
    : finder_(texture.Width(), texture.Height(), OpaquePixels(texture, threshold)) {}

bool SplitTask::Step() {
    if (done_) return true;
    try {
        Region region;
        if (!owner_->finder_.FindNext(next_, region)) {
            done_ = true;
            return true;
        }
        // A single-pixel region is dropped, yet it still uses up this step.
        if (region.size() > 1) result_.push_back(std::move(region));
    } catch (...) {
        // Kept for Error() rather than thrown at the caller; setting `done_` ends the wait, and
        // parts already found stay in the result.
        error_ = std::current_exception();
        done_ = true;
    }
    return done_;
}

}  // namespace BexaBase::Core::GameTemplates::Coloring
