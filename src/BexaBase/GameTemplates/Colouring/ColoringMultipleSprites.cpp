#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "BexaBase/GameTemplates/Colouring/GrowingDisc.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gfx/Png.h"
#include "engine/scene/Background.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "tracing/Coloring/SplitTexture.h"

namespace BexaBase::Core::GameTemplates::Coloring {
namespace {

constexpr glm::u8vec4 kWhite{255, 255, 255, 255};
constexpr glm::u8vec4 kBlack{0, 0, 0, 255};
constexpr int kAreaTolerance = 200;
constexpr int kOutlineTolerance = 100;
constexpr int kOpaqueOnly = 254;
constexpr int kOutlineOver = 199;  // outline pixels more opaque than this cover the paint in a saved page
constexpr float kSpriteFillReach = 1.414f;
constexpr float kSpriteFillPadding = 2.5f;
// An area narrower than a fingertip takes a press this far across around its middle, in virtual pixels of the
// 1080-high screen: a little over the least target, so a small area is still a whole target.
constexpr float kTouchDiameter = 120;
constexpr float kVirtualHeight = 1080;
constexpr float kHalfHeight = 5.76f;  // the 2D camera's, when there is none
constexpr float kSmallArea = 2;       // areas whose box is under this many fingertips on a side get the circle

int RoundHalfEven(float v) { return int(std::nearbyint(v)); }

}  // namespace

void ColoringPart::OnPointerDown(engine::PointerEvent& e) {
    if (page) page->OnPartDown(*this, e);
}
void ColoringPart::OnPointerUp(engine::PointerEvent&) {
    if (page) page->OnPartUp(*this);
}

void ColoringMultipleSprites::Awake() { spriteRenderer_ = GetObject().GetComponent<engine::SpriteRenderer>(); }

void ColoringMultipleSprites::Start() {
    if (InitializeOnStart) Initialize();
}

void ColoringMultipleSprites::OnDestroy() {
    // Bucket mode switches finger painting off for everyone; a page that goes must not take it along.
    if (_isBucketColoring) PaintSettings::inputEnabled = true;
    if (filterTexture_) filterTexture_->Dispose();
}

void ColoringMultipleSprites::SetIsBucketColoring(bool value) {
    _isBucketColoring = value;
    PaintSettings::inputEnabled = !value;
}

void ColoringMultipleSprites::Initialize() { StartRoutine(InitializeRoutine()); }

glm::ivec2 ColoringMultipleSprites::WorldToTexture(glm::vec3 world, const engine::SpriteRenderer& renderer) {
    const auto& tex = *renderer.sprite->texture;
    const int w = tex.Width(), h = tex.Height();
    const auto corners = renderer.Corners();
    float minX = corners[0].x, maxX = corners[0].x;
    for (const auto& c : corners) minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    const float scale = float(w) / (maxX - minX);
    const glm::vec3 at = renderer.GetTransform().Position();
    return {RoundHalfEven((world.x - at.x) * scale) + w / 2, RoundHalfEven((world.y - at.y) * scale) + h / 2};
}

glm::vec2 ColoringMultipleSprites::TextureToLocal(glm::vec2 p, const engine::SpriteRenderer& renderer) {
    const auto& sprite = *renderer.sprite;
    return {(p.x - float(sprite.texture->Width()) * 0.5f) / sprite.pixelsPerUnit,
            (p.y - float(sprite.texture->Height()) * 0.5f) / sprite.pixelsPerUnit};
}

std::filesystem::path ColoringMultipleSprites::SavePath() const {
    const auto& settings = platform::Settings::Instance().File();
    const std::filesystem::path data =
        settings.empty() ? std::filesystem::temp_directory_path() : settings.parent_path();
    const auto* renderer = spriteRenderer_ ? spriteRenderer_ : GetObject().GetComponent<engine::SpriteRenderer>();
    const std::string spriteName =
        sprite_ ? sprite_->name : (renderer && renderer->sprite ? renderer->sprite->name : "");
    std::string folder = spriteName;
    std::replace(folder.begin(), folder.end(), '/', '_');  // a sprite's name may hold its content folder
    return data / "SaveFiles" / folder / (UniqueId + ".png");
}

PaintBoard* ColoringMultipleSprites::Part(int index) const { return paintManagers_.at(size_t(index)).TryGet(); }

engine::Routine ColoringMultipleSprites::InitializeRoutine() {
    if (loading_) co_return;
    loading_ = true;
    loaded_ = false;
    if (!spriteRenderer_ || !spriteRenderer_->sprite || !spriteRenderer_->sprite->texture)
        throw std::logic_error("a colouring page needs a sprite renderer with a sprite");
    if (TextureSplitMode == SplitMode::Editor)
        platform::Warning("colouring page {}: masks made ahead are not shipped; splitting here", GetObject().Path());
    sprite_ = spriteRenderer_->sprite;
    const auto started = std::chrono::steady_clock::now();
    const auto& page = *sprite_->texture;
    const int width = page.Width(), height = page.Height();

    // Only light, fully opaque pixels can be filled.
    std::vector<Region> areas;
    {
        FilterTexture filter(page, kWhite, kAreaTolerance);
        auto splitter = std::make_shared<SplitTexture>(*filter.GetTexture(), kOpaqueOnly);
        if (!UseFixedPoints) {
            auto task = splitter->AutoSplitAsync();
            for (;;) {
                // Whole areas at a time, within a slice of the frame, so a big page is ready quickly yet the
                // curtain keeps moving.
                const auto until =
                    std::chrono::steady_clock::now() + std::chrono::duration<double>(kSplitBudgetSeconds);
                while (!task->Done() && std::chrono::steady_clock::now() < until) task->Step();
                if (task->Done()) break;
                co_await engine::NextFrame();
            }
            if (task->Faulted()) std::rethrow_exception(task->Error());
            areas = task->Result();
        } else {
            for (const glm::vec2 point : Points) {
                const glm::ivec2 at = WorldToTexture({point, 0}, *spriteRenderer_);
                // A point off the page or on a line gives an empty part: part numbers stay those of the points.
                Region area;
                if (at.x >= 0 && at.y >= 0 && at.x < width && at.y < height) area = splitter->Split(at.x, at.y);
                areas.push_back(std::move(area));
                co_await engine::NextFrame();
            }
            platform::Log("fixed points are present");
        }
        filter.Dispose();
    }

    std::vector<uint8_t> loaded;
    if (loadedTexture_) {
        if (loadedTexture_->Width() == width && loadedTexture_->Height() == height)
            loaded = loadedTexture_->Pixels();
        else
            platform::Warning("the saved painting {} is {}x{}, not the page's {}x{}: opening it unpainted",
                              SavePath().string(), loadedTexture_->Width(), loadedTexture_->Height(), width, height);
    }
    // Smaller areas are drawn above bigger ones (their pixels never overlap), so where a small area's touch circle
    // reaches over a neighbour, the press goes to the small one.
    std::vector<int> bySize(areas.size());
    for (size_t i = 0; i < areas.size(); ++i) bySize[i] = int(i);
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&](int a, int b) { return areas[size_t(a)].size() > areas[size_t(b)].size(); });
    std::vector<int> rank(areas.size());
    for (size_t r = 0; r < bySize.size(); ++r) rank[size_t(bySize[r])] = int(r);
    for (size_t i = 0; i < areas.size(); ++i) BuildPart(int(i), rank[i], areas[i], loaded);

    // The outline lies above the last part, on the page's own layer, so paint never covers it.
    if (!BorderTexture) {
        filterTexture_ = std::make_unique<FilterTexture>(page, kBlack, kOutlineTolerance);
        auto border = std::make_shared<engine::Sprite>();
        border->name = sprite_->name + " (outline)";
        border->texture = filterTexture_->GetTexture();
        border->pixelsPerUnit = sprite_->pixelsPerUnit;
        BorderTexture = border;
    }
    engine::Object& outline = CreateObject("Border", &GetTransform());
    auto& renderer = outline.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = BorderTexture;
    renderer.layer = spriteRenderer_->layer;
    renderer.order = spriteRenderer_->order + int(areas.size()) + 1;
    // A press on a line goes through to the area whose touch circle reaches there.
    renderer.raycastTarget = false;
    border_ = engine::Handle<engine::Object>(&outline);

    loading_ = false;
    loaded_ = true;
    platform::Log("colouring page {}: {}x{} split into {} areas and ready in {:.2f} s", GetObject().Path(), width,
                  height, areas.size(),
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    OnLoadingComplete.Raise();
}

