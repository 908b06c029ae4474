#pragma once
// UI text: rendered with its font, outline and alignment, wrapped inside its rect, re-rendered only on change.

#include <memory>
#include <string>

#include "engine/render/gfx/Texture.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    static void Describe(Type<Text>& type) {
        type.Base<Graphic>()
            .Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("outlineColor", &Text::outlineColor)
            .Field("outlineWidth", &Text::outlineWidth)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Operation("SetText", &Text::SetText);
    }

    void SetText(std::string value) { text = std::move(value); }
    void Draw(gfx::Renderer& renderer) override;
    /// The rendered texture for the current text and style, rendering again only when they changed; null
    /// without a font.
    const gfx::Texture* Rendered();

    std::string text;
    std::shared_ptr<const FontAsset> font;
    int fontSize = 48;  // virtual pixels
    glm::vec4 outlineColor{0, 0, 0, 1};
    int outlineWidth = 0;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;

private:
    struct Key {
        std::string text;
        const FontAsset* font = nullptr;
        int fontSize = 0;
        glm::vec4 color{0}, outlineColor{0};
        int outlineWidth = 0;
        Alignment alignment = Alignment::MiddleCenter;
        int wrapWidth = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;

    Key renderedKey_;
    std::shared_ptr<gfx::Texture> texture_;
};

}  // namespace engine
