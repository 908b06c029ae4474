#include "engine/render/gfx/Font.h"

#include <SDL_ttf.h>

namespace engine::gfx {

struct Font::Native {
    TTF_Font* font = nullptr;
    bool ttfStarted = false;

    ~Native() {
        if (font) TTF_CloseFont(font);
        if (ttfStarted) TTF_Quit();  // counted: the last font to go shuts the library down
    }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& ttf, int pixelSize, std::string* error) {
    auto fail = [&](std::string text) -> std::shared_ptr<Font> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    if (pixelSize <= 0) return fail("font size must be positive for " + ttf.string());
    auto native = std::make_unique<Native>();
    if (TTF_Init() != 0) return fail(std::string("cannot start the font library: ") + TTF_GetError());
    native->ttfStarted = true;
    native->font = TTF_OpenFont(ttf.c_str(), pixelSize);
    if (!native->font) return fail("cannot load font " + ttf.string() + ": " + TTF_GetError());
    return std::shared_ptr<Font>(new Font(std::move(native), pixelSize));
}

Font::Font(std::unique_ptr<Native> native, int pixelSize) : native_(std::move(native)), pixelSize_(pixelSize) {}

Font::~Font() = default;

int Font::LineHeight() const { return TTF_FontLineSkip(native_->font); }

void* Font::NativeHandle() const { return native_->font; }

}  // namespace engine::gfx