void ColoringMultipleSprites::BuildPart(int index, int rank, const std::vector<int>& area,
                                        const std::vector<uint8_t>& loaded) {
    const auto& page = *sprite_->texture;
    const int width = page.Width();
    int minX = width, minY = page.Height(), maxX = -1, maxY = -1;
    for (int i : area) {
        const int x = i % width, y = i / width;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    if (area.empty()) minX = maxX = minY = maxY = 0;
    const int w = maxX - minX + 2 * kMaskMargin, h = maxY - minY + 2 * kMaskMargin;
    const glm::ivec2 padding{minX - kMaskMargin, minY - kMaskMargin};
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 0);
    std::vector<uint8_t> paintable(size_t(w) * size_t(h), 0);  // paint keeps to the area's own pixels
    for (int i : area) {
        const int mx = i % width - padding.x, my = i / width - padding.y;
        const size_t m = size_t(my) * size_t(w) + size_t(mx);
        paintable[m] = 255;
        if (!loaded.empty())
            std::copy_n(loaded.data() + size_t(i) * 4, 4, px.data() + m * 4);
        else
            std::fill_n(px.data() + m * 4, 4, uint8_t(255));
    }
    // The part shows this until its board takes a copy to paint on; the board's mask then says what is the part's.
    auto mask = engine::gfx::Texture::FromPixels(w, h, std::move(px));
    paddings_.push_back(padding);

    engine::Object& part = CreateObject("Part_" + std::to_string(index), &GetTransform());
    part.SetActive(false);
    const glm::vec2 centre{float(padding.x + w / 2), float(padding.y + h / 2)};
    part.GetTransform().SetLocalPosition({TextureToLocal(centre, *spriteRenderer_), 0});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = sprite_->name + " part " + std::to_string(index);
    sprite->texture = mask;
    sprite->pixelsPerUnit = sprite_->pixelsPerUnit;
    auto& renderer = part.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.layer = spriteRenderer_->layer;
    renderer.order = spriteRenderer_->order + rank + 1;
    // An area that may be too small for a fingertip across or up (measured from its middle, a bent one reaches
    // less than its box) takes presses in a circle of a fingertip around its middle too.
    const engine::Camera* camera = engine::Camera::Main();
    const float worldPerVirtual = 2 * (camera ? camera->orthographicSize : kHalfHeight) / kVirtualHeight;
    const float pageScale = std::abs(GetTransform().LossyScale().x);
    const float side = float(std::min(maxX - minX, maxY - minY) + 1) / sprite_->pixelsPerUnit * pageScale;
    if (!area.empty() && pageScale > 0 && side < kSmallArea * kTouchDiameter * worldPerVirtual)
        part.AddComponent<engine::physics2d::CircleCollider2D>().radius =
            kTouchDiameter * worldPerVirtual / 2 / pageScale;
    // The receiver comes first: it decides whether the painting component takes the press.
    auto& receiver = part.AddComponent<ColoringPart>();
    receiver.page = engine::Handle<ColoringMultipleSprites>(this);
    receiver.index = index;
    auto& board = part.AddComponent<PaintBoard>();
    board.brushTip = BrushTip;
    board.takeInput = false;
    part.SetActive(true);
    board.SetMask(std::move(paintable));
    paintManagers_.push_back(engine::Handle<PaintBoard>(&board));
}

