#pragma once
// A colouring page cut into its areas: one paintable part over each, a brush or an animated bucket, the outline on
// top, and the finished page saved as one picture.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "BexaBase/GameTemplates/Colouring/BrushData.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "tracing/Coloring/FilterTexture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace BexaBase::Core::GameTemplates::Coloring {

class PaintBoard;
class ColoringMultipleSprites;

/// Sits on each part and hands its presses and releases to the page (before the part's painting component).
class ColoringPart : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<ColoringPart>&) {}
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    engine::Handle<ColoringMultipleSprites> page;
    int index = 0;
};

/// On the object that shows the line drawing as a sprite. The areas are light, fully opaque pixels; the outline
/// is the dark ones, drawn above every part on the page's own layer.
class ColoringMultipleSprites : public engine::Component {
public:
    enum class SplitMode { Runtime, Editor };

    static void Describe(engine::Type<ColoringMultipleSprites>& type) {
        type.Field("TextureSplitMode", &ColoringMultipleSprites::TextureSplitMode)
            .Field("UniqueId", &ColoringMultipleSprites::UniqueId)
            .Field("InitializeOnStart", &ColoringMultipleSprites::InitializeOnStart)
            .Field("UseFixedPoints", &ColoringMultipleSprites::UseFixedPoints)
            .Field("Points", &ColoringMultipleSprites::Points)
            .Field("BorderTexture", &ColoringMultipleSprites::BorderTexture)
            .Field("IsBucketColoring", &ColoringMultipleSprites::_isBucketColoring)
            .Field("UseSpeed", &ColoringMultipleSprites::UseSpeed)
            .Field("FillSpeed", &ColoringMultipleSprites::FillSpeed)
            .Field("FillDuration", &ColoringMultipleSprites::FillDuration)
            .Field("CurrentBrushData", &ColoringMultipleSprites::CurrentBrushData)
            .Field("BrushTip", &ColoringMultipleSprites::BrushTip)
            .Field("OnPointerDown", &ColoringMultipleSprites::OnPointerDown)
            .Field("OnPointerUp", &ColoringMultipleSprites::OnPointerUp)
            .Field("OnLoadingComplete", &ColoringMultipleSprites::OnLoadingComplete)
            .Operation("Initialize", &ColoringMultipleSprites::Initialize)
            .Operation("SaveTexture", &ColoringMultipleSprites::SaveTexture)
            .Operation("LoadSavedTexture", &ColoringMultipleSprites::LoadSavedTexture)
            .Operation("SetBucketColoring", &ColoringMultipleSprites::SetIsBucketColoring);
    }

    void Initialize();
    /// Starts saving; refused (logged) while the page is not fully loaded, so a partial page never replaces a
    /// good painting.
    void SaveTexture();
    /// Reads this page's saved painting; the initialisation applies it when its split ends.
    void LoadTexture(int width, int height);
    /// LoadTexture at the page's own size.
    void LoadSavedTexture();

    bool IsBucketColoring() const { return _isBucketColoring; }
    void SetIsBucketColoring(bool value);
    bool Loading() const { return loading_; }
    bool Loaded() const { return loaded_; }
    bool Saving() const { return saving_.Running(); }

    /// The pixel of the renderer's sprite texture under a world point (the pivot taken to be the centre).
    static glm::ivec2 WorldToTexture(glm::vec3 world, const engine::SpriteRenderer& renderer);
    static glm::vec2 TextureToLocal(glm::vec2 texturePosition, const engine::SpriteRenderer& renderer);
    /// Where this page's painting is kept, under the data folder.
    std::filesystem::path SavePath() const;

    /// True while part `index` is growing a bucket fill.
    bool IsFilling(int index) const;
    int PartCount() const { return int(paintManagers_.size()); }
    PaintBoard* Part(int index) const;
    engine::Object* Border() const { return border_.TryGet(); }
    const std::vector<glm::ivec2>& Paddings() const { return paddings_; }

    void OnPartDown(ColoringPart& part, engine::PointerEvent& e);
    void OnPartUp(ColoringPart& part);

    SplitMode TextureSplitMode = SplitMode::Runtime;
    std::string UniqueId;
    bool InitializeOnStart = true;
    bool UseFixedPoints = false;
    std::vector<glm::vec2> Points;
    std::shared_ptr<const engine::Sprite> BorderTexture;
    bool UseSpeed = false;
    float FillSpeed = 1;
    float FillDuration = 0.6f;
    BrushData CurrentBrushData;
    /// The stamp shape the parts' strokes paint with; none: the soft round tip.
    std::shared_ptr<const engine::Sprite> BrushTip;
    engine::EventList<PaintBoard*> OnPointerDown;
    engine::EventList<PaintBoard*> OnPointerUp;
    engine::EventList<> OnLoadingComplete;

    /// Pages split no longer than this in one frame, so the curtain keeps moving.
    static constexpr double kSplitBudgetSeconds = 0.008;
    static constexpr int kMaskMargin = 5;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitializeRoutine();
    engine::Routine SaveRoutine();
    engine::Routine BucketFill(engine::Handle<ColoringPart> part, glm::vec2 screen);
    /// Part `index`, drawn `rank` places above the page (the biggest area lowest).
    void BuildPart(int index, int rank, const std::vector<int>& area, const std::vector<uint8_t>& loaded);

    bool _isBucketColoring = false;
    bool loading_ = false;
    bool loaded_ = false;
    engine::RoutineHandle saving_;
    engine::SpriteRenderer* spriteRenderer_ = nullptr;
    std::shared_ptr<const engine::Sprite> sprite_;
    std::unique_ptr<FilterTexture> filterTexture_;
    std::shared_ptr<engine::gfx::Texture> loadedTexture_;
    std::vector<engine::Handle<PaintBoard>> paintManagers_;
    std::vector<int> bucketFillQueue_;
    std::vector<glm::ivec2> paddings_;
    engine::Handle<engine::Object> border_;
};

}  // namespace BexaBase::Core::GameTemplates::Coloring

GILVO_ENUM_NAMES(BexaBase::Core::GameTemplates::Coloring::ColoringMultipleSprites::SplitMode, "Runtime", "Editor")
