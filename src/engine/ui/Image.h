#pragma once
// A UI picture: a sprite stretched over its rect, nine-sliced by the sprite's border, or partly filled.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Triangles in the image's own transform space, with texture coordinates.
struct ImageMesh {
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> uvs;
    std::vector<uint16_t> indices;
};

class Image : public Graphic {
public:
    static void Describe(Type<Image>& type) {
        type.Base<Graphic>()
            .Field("sprite", &Image::sprite)
            .Field("type", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillAmount", &Image::fillAmount)
            .Field("clockwise", &Image::clockwise)
            .Field("preserveAspect", &Image::preserveAspect)
            .Operation("SetFillAmount", &Image::SetFillAmount);
    }

    void SetFillAmount(float amount) { fillAmount = glm::clamp(amount, 0.f, 1.f); }
    void Draw(gfx::Renderer& renderer) override;
    /// What this image draws over a rect in its own space.
    ImageMesh Mesh(const RectBox& rect) const;

    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool clockwise = true;
    bool preserveAspect = false;

private:
    RectBox Fitted(const RectBox& rect) const;
    void AddSliced(ImageMesh& mesh, const RectBox& rect) const;
    void AddFilled(ImageMesh& mesh, const RectBox& rect) const;
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::ImageType, "Simple", "Sliced", "Filled")
GILVO_ENUM_NAMES(engine::FillMethod, "Horizontal", "Vertical", "Radial360")
