/*
 * Blends brush paint into a texture's pixels and keeps an undo history of changed rectangles.
 * Painting goes pixel by pixel through Blend or BlendColor, where the outline's areas and the mask
 * hold paint back, and then reports its rectangle to Changed, which widens pending_. Commit saves
 * that rectangle out of committed_ as an undo step and brings committed_ up to date. Undo and Redo
 * swap a saved step with the page. This relies on committed_ matching the page everywhere outside
 * pending_, so direct edits of the texture must be reported through MarkAllChanged.
 */
#include "engine/paint/TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/paint/RegionFinder.h"

namespace engine::paint {
namespace {

constexpr size_t kBytes = 4;
constexpr int kNoArea = -2;  // a stroke that began on a line and has not yet entered an area

// Multiplies two shares given in 255ths, rounding to nearest. 255 leaves the other value as it is,
// and 128 with 128 gives 16511 / 255 = 64.
uint8_t Mul(int a, int b) { return uint8_t((a * b + 127) / 255); }

}  // namespace

void PixelRect::Add(const PixelRect& r) {
    // An empty rectangle still has corners, by default at 0, 0; merging them would stretch the
    // result to the page's corner.
    if (r.Empty()) return;
    if (Empty()) {
        *this = r;
        return;
    }
    x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
}

TexturePainter::TexturePainter(std::shared_ptr<gfx::Texture> target, bool keepHistory)
    : target_(std::move(target)), keepsHistory_(keepHistory) {
    if (!target_) throw std::invalid_argument("a painter needs a texture to paint on");
    width_ = target_->Width();
    height_ = target_->Height();
    target_->SetMipmaps(false);
    // The first step needs the untouched page to go back to.
    if (keepsHistory_) committed_ = target_->Pixels();
}

void TexturePainter::SetOutline(const std::vector<int>& fillable) {
    labels_ = RegionFinder::Label(width_, height_, fillable);
}

void TexturePainter::SetOutline(const gfx::Texture& drawing, int darkest) {
    if (drawing.Width() != width_ || drawing.Height() != height_)
        throw std::invalid_argument("an outline must have the page's size");
    std::vector<int> fillable(size_t(width_) * size_t(height_));
    const auto& px = drawing.Pixels();
    for (size_t i = 0; i < fillable.size(); ++i) fillable[i] = px[i * kBytes] > darkest ? 1 : 0;
    SetOutline(fillable);
}

void TexturePainter::SetMask(std::vector<uint8_t> mask) {
    if (mask.size() != size_t(width_) * size_t(height_))
        throw std::invalid_argument("a mask must have the page's size");
    mask_ = std::move(mask);
}

int TexturePainter::AreaAt(glm::ivec2 p) const {
    if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return -1;
    if (labels_.empty()) return 0;
    return labels_[size_t(p.y * width_ + p.x)];
}

// With an outline, lines refuse paint whatever the area asked for, and a negative area admits
// every label that is not a line.
bool TexturePainter::MayPaint(size_t index, int area) const {
    if (labels_.empty()) return true;
    const int label = labels_[index];
    return label >= 0 && (area < 0 || label == area);
}

glm::u8vec4 TexturePainter::PaintColor(int x, int y, const Brush& brush) const {
    if (!brush.pattern) return brush.color;
    const gfx::Texture& p = *brush.pattern;
    // The pattern is anchored to the page, not to the stamp, so overlapping stamps continue one
    // tiling: page column 70 reads column 6 of a pattern 64 wide. Adding the size before the
    // second remainder keeps negative coordinates in range.
    const int px = ((x % p.Width()) + p.Width()) % p.Width(), py = ((y % p.Height()) + p.Height()) % p.Height();
    const uint8_t* t = p.Pixels().data() + size_t(py * p.Width() + px) * kBytes;
    return {Mul(t[0], brush.color.r), Mul(t[1], brush.color.g), Mul(t[2], brush.color.b), Mul(t[3], brush.color.a)};
}

void TexturePainter::Blend(int x, int y, int coverage, const Brush& brush, int area) {
    // An eraser uses only the alpha of the brush colour, as its strength.
    if (brush.erase) return Erase(x, y, Mul(coverage, brush.color.a), area);
    BlendColor(x, y, coverage, PaintColor(x, y, brush), area);
}

void TexturePainter::Erase(int x, int y, int coverage, int area) {
    const size_t index = size_t(y * width_ + x);
    if (!MayPaint(index, area)) return;
    if (!mask_.empty()) coverage = Mul(coverage, mask_[index]);
    uint8_t* d = target_->EditPixels() + index * kBytes;
    // Only alpha drops and the colour bytes stay: alpha 200 erased with coverage 51 becomes 200 *
    // 204 / 255 = 160.
    d[3] = Mul(d[3], 255 - coverage);
}

void TexturePainter::BlendColor(int x, int y, int coverage, glm::u8vec4 c, int area) {
    const size_t index = size_t(y * width_ + x);
    if (!MayPaint(index, area)) return;
    if (!mask_.empty()) coverage = Mul(coverage, mask_[index]);
    const int sa = Mul(coverage, c.a);
    // Beyond saving work, this keeps the division below from dividing by zero when the page pixel
    // is fully transparent too.
    if (sa == 0) return;
    uint8_t* d = target_->EditPixels() + index * kBytes;
    if (sa == 255) {
        d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 255;
        return;
    }
    // Straight-alpha "over": what is beneath shows through in proportion to what the paint leaves.
    const int da = d[3];
    const int keep = da * (255 - sa);  // beneath's weight, in 255ths squared
    // The resulting alpha times 255, which is also the sum of both colour weights. White at alpha
    // 128 over opaque black: keep is 255 * 127 = 32385, the sum is 32640 + 32385 = 65025, so each
    // colour byte becomes 128 and alpha stays 255.
    const int outA255 = sa * 255 + keep;
    for (int k = 0; k < 3; ++k)
        d[k] = uint8_t((int64_t(c[k]) * sa * 255 + int64_t(d[k]) * keep + outA255 / 2) / outA255);
    d[3] = uint8_t((outA255 + 127) / 255);
}

void TexturePainter::Changed(const PixelRect& r) {
    if (r.Empty()) return;
    // The step's rectangle grows over all paint since the last commit, while the texture is told
    // of this change alone.
    pending_.Add(r);
    target_->MarkChanged(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

void TexturePainter::Stamp(glm::vec2 point, const Brush& brush, int area) {
    const auto stamp = Stamp::For(brush);
    const int side = stamp->Side(), half = side / 2;
    const int cx = int(std::floor(point.x)), cy = int(std::floor(point.y));
    // The stamp's square, clipped to the page so that the loops index neither page nor stamp out
    // of bounds. Side 5 at pixel 10 covers 8 to 12; an even side 4 covers 8 to 11, one pixel more
    // before the point than after it.
    PixelRect r{std::max(0, cx - half), std::max(0, cy - half), std::min(width_, cx - half + side),
                std::min(height_, cy - half + side)};
    if (r.Empty()) return;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const int sx = x - cx + half, sy = y - cy + half;
            const uint8_t cov = stamp->Coverage(sx, sy);
            if (!cov) continue;
            // A tip with its own colours is tinted by the brush colour and passes the pattern by.
            // Erasing needs no colour, so it takes the plain way.
            if (!brush.tipColors || brush.erase) {
                Blend(x, y, cov, brush, area);
                continue;
            }
            const glm::u8vec3 t = stamp->Color(sx, sy);
            BlendColor(x, y, cov,
                       {Mul(t.r, brush.color.r), Mul(t.g, brush.color.g), Mul(t.b, brush.color.b), brush.color.a},
                       area);
        }
    Changed(r);
}

void TexturePainter::BeginStroke(glm::vec2 point, const Brush& brush) {
    // A stroke still open is closed first and stays an undo step of its own.
    if (stroking_) EndStroke();
    stroking_ = true;
    last_ = point;
    carry_ = 0;
    strokeArea_ = labels_.empty() ? -1 : AreaAt(glm::ivec2(glm::floor(point)));
    if (strokeArea_ == -1 && !labels_.empty()) strokeArea_ = kNoArea;
    // kNoArea is negative, and MayPaint would take it for "any area", so the first stamp waits
    // until StrokeTo has found a real one.
    if (strokeArea_ != kNoArea) Stamp(point, brush, strokeArea_);
}

void TexturePainter::StrokeTo(glm::vec2 point, const Brush& brush) {
    if (!stroking_) return BeginStroke(point, brush);
    // At least one pixel, so that the loop below always moves on.
    const float spacing = std::max(1.f, brush.Size() * brush.spacing);
    const glm::vec2 from = last_;
    const float length = glm::distance(from, point);
    // Written as a negation so that a NaN length returns here as well, leaving last_ and carry_
    // untouched.
    if (!(length > 0)) return;
    // Stamps fall every `spacing` pixels along the whole path, however far the finger went in one frame.
    float along = spacing - carry_;
    for (; along <= length; along += spacing) {
        const glm::vec2 at = from + (point - from) * (along / length);
        if (strokeArea_ == kNoArea) {
            const int area = AreaAt(glm::ivec2(glm::floor(at)));
            if (area < 0) continue;
            strokeArea_ = area;  // a stroke that began on a line takes the first area it enters
        }
        Stamp(at, brush, strokeArea_);
    }
    // What is left over shortens the way to the next stamp. At spacing 10, a move of 25 stamps at
    // 10 and 20 and carries 5; a following move of 7 stamps at 5 and carries 2. A move too short
    // for a stamp just adds its length.
    carry_ = length - (along - spacing);
    last_ = point;
}

void TexturePainter::EndStroke() {
    if (!stroking_) return;
    stroking_ = false;
    Commit();
}

// Finds the area by its label rather than by spreading from the pixel, so the cost is one pass
// over the page however small the area is.
bool TexturePainter::FloodFill(glm::ivec2 pixel, const Brush& brush) {
    const int area = AreaAt(pixel);
    if (area < 0) return false;
    // Solid paint over the whole area; with no outline the whole page is one area.
    PixelRect r;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (MayPaint(size_t(y * width_ + x), labels_.empty() ? -1 : area)) {
                Blend(x, y, 255, brush, labels_.empty() ? -1 : area);
                // Grown pixel by pixel, so the undo step stores the area's bounding box instead of
                // the whole page.
                r.Add({x, y, x + 1, y + 1});
            }
    Changed(r);
    // Paint still pending from before the fill joins the same undo step.
    Commit();
    return true;
}

void TexturePainter::Disc(glm::vec2 centre, float radius, const Brush& brush, float from) {
    PixelRect r{std::max(0, int(std::floor(centre.x - radius))), std::max(0, int(std::floor(centre.y - radius))),
                std::min(width_, int(std::ceil(centre.x + radius)) + 1),
                std::min(height_, int(std::ceil(centre.y + radius)) + 1)};
    if (r.Empty() || !(radius > from)) return;
    const float outer = radius * radius, inner = from * from;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const float dx = float(x) + 0.5f - centre.x, dy = float(y) + 0.5f - centre.y;
            const float d = dx * dx + dy * dy;
            // The inner edge is included and the outer one is not, so rings from 0 to 5 and then 5
            // to 8 share no pixel, and translucent paint is not laid twice.
            if (d < outer && d >= inner) Blend(x, y, 255, brush, -1);
        }
    Changed(r);
}

void TexturePainter::Fill(const Brush& brush) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Blend(x, y, 255, brush, -1);
    Changed({0, 0, width_, height_});
    Commit();
}

