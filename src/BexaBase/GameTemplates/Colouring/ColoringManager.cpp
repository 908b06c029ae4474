/*
 * Colours one drawing held on a single sprite. At start the page is copied into a texture of its
 * own and split into areas, with a lookup from each pixel to its area. A press picks the area
 * under the pointer and rewrites the shared mask texture; after that a brush stroke runs on the
 * paint board through that mask, while a bucket press starts a routine that grows a disc on a
 * temporary board. Both ways end in the same merge, which copies the masked pixels onto the page.
 * Awake must have made the textures before Start fills them, and the area list must not grow
 * afterwards, because the chosen area is a pointer into it.
 */
#include "BexaBase/GameTemplates/Colouring/ColoringManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "BexaBase/GameTemplates/Colouring/GrowingDisc.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "tracing/Coloring/ImageProcessor.h"

namespace BexaBase::Core::GameTemplates::Coloring {
namespace {

constexpr int kMaskOn = 50;  // mask pixels above this let the paint through
constexpr float kFillReach = 1.414f;
constexpr float kFillPadding = 0.5f;
constexpr float kTestBrushSize = 0.5f;

}  // namespace

// The three handlers go through a handle, so once the page is gone the board's pointer events are
// dropped.
void ColoringBoardInput::OnPointerDown(engine::PointerEvent& e) {
    if (page) page->OnPointerDown(e);
}
void ColoringBoardInput::OnDrag(engine::PointerEvent& e) {
    if (page) page->OnDrag(e);
}
void ColoringBoardInput::OnPointerUp(engine::PointerEvent& e) {
    if (page) page->OnPointerUp(e);
}

// Allocates three transparent textures of the page's size: the page being coloured, an untouched
// original and the mask. A missing renderer, sprite or texture throws here, so later code uses
// them unchecked.
void ColoringManager::Awake() {
    _spriteRenderer = GetObject().GetComponent<engine::SpriteRenderer>();
    if (!_spriteRenderer || !_spriteRenderer->sprite || !_spriteRenderer->sprite->texture)
        throw std::logic_error("a colouring page needs a sprite renderer with a sprite");
    const auto& source = *_spriteRenderer->sprite->texture;
    _width = source.Width();
    _height = source.Height();
    // Four bytes a pixel; the casts to size_t come before the multiplication so that a big page
    // cannot overflow int.
    const std::vector<uint8_t> clear(size_t(_width) * size_t(_height) * 4, 0);
    _currentTexture = engine::gfx::Texture::FromPixels(_width, _height, clear);
    _originalTexture = engine::gfx::Texture::FromPixels(_width, _height, clear);
    _maskTexture = engine::gfx::Texture::FromPixels(_width, _height, clear);
    for (auto* t : {&_currentTexture, &_originalTexture, &_maskTexture}) (*t)->SetMipmaps(false);
}

void ColoringManager::OnDestroy() {
    // Bucket mode switches finger painting off for everyone; a page that goes must not take it along.
    if (_isBucketColoring) PaintSettings::inputEnabled = true;
}

// The switch is shared by all paint boards, not just this page's. Fills already running carry on
// when the mode changes, since they hold boards of their own.
void ColoringManager::SetIsBucketColoring(bool value) {
    _isBucketColoring = value;
    PaintSettings::inputEnabled = !value;
}

void ColoringManager::Start() {
    if (GetTransform().ChildCount() == 0) throw std::logic_error("a colouring page needs its paint board as child 0");
    engine::Object& boardObject = GetTransform().Child(0).GetObject();
    auto* board = boardObject.GetComponent<PaintBoard>();
    auto* boardRenderer = boardObject.GetComponent<engine::SpriteRenderer>();
    if (!board || !boardRenderer) throw std::logic_error("the paint board needs a sprite renderer and a paint board");
    _paintManager = engine::Handle<PaintBoard>(board);
    _paintBoardSpriteRenderer = engine::Handle<engine::SpriteRenderer>(boardRenderer);
    board->takeInput = false;  // the page drives its strokes
    // Nothing painted on this page is ever undone.
    board->KeepNoHistory();
    auto& input = boardObject.AddComponent<ColoringBoardInput>();
    input.page = engine::Handle<ColoringManager>(this);
    // The flag is also a described field, which can be set without going through the setter, so
    // the shared switch is brought into line here.
    PaintSettings::inputEnabled = !_isBucketColoring;

    // Painting goes into a copy of the pixels, and the sprite is copied too before its texture is
    // swapped, so the source drawing stays as it was. The copy has to come first: after the swap
    // the renderer's sprite already points at the new texture.
    _currentTexture->SetPixels(_spriteRenderer->sprite->texture->CopyOfPixels());
    _currentSprite = std::make_shared<engine::Sprite>(*_spriteRenderer->sprite);
    _currentSprite->texture = _currentTexture;
    _spriteRenderer->sprite = _currentSprite;
    _originalTexture->SetPixels(_currentTexture->Pixels());

    ImageProcessor processor(*_originalTexture);
    std::vector<Region> areas;
    if (UseFixedPoints) {
        for (const glm::vec2 p : Points) {
            const glm::ivec2 at = WorldPositionToTexturePosition(p);
            // A point off the page yields an empty area instead of being skipped, so area numbers
            // stay equal to the points' positions in the list.
            areas.push_back(at.x >= 0 && at.y >= 0 && at.x < _width && at.y < _height
                                ? processor.FindContinuousPixels(at.x, at.y)
                                : Region{});
        }
    } else {
        areas = processor.AutoFindAllPixel();
    }
    // Maps each pixel to its area so that a press needs no search. Where two fixed points lie in
    // the same area, as with points 0 and 1, both entries list the same pixels but the map keeps
    // 0, the first.
    areaOfPixel_.assign(size_t(_width) * size_t(_height), -1);
    for (size_t k = 0; k < areas.size(); ++k) {
        MaskData m;
        m.MaskIndex = int(k);
        // The box starts inside out so that the first pixel sets both corners. Both corners are
        // inclusive: pixels 3 to 7 across give 3 and 7. An empty area would keep the inverted box,
        // hence the reset to zero below.
        m.BottomLeft = {_width, _height};
        m.TopRight = {-1, -1};
        for (int i : areas[k]) {
            const int x = i % _width, y = i / _width;
            m.BottomLeft = glm::min(m.BottomLeft, glm::ivec2(x, y));
            m.TopRight = glm::max(m.TopRight, glm::ivec2(x, y));
            if (areaOfPixel_[size_t(i)] < 0) areaOfPixel_[size_t(i)] = int(k);
        }
        if (areas[k].empty()) m.BottomLeft = m.TopRight = {0, 0};
        // The set takes a copy, so it must be built before the list is moved out on the next line.
        m.WhitePixelsHashSet = PixelSet(areas[k]);
        m.WhitePixelsList = std::move(areas[k]);
        _maskDataList.push_back(std::move(m));
    }
}

// Gives -1 until a first area has been chosen; from then on there is always a chosen one.
int ColoringManager::GetMaskIndex() const { return chosen_ ? _currentMaskData->MaskIndex : -1; }

// Takes the page's position as its middle and one scale, from the width, for both axes. A page 800
// pixels wide that spans 8 units has a scale of 100, so a point 1.5 units right of the middle
// lands on x = 150 + 400 = 550. The result may lie off the page; callers have to check the range.
glm::ivec2 ColoringManager::WorldPositionToTexturePosition(glm::vec2 world) const {
    const auto corners = _spriteRenderer->Corners();
    float minX = corners[0].x, maxX = corners[0].x;
    for (const auto& c : corners) minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    const float scale = float(_width) / (maxX - minX);
    const glm::vec3 at = GetTransform().Position();
    return {int(std::nearbyint((world.x - at.x) * scale)) + _width / 2,
            int(std::nearbyint((world.y - at.y) * scale)) + _height / 2};
}

// Three outcomes: the area already chosen gives (false, false) and skips the rebuild; a line or a
// point off the page gives (false, true) and leaves the earlier area and mask in place; a new area
// gives (true, false).
std::pair<bool, bool> ColoringManager::CreateNewMask(int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < _width && y < _height;
    // Means nothing unless the pixel is inside: on a page 800 wide, (800, 0) would give 800, which
    // is pixel (0, 1). Both uses below test for that first.
    const int index = x + y * _width;
    if (chosen_ && inside && _currentMaskData->WhitePixelsHashSet.count(index)) return {false, false};
    const int area = inside ? areaOfPixel_[size_t(index)] : -1;
    if (area < 0) {
        platform::Log("No white pixels found");
        return {false, true};
    }
    _currentMaskData = &_maskDataList[size_t(area)];
    chosen_ = true;
    // Rewritten in place: a second page-sized buffer at every press would only raise the peak.
    uint8_t* px = _maskTexture->EditPixels();
    std::fill_n(px, size_t(_width) * size_t(_height) * 4, uint8_t(0));
    for (int i : _currentMaskData->WhitePixelsList) std::fill_n(px + size_t(i) * 4, 4, uint8_t(255));
    _maskTexture->MarkChanged(0, 0, _width, _height);
    ++maskRebuilds_;
    return {true, false};
}

void ColoringManager::BindMask() {
    // Bound at every press: a bucket fill may have chosen another area since the last stroke.
    if (_paintManager) _paintManager->SetMask(*_maskTexture);
}

void ColoringManager::OnPointerDown(engine::PointerEvent& e) {
    const glm::ivec2 p = WorldPositionToTexturePosition(glm::vec2(engine::Camera::Main()->ScreenToWorld(e.position)));
    if (_isBucketColoring) {
        StartRoutine(BucketFill(p.x, p.y));
    } else if (_paintManager) {
        // The result is not needed here: a press that hits no area keeps the earlier choice, and
        // before any choice the test of chosen_ below stops the stroke from starting.
        CreateNewMask(p.x, p.y);
        _paintManager->Reinitialize();
        BindMask();
        InitBrush(CurrentBrushData, _paintManager.TryGet(), false);
        if (PaintSettings::inputEnabled && chosen_) {
            _paintManager->Press(e.position);
            stroking_ = true;
        }
    }
    OnPointerDownEvent.Raise();
}

// Drags count only after a press that really started a stroke.
void ColoringManager::OnDrag(engine::PointerEvent& e) {
    if (stroking_ && _paintManager) _paintManager->Hold(e.position);
}

void ColoringManager::OnPointerUp(engine::PointerEvent&) {
    // Raised before the merge, so listeners still see the page without the stroke just finished.
    OnPointerUpEvent.Raise();
    // In bucket mode there is nothing to merge on release; each fill merges itself when its disc
    // is done.
    if (_isBucketColoring || !_paintManager) return;
    _paintManager->Release();
    stroking_ = false;
    if (chosen_) SaveColorToTexture(_paintManager->Result()->Pixels(), _paintManager->Mask());
}

void ColoringManager::SaveColorToTexture(const std::vector<uint8_t>& painted, const std::vector<uint8_t>& mask) {
    const size_t count = size_t(_width) * size_t(_height);
    if (mask.size() != count || painted.size() != count * 4) return;  // a board of another size, or no area yet
    uint8_t* page = _currentTexture->EditPixels();
    // Pixels are replaced whole, alpha included, not blended: a mask value of 50 leaves the page
    // alone, 51 copies. Because only masked pixels are written, fills ending in different areas do
    // not overwrite each other's colour.
    for (size_t i = 0; i < count; ++i)
        if (mask[i] > kMaskOn) std::copy_n(painted.data() + i * 4, 4, page + i * 4);
    _currentTexture->MarkChanged(0, 0, _width, _height);
    if (_paintBoardSpriteRenderer && _paintManager) {
        // The board shares the page's own sprite, so it shows each merge without another copy of
        // the pixels.
        _paintBoardSpriteRenderer->sprite = _currentSprite;
        _paintManager->Reinitialize();  // its painted layer starts afresh on the merged page
    }
}

// Runs one fill over several frames on its own board, so that fills in different areas can overlap
// in time. The mask is chosen before the checks below, so even a refused fill changes the current
// area.
engine::Routine ColoringManager::BucketFill(int x, int y) {
    const auto [changed, outOfBounds] = CreateNewMask(x, y);
    (void)changed;
    if (outOfBounds) co_return;
    // Kept by value, since another press may move the current area while this routine waits for a
    // frame.
    const int area = _currentMaskData->MaskIndex;
    // A press on an area still being filled, or one over the limit, is dropped rather than queued:
    // with a limit of 4, a fifth fill does not start.
    if (std::find(_activeBucketFillIndices.begin(), _activeBucketFillIndices.end(), area) !=
            _activeBucketFillIndices.end() ||
        int(_activeBucketFillIndices.size()) >= MaxConcurrentFillLimit)
        co_return;
    _activeBucketFillIndices.push_back(area);
    engine::Object& copy = CreateObject("PaintBoard Copy", &GetTransform());
    // Stays inactive until the sprite, layer, order and input flag are set, so the copy never goes
    // live half set up.
    copy.SetActive(false);
    copy.GetTransform().SetLocalPosition(_paintBoardSpriteRenderer->GetTransform().LocalPosition());
    auto& renderer = copy.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = _paintBoardSpriteRenderer->sprite;
    renderer.layer = _paintBoardSpriteRenderer->layer;
    renderer.order = _paintBoardSpriteRenderer->order + 1;
    auto& board = copy.AddComponent<PaintBoard>();
    board.takeInput = false;
    board.KeepNoHistory();  // merged whole, never undone
    copy.SetActive(true);
    // The fill keeps its own mask even if another area is chosen meanwhile.
    board.SetMask(*_maskTexture);
    // The plain references to the copy say nothing about whether it still exists; this handle is
    // what the loop asks after each frame.
    engine::Handle<engine::Object> copyHandle(&copy);
    InitBrush(CurrentBrushData, &board, true);

    const MaskData& m = _maskDataList[size_t(area)];
    const int w = std::abs(m.TopRight.x - m.BottomLeft.x), h = std::abs(m.TopRight.y - m.BottomLeft.y);
    // Offset of the touch from the middle of the area's box. For a box from (100, 200) to (300,
    // 260), w is 200 and h is 60; a touch at (150, 240) gives dx = -50 and dy = 10. The larger
    // reach is then 200 + 50 = 250 pixels, or 2.5 units at 100 pixels a unit, so target is 3.535
    // and padded 4.035.
    const int dx = x - m.BottomLeft.x - w / 2, dy = y - m.BottomLeft.y - h / 2;
    const float ppu = _spriteRenderer->sprite->pixelsPerUnit;
    // The disc grows by the reach across the area's box from the touch in each fill duration, and ends a little
    // beyond that reach.
    const float target = float(std::max(w + std::abs(dx), h + std::abs(dy))) / ppu * kFillReach;
    const float padded = target + kFillPadding;
    // Speed is in units a second: 4.035 units at speed 1 take 4.035 s. The result overwrites the
    // public duration, which every running fill reads again each frame, so a fill started later
    // also changes the pace of earlier ones.
    if (UseSpeed) FillDuration = padded / FillSpeed;
    GrowingDisc disc({x, y}, m.BottomLeft, m.TopRight, padded, target, ppu);
    while (disc.Growing()) {
        disc.Paint(board, disc.Grow(Time().deltaTime, FillDuration));
        co_await engine::NextFrame();
        if (!copyHandle) co_return;
    }
    // The merge reads the copy's pixels and mask, so it must come before the copy is destroyed.
    SaveColorToTexture(board.Result()->Pixels(), board.Mask());
    // The area is still listed as active here, so a listener that asks for the running fills
    // counts this one too. Only the last line frees the area for another fill.
    OnBucketFillComplete.Raise();
    Destroy(*copyHandle);
    std::erase(_activeBucketFillIndices, area);
}

void ColoringTest::ChangeColor(int color) {
    static constexpr glm::vec4 kColours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Refused before anything is changed, so a bad index leaves the brush as it was.
    if (color < 0 || color > 2) throw std::out_of_range("the test colours are 0, 1 and 2");
    auto& brush = coloringManager->CurrentBrushData;
    brush.BrushSize = kTestBrushSize;
    brush.UsePattern = false;
    brush.BrushColor = kColours[color];
}

// 1 selects the bucket; any other value selects the brush.
void ColoringTest::ChangeBrush(int brush) { coloringManager->SetIsBucketColoring(brush == 1); }

// Leaves the brush size alone. ChangeColor is the way back, as it clears the pattern flag.
void ColoringTest::UseTexture() {
    coloringManager->CurrentBrushData.BrushColor = glm::vec4(1);
    coloringManager->CurrentBrushData.UsePattern = true;
}

}  // namespace BexaBase::Core::GameTemplates::Coloring
