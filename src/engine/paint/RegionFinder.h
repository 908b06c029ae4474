#pragma once
// Cuts a picture into its areas: 4-connected runs of fillable pixels found by a breadth-first flood.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::paint {

/// Pixel indices in the order the flood reached them; index = x + y * width, rows from the bottom.
using Region = std::vector<int>;

/// Floods regions of fillable pixels. Each pixel is taken at most once per finder: visited marks stay, so a second
/// scan finds nothing new. Visited marks are one bit a pixel, the lowest pixel index in a word's highest bit.
class RegionFinder {
public:
    /// `fillable` holds one entry per pixel, non-zero where a flood may spread.
    RegionFinder(int width, int height, std::vector<int> fillable);

    /// The region around (x, y). A start on an outline pixel gives that one pixel (marked visited) and spreads no
    /// further, so a touch on a line still names an area. A start outside the picture gives an empty region.
    Region Flood(int x, int y);
    /// Every region of more than one pixel, in the order of its first pixel in a scan from index 0.
    std::vector<Region> FindAll();
    /// One step of a scan that gives control back after each flood: floods from the next unvisited fillable pixel
    /// at or after `next` and moves `next` past it. False when the scan is finished (`region` is then empty).
    bool FindNext(int& next, Region& region);

    bool IsFillable(int index) const { return fillable_[size_t(index)] != 0; }
    bool IsVisited(int index) const { return (visited_[size_t(index) / 32] & MaskOf(index)) != 0; }
    void SetVisited(int index) { visited_[size_t(index) / 32] |= MaskOf(index); }
    int Index(int x, int y) const { return x + y * width_; }
    static uint32_t MaskOf(int index) { return uint32_t(1) << (31 - index % 32); }
    /// The pixel's neighbours inside the picture, in the order left, right, below, above.
    std::vector<int> Neighbors(int index) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<int>& Fillable() const { return fillable_; }
    const std::vector<uint32_t>& Visited() const { return visited_; }

    /// A label per pixel: the region number in scan order (single pixels included), or -1 where not fillable.
    static std::vector<int> Label(int width, int height, const std::vector<int>& fillable, int* count = nullptr);

private:
    int width_;
    int height_;
    std::vector<int> fillable_;
    std::vector<uint32_t> visited_;
};

}  // namespace engine::paint