void TexturePainter::Reset(glm::u8vec4 color) {
    uint8_t* d = target_->EditPixels();
    for (size_t i = 0; i < size_t(width_) * size_t(height_); ++i, d += kBytes)
        d[0] = color.r, d[1] = color.g, d[2] = color.b, d[3] = color.a;
    target_->MarkChanged(0, 0, width_, height_);
    if (keepsHistory_) committed_ = target_->Pixels();
    // committed_ already equals the new page, so nothing may stay pending, and the old steps would
    // bring back pixels of the page just wiped.
    pending_ = {};
    undo_.clear();
    redo_.clear();
    stroking_ = false;
}

// Packs the rectangle's rows tightly, without the rest of each page row: columns 2 to 5 exclusive
// take 12 bytes a row. The rectangle must lie within the page, as nothing is clipped here.
std::vector<uint8_t> TexturePainter::Copy(const std::vector<uint8_t>& from, const PixelRect& r) const {
    const size_t row = size_t(r.x1 - r.x0) * kBytes;
    std::vector<uint8_t> out(row * size_t(r.y1 - r.y0));
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(out.data() + size_t(y - r.y0) * row, from.data() + (size_t(y) * width_ + r.x0) * kBytes, row);
    return out;
}

void TexturePainter::Paste(std::vector<uint8_t>& to, const PixelRect& r, const std::vector<uint8_t>& from) const {
    const size_t row = size_t(r.x1 - r.x0) * kBytes;
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(to.data() + (size_t(y) * width_ + r.x0) * kBytes, from.data() + size_t(y - r.y0) * row, row);
}

