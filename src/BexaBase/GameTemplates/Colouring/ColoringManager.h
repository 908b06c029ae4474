#pragma once
// Single-sprite colouring: the whole drawing on one sprite, a paint board above it painted through the mask of the
// touched area, and each stroke or fill merged into the page.

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "BexaBase/GameTemplates/Colouring/BrushData.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace BexaBase::Core::GameTemplates::Coloring {

/// A set of pixel indices for membership tests, kept sorted in one block: a page's areas hold hundreds of
/// thousands of pixels, which a hashed set would spend ten times the memory on.
class PixelSet {
public:
    PixelSet() = default;
    explicit PixelSet(std::vector<int> pixels) : sorted_(std::move(pixels)) {
        std::sort(sorted_.begin(), sorted_.end());
        sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
    }
    size_t count(int pixel) const { return std::binary_search(sorted_.begin(), sorted_.end(), pixel) ? 1 : 0; }
    size_t size() const { return sorted_.size(); }
    bool empty() const { return sorted_.empty(); }

private:
    std::vector<int> sorted_;
};

/// One area of the drawing; all zero or empty means that no area is chosen yet.
struct MaskData {
    int MaskIndex = 0;
    glm::ivec2 BottomLeft{0}, TopRight{0};
    std::vector<int> WhitePixelsList;
    PixelSet WhitePixelsHashSet;
};

class ColoringManager;

/// On the paint board: hands its presses, drags and releases to the page, which decides what gets painted.
class ColoringBoardInput : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::DragHandler,
                           public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<ColoringBoardInput>&) {}
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    engine::Handle<ColoringManager> page;
};

/// On the page object; the paint board is its first child, showing the same drawing. Areas are light pixels
/// (red above 50) cut apart by the dark outline.
class ColoringManager : public engine::Component {
public:
    static void Describe(engine::Type<ColoringManager>& type) {
        type.Field("UseFixedPoints", &ColoringManager::UseFixedPoints)
            .Field("Points", &ColoringManager::Points)
            .Field("IsBucketColoring", &ColoringManager::_isBucketColoring)
            .Field("UseSpeed", &ColoringManager::UseSpeed)
            .Field("FillSpeed", &ColoringManager::FillSpeed)
            .Field("FillDuration", &ColoringManager::FillDuration)
            .Field("MaxConcurrentFillLimit", &ColoringManager::MaxConcurrentFillLimit)
            .Field("CurrentBrushData", &ColoringManager::CurrentBrushData)
            .Field("OnPointerDownEvent", &ColoringManager::OnPointerDownEvent)
            .Field("OnPointerUpEvent", &ColoringManager::OnPointerUpEvent)
            .Field("OnBucketFillComplete", &ColoringManager::OnBucketFillComplete)
            .Operation("SetBucketColoring", &ColoringManager::SetIsBucketColoring)
            .Operation("SetBrushColor", &ColoringManager::SetBrushColor);
    }

    bool IsBucketColoring() const { return _isBucketColoring; }
    void SetIsBucketColoring(bool value);
    /// A plain colour for the next stroke or fill (a swatch's action).
    void SetBrushColor(glm::vec4 colour) {
        CurrentBrushData.BrushColor = colour;
        CurrentBrushData.UsePattern = false;
    }
    int GetMaskIndex() const;
    glm::ivec2 WorldPositionToTexturePosition(glm::vec2 world) const;
    /// Chooses the area under a pixel: (changed, outOfBounds).
    std::pair<bool, bool> CreateNewMask(int x, int y);
    int RunningFills() const { return int(_activeBucketFillIndices.size()); }
    int MaskRebuilds() const { return maskRebuilds_; }
    const std::vector<MaskData>& Areas() const { return _maskDataList; }
    /// The page as coloured so far.
    const std::shared_ptr<engine::gfx::Texture>& CurrentTexture() const { return _currentTexture; }
    PaintBoard* Board() const { return _paintManager.TryGet(); }

    void OnPointerDown(engine::PointerEvent& e);
    void OnDrag(engine::PointerEvent& e);
    void OnPointerUp(engine::PointerEvent& e);

    bool UseFixedPoints = false;
    std::vector<glm::vec2> Points;
    bool UseSpeed = false;
    float FillSpeed = 1;
    float FillDuration = 0.6f;
    int MaxConcurrentFillLimit = 4;
    BrushData CurrentBrushData;
    engine::EventList<> OnPointerDownEvent, OnPointerUpEvent, OnBucketFillComplete;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BucketFill(int x, int y);
    /// Copies the painted pixels onto the page where the mask (a byte a pixel) is on.
    void SaveColorToTexture(const std::vector<uint8_t>& painted, const std::vector<uint8_t>& mask);
    void BindMask();

    bool _isBucketColoring = false;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::Handle<engine::SpriteRenderer> _paintBoardSpriteRenderer;
    std::shared_ptr<engine::gfx::Texture> _currentTexture, _originalTexture, _maskTexture;
    std::shared_ptr<engine::Sprite> _currentSprite;
    engine::Handle<PaintBoard> _paintManager;
    int _width = 0, _height = 0;
    const MaskData* _currentMaskData = nullptr;  // one of the list, which is made once at start
    bool chosen_ = false;
    std::vector<MaskData> _maskDataList;
    std::vector<int> areaOfPixel_;  // the area each pixel belongs to, -1 for none
    std::vector<int> _activeBucketFillIndices;
    int maskRebuilds_ = 0;
    bool stroking_ = false;
};

/// Test hooks for a single-sprite page: three colours, brush or bucket, and the pattern brush.
class ColoringTest : public engine::Component {
public:
    static void Describe(engine::Type<ColoringTest>& type) {
        type.Field("ColoringManager", &ColoringTest::coloringManager)
            .Operation("ChangeColor", &ColoringTest::ChangeColor)
            .Operation("ChangeBrush", &ColoringTest::ChangeBrush)
            .Operation("UseTexture", &ColoringTest::UseTexture);
    }
    /// 0 red, 1 green, 2 blue; any other value is refused.
    void ChangeColor(int color);
    void ChangeBrush(int brush);
    void UseTexture();

    engine::Handle<ColoringManager> coloringManager;
};

}  // namespace BexaBase::Core::GameTemplates::Coloring
