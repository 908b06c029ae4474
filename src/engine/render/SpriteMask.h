#pragma once
// A sprite's shape that sprites drawn with a mask interaction show inside or outside of. Nothing of the mask itself
// is drawn; its transparent pixels (at most the cut-off) are not part of its shape.

#include <memory>

#include "engine/data/Type.h"
#include "engine/render/DrawLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

namespace gfx {
class Renderer;
}

class SpriteMask : public Component {
public:
    static void Describe(Type<SpriteMask>& type) {
        type.Field("sprite", &SpriteMask::sprite)
            .Field("alphaCutoff", &SpriteMask::alphaCutoff)
            .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
            .Field("frontSortingLayer", &SpriteMask::frontSortingLayer)
            .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
            .Field("backSortingLayer", &SpriteMask::backSortingLayer)
            .Field("backSortingOrder", &SpriteMask::backSortingOrder);
    }

    /// Does it mask a sprite drawn in this layer and order? Every one without a custom range; with one, those after
    /// the back (layer, order) up to and including the front.
    bool Affects(DrawLayer layer, int order) const;
    /// Writes its shape into the renderer's stencil.
    void WriteShape(gfx::Renderer& renderer) const;

    std::shared_ptr<const Sprite> sprite;
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    DrawLayer frontSortingLayer = DrawLayer::Default;
    int frontSortingOrder = 0;
    DrawLayer backSortingLayer = DrawLayer::Default;
    int backSortingOrder = 0;
};

}  // namespace engine