// Writes the page and committed_ alike, so both still agree afterwards. It bypasses Changed on
// purpose of the history: a rectangle left in pending_ would be committed as a new step and clear
// redo_.
void TexturePainter::Apply(const PixelRect& r, const std::vector<uint8_t>& pixels) {
    const size_t row = size_t(r.x1 - r.x0) * kBytes;
    uint8_t* page = target_->EditPixels();
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(page + (size_t(y) * width_ + r.x0) * kBytes, pixels.data() + size_t(y - r.y0) * row, row);
    Paste(committed_, r, pixels);
    target_->MarkChanged(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

void TexturePainter::Commit() {
    // With nothing painted, redo_ survives, which lets Undo and Redo call this freely.
    if (pending_.Empty()) return;
    if (!keepsHistory_) {
        pending_ = {};
        return;
    }
    // The old pixels must be copied out before the next line overwrites them in committed_.
    Step step{pending_, Copy(committed_, pending_)};
    Paste(committed_, pending_, Copy(target_->Pixels(), pending_));
    pending_ = {};
    undo_.push_back(std::move(step));
    // Redo steps hold pixels that followed the earlier page and no longer fit this one.
    redo_.clear();
    TrimUndo();
}

void TexturePainter::Swap(Step& step) {
    std::vector<uint8_t> now = Copy(committed_, step.rect);  // committed: nothing is pending here
    Apply(step.rect, step.pixels);
    step.pixels = std::move(now);
}

void TexturePainter::TrimUndo() {
    size_t bytes = 0;
    for (const Step& s : undo_) bytes += s.pixels.size();
    // Drops the oldest first. At the default 16 MiB, three steps of 6 MiB add up to 18, so one
    // goes and 12 remain. Steps waiting in redo_ are not counted.
    while (undo_.size() > 1 && (undo_.size() > maxUndoSteps_ || bytes > maxUndoBytes_)) {
        bytes -= undo_.front().pixels.size();
        undo_.erase(undo_.begin());
    }
}

// Pending paint counts, because Undo commits it before looking for a step.
bool TexturePainter::CanUndo() const { return !undo_.empty() || !pending_.Empty(); }

bool TexturePainter::Undo() {
    // The unfinished stroke becomes a step, and is then the one taken back.
    if (stroking_) EndStroke();
    Commit();
    if (undo_.empty()) return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    Swap(step);
    redo_.push_back(std::move(step));
    return true;
}

bool TexturePainter::Redo() {
    Commit();  // paint since the last undo starts a new history
    if (redo_.empty()) return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    Swap(step);
    undo_.push_back(std::move(step));
    return true;
}

void TexturePainter::SetMaxUndoSteps(size_t steps) {
    maxUndoSteps_ = std::max<size_t>(1, steps);
    TrimUndo();
}

void TexturePainter::SetMaxUndoBytes(size_t bytes) {
    maxUndoBytes_ = bytes;
    TrimUndo();
}

void TexturePainter::KeepNoHistory() {
    keepsHistory_ = false;
    pending_ = {};
    // clear() would keep the buffer allocated; swapping with an empty vector releases it. With
    // both step lists empty and Commit returning early, nothing reads committed_ from here on.
    std::vector<uint8_t>().swap(committed_);
    undo_.clear();
    redo_.clear();
}

glm::u8vec4 TexturePainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the page");
    const uint8_t* p = target_->Pixels().data() + size_t(y * width_ + x) * kBytes;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine::paint