bool ColoringMultipleSprites::IsFilling(int index) const {
    return std::find(bucketFillQueue_.begin(), bucketFillQueue_.end(), index) != bucketFillQueue_.end();
}

void ColoringMultipleSprites::OnPartDown(ColoringPart& part, engine::PointerEvent& e) {
    PaintBoard* board = part.GetObject().GetComponent<PaintBoard>();
    OnPointerDown.Raise(board);
    board->takeInput = true;
    if (!_isBucketColoring) {
        InitBrush(CurrentBrushData, board, false);
        return;
    }
    if (std::find(bucketFillQueue_.begin(), bucketFillQueue_.end(), part.index) != bucketFillQueue_.end()) return;
    bucketFillQueue_.push_back(part.index);
    StartRoutine(BucketFill(engine::Handle<ColoringPart>(&part), e.position));
}

void ColoringMultipleSprites::OnPartUp(ColoringPart& part) {
    PaintBoard* board = part.GetObject().GetComponent<PaintBoard>();
    OnPointerUp.Raise(board);
    if (_isBucketColoring) return;
    board->takeInput = false;
    board->FinishPainting();
}

engine::Routine ColoringMultipleSprites::BucketFill(engine::Handle<ColoringPart> part, glm::vec2 screen) {
    const int index = part->index;
    PaintBoard* board = part->GetObject().GetComponent<PaintBoard>();
    InitBrush(CurrentBrushData, board, true);
    const auto& renderer = *part->GetObject().GetComponent<engine::SpriteRenderer>();
    const int w = renderer.sprite->texture->Width(), h = renderer.sprite->texture->Height();
    // A press in a small area's touch circle may lie off its own pixels: the fill grows from the nearest point of it.
    const glm::ivec2 t = glm::clamp(WorldToTexture(engine::Camera::Main()->ScreenToWorld(screen), renderer),
                                    glm::ivec2(0), glm::ivec2(w - 1, h - 1));
    const float ppu = renderer.sprite->pixelsPerUnit;
    // The reach from the touch to the part's farthest edges, a little beyond.
    const float target =
        float(std::max(std::max(w - t.x, t.x), std::max(h - t.y, t.y))) / ppu * kSpriteFillReach + kSpriteFillPadding;
    if (UseSpeed) FillDuration = target / FillSpeed;
    GrowingDisc disc(t, {0, 0}, {w, h}, target, target, ppu);
    board->SetRecording(false);
    const BrushData data = CurrentBrushData;
    auto stamp = [&](float s) {
        disc.Paint(*board, s);
        if (data.UseGradient && !data.UsePattern) {
            // A soft centre on top of the flat paint.
            engine::paint::Brush b = board->CurrentBrush();
            b.texture = data.GradientBrushTexture ? data.GradientBrushTexture->texture : nullptr;
            b.color = glm::u8vec4(glm::round(glm::clamp(data.GradientColor, 0.f, 1.f) * 255.f));
            b.scale = std::min(s, data.GradientSize) * ppu / std::max(1.f, float(b.Tip().Width()));
            board->Painter()->Stamp(disc.Centre(), b);
        }
    };
    while (disc.Growing()) {
        stamp(disc.Grow(Time().deltaTime, FillDuration));
        co_await engine::NextFrame();
        if (!part) co_return;
    }
    board->SetRecording(true);
    stamp(disc.FullSize());
    board->takeInput = false;
    board->FinishPainting();
    std::erase(bucketFillQueue_, index);
}

