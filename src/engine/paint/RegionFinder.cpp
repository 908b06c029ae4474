/*
 * Splits a picture into connected areas by flooding outward from a start pixel through a first-in,
 * first-out queue. FindNext drives Flood across the picture in index order, and FindAll and Label
 * are loops over FindNext. The visited bits are shared by all floods of one finder, so earlier
 * calls affect what later scans return.
 */
#include "engine/paint/RegionFinder.h"

#include <deque>
#include <stdexcept>

namespace engine::paint {

RegionFinder::RegionFinder(int width, int height, std::vector<int> fillable)
    : width_(width), height_(height), fillable_(std::move(fillable)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture's size must be positive");
    if (fillable_.size() != size_t(width) * size_t(height))
        throw std::invalid_argument("one fill entry is needed for every pixel");
    // Rounded up to whole words: 32 pixels need one word, 33 need two.
    visited_.assign((fillable_.size() + 31) / 32, 0);
}

std::vector<int> RegionFinder::Neighbors(int index) const {
    std::vector<int> out;
    out.reserve(4);
    const int x = index % width_, y = index / width_;
    // The column tests stop a step from wrapping into another row: at width 4, index 4 starts row
    // 1, and index 3 is the far end of row 0.
    if (x > 0) out.push_back(index - 1);
    if (x < width_ - 1) out.push_back(index + 1);
    if (y > 0) out.push_back(index - width_);
    if (y < height_ - 1) out.push_back(index + width_);
    return out;
}

Region RegionFinder::Flood(int x, int y) {
    Region region;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return region;
    const int start = Index(x, y);
    SetVisited(start);
    // A start on an outline is an area of its own: a line never leads into the areas on either side of it.
    if (!IsFillable(start)) return {start};
    std::deque<int> queue;
    queue.push_back(start);
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        region.push_back(i);
        const int px = i % width_, py = i / width_;
        // Marked as they are queued, so no pixel is queued twice.
        auto visit = [&](int n) {
            if (IsFillable(n) && !IsVisited(n)) {
                SetVisited(n);
                queue.push_back(n);
            }
        };
        if (px > 0) visit(i - 1);
        if (px < width_ - 1) visit(i + 1);
        if (py > 0) visit(i - width_);
        if (py < height_ - 1) visit(i + width_);
    }
    return region;
}

bool RegionFinder::FindNext(int& next, Region& region) {
    region.clear();
    const int count = width_ * height_;
    for (; next < count; ++next) {
        // Flood does not test whether its start was visited, so this check is what keeps a scan
        // from returning an area twice.
        if (IsVisited(next) || !IsFillable(next)) continue;
        region = Flood(next % width_, next / width_);
        ++next;
        return true;
    }
    return false;
}

std::vector<Region> RegionFinder::FindAll() {
    std::vector<Region> all;
    int next = 0;
    Region region;
    // Single pixels are dropped here but stay marked visited. Moving region out is fine because
    // FindNext clears it before reuse.
    while (FindNext(next, region))
        if (region.size() > 1) all.push_back(std::move(region));
    return all;
}

// Works on a finder of its own. A 4 x 1 picture with fillable 1 1 0 1 gives labels 0 0 -1 1 and a
// count of 2.
std::vector<int> RegionFinder::Label(int width, int height, const std::vector<int>& fillable, int* count) {
    RegionFinder finder(width, height, fillable);
    std::vector<int> labels(fillable.size(), -1);
    int next = 0, n = 0;
    Region region;
    while (finder.FindNext(next, region)) {
        for (int i : region) labels[size_t(i)] = n;
        ++n;
    }
    if (count) *count = n;
    return labels;
}

}  // namespace engine::paint
