/*
 * Opens a TTF face through SDL_ttf and answers questions about it. Load is the way in; the
 * resulting Font owns the native handle and one count of the library's start-up until it is
 * destroyed.
 */
#include "engine/render/gfx/Font.h"

#include <SDL_ttf.h>

namespace engine::gfx {

struct Font::Native {
    TTF_Font* font = nullptr;
    bool ttfStarted = false;

    ~Native() {
        // The face must close before TTF_Quit, which may shut down the library it belongs to.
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
    // Set only after TTF_Init succeeds, so a failed start is not matched by a TTF_Quit. From here
    // every early return cleans up through Native.
    native->ttfStarted = true;
    native->font = TTF_OpenFont(ttf.c_str(), pixelSize);
    if (!native->font) return fail("cannot load font " + ttf.string() + ": " + TTF_GetError());
    return std::shared_ptr<Font>(new Font(std::move(native), pixelSize));
}

Font::Font(std::unique_ptr<Native> native, int pixelSize) : native_(std::move(native)), pixelSize_(pixelSize) {}

Font::~Font() = default;

int Font::LineHeight() const { return TTF_FontLineSkip(native_->font); }

bool Font::HasGlyphs(std::string_view utf8) const {
    constexpr char32_t kFirstPrintable = 0x20;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // The lead byte tells the sequence length, and each following byte adds six bits: C3 A9
        // gives 3, then 3 * 64 + 41 = 233, the code point of é.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : length == 2 ? lead & 0x1F : lead;
        for (int i = 1; i < length; ++i) {
            if (at + i >= utf8.size()) return false;  // cut short: not text this face can draw
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        }
        at += length;
        if (code < kFirstPrintable) continue;
        if (!TTF_GlyphIsProvided32(native_->font, static_cast<Uint32>(code))) return false;
    }
    return true;
}

// The Font keeps ownership: the handle is valid only while this object lives.
void* Font::NativeHandle() const { return native_->font; }

}  // namespace engine::gfx