void ColoringMultipleSprites::SaveTexture() {
    if (UniqueId.empty()) {
        platform::Log("Unique id cannot be null");
        return;
    }
    if (!loaded_) {
        platform::Warning("colouring page {}: not saved, it has not finished loading", GetObject().Path());
        return;
    }
    if (saving_.Running()) return;
    saving_ = StartRoutine(SaveRoutine());
}

engine::Routine ColoringMultipleSprites::SaveRoutine() {
    const auto& page = *sprite_->texture;
    const int pageWidth = page.Width(), pageHeight = page.Height();
    std::vector<uint8_t> out(size_t(pageWidth) * size_t(pageHeight) * 4, 0);
    for (size_t i = 0; i < paintManagers_.size(); ++i) {
        if (!paintManagers_[i]) co_return;
        const auto& result = paintManagers_[i]->Result()->Pixels();
        const auto& mask = paintManagers_[i]->Mask();
        const int w = paintManagers_[i]->Result()->Width();
        const glm::ivec2 pad = paddings_[i];
        for (size_t k = 0; k < result.size() / 4; ++k) {
            if (mask[k] != 255 || result[k * 4 + 3] != 255) continue;
            const int x = pad.x + int(k) % w, y = pad.y + int(k) / w;
            if (x < 0 || y < 0 || x >= pageWidth || y >= pageHeight) continue;
            std::copy_n(result.data() + k * 4, 4, out.data() + (size_t(y) * size_t(pageWidth) + size_t(x)) * 4);
        }
        co_await engine::NextFrame();
    }
    if (BorderTexture && BorderTexture->texture && BorderTexture->texture->Width() == pageWidth &&
        BorderTexture->texture->Height() == pageHeight) {
        const auto& border = BorderTexture->texture->Pixels();
        for (size_t k = 0; k < border.size() / 4; ++k)
            if (border[k * 4 + 3] > kOutlineOver) std::copy_n(border.data() + k * 4, 4, out.data() + k * 4);
    }
    // Encoded and written on the worker, aside and renamed: an interrupted or failed save leaves the last good
    // painting, and the child's frame does not wait for it.
    engine::Background::Run([path = SavePath(), size = glm::ivec2(pageWidth, pageHeight), out = std::move(out)] {
        std::string error;
        const bool saved = engine::gfx::WritePng(path, size, out, &error);
        return [saved, path, error] {
            if (saved)
                platform::Log("File saved at: {}", path.string());
            else
                platform::Warning("colouring page not saved: {}", error);
        };
    });
}

void ColoringMultipleSprites::LoadSavedTexture() {
    const auto* renderer = spriteRenderer_ ? spriteRenderer_ : GetObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture) return;
    LoadTexture(renderer->sprite->texture->Width(), renderer->sprite->texture->Height());
}

void ColoringMultipleSprites::LoadTexture(int width, int height) {
    const auto path = SavePath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        platform::Log("Save file not found");
        return;
    }
    platform::Log("Save file found at {}", path.string());
    std::string error;
    auto texture = engine::gfx::Texture::Load(path, &error);
    // A painting that cannot be used is kept beside the page rather than lost to the next save.
    if (!texture) {
        platform::Warning("the saved painting cannot be read ({}): opening the page unpainted", error);
        platform::SetAside(path);
        loadedTexture_.reset();
        return;
    }
    if (texture->Width() != width || texture->Height() != height) {
        platform::Warning("the saved painting {} is {}x{}, not {}x{}: opening the page unpainted", path.string(),
                          texture->Width(), texture->Height(), width, height);
        platform::SetAside(path);
        loadedTexture_.reset();
        return;
    }
    loadedTexture_ = texture;
}

}  // namespace BexaBase::Core::GameTemplates::Coloring
