/*
 * Turns a UTF-8 string into a texture through SDL_ttf. The first letter fixes script and direction
 * for the whole text, right-to-left text has its numbers and Latin words reversed beforehand, then
 * the fill and, if wanted, an outline are rendered as separate images and blended on the CPU.
 * Direction, script, alignment and outline are state kept on the shared TTF_Font, so they are set
 * anew before rendering and the outline is put back to 0 afterwards. A failed rendering is logged
 * and gives a blank texture.
 */
#include "engine/render/gfx/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <platform/Log.h>

#include <algorithm>
#include <cstdint>

namespace engine::gfx {
namespace {

constexpr int kBytesPerPixel = 4;

struct Script {
    const char* tag;  // ISO 15924, as the shaper wants it
    bool rightToLeft;
};

// Serves both letters of scripts not told apart here and text without letters; such text runs left
// to right.
constexpr Script kUnknownScript{"Zzzz", false};

// Reads one code point and advances; a malformed byte reads as itself so scanning always moves on.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The lead byte tells how many bytes follow; a stray continuation byte (0x80 to 0xBF) gets 0.
    // For E2 82 AC two follow, and the code grows from 0x2 to 0x82 to 0x20AC.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    for (; extra > 0 && at < text.size(); --extra) {
        const auto next = static_cast<unsigned char>(text[at]);
        // Stops without consuming the byte, so a sequence cut short does not swallow the character
        // after it.
        if ((next & 0xC0) != 0x80) break;
        code = (code << 6) | (next & 0x3F);
        ++at;
    }
    return code;
}

// The script of one letter, or null for digits, spaces, punctuation and symbols, which take the text's direction.
const Script* ScriptOf(char32_t c) {
    static constexpr Script kLatin{"Latn", false}, kGreek{"Grek", false}, kCyrillic{"Cyrl", false},
        kHebrew{"Hebr", true}, kArabic{"Arab", true};
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented Latin
    // letters.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
        (c >= 0x1E00 && c <= 0x1EFF)) {
        return &kLatin;
    }
    if (c >= 0x370 && c <= 0x3FF) return &kGreek;
    if (c >= 0x400 && c <= 0x52F) return &kCyrillic;
    if ((c >= 0x591 && c <= 0x5F4) || (c >= 0xFB1D && c <= 0xFB4F)) return &kHebrew;
    // Has to come before the Arabic test, whose first range contains these digits.
    if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9)) return nullptr;  // Arabic-Indic digits
    if ((c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
        return &kArabic;
    }
    // Letters of the other scripts read left to right, and the shaper guesses which script they are.
    const bool otherLetter = (c >= 0x530 && c < 0x2000) || (c >= 0x2C00 && c < 0x2E00) || (c >= 0x3040 && c < 0xFE00) ||
                             (c >= 0x10000 && c < 0x1F000);
    return otherLetter ? &kUnknownScript : nullptr;
}

// The text's script is that of its first letter.
Script DetectScript(std::string_view text) {
    // No step in the loop header: NextCodePoint moves `at` on by at least one byte. In "10 "
    // followed by a Hebrew word, the digits and the space give null and the first Hebrew letter
    // decides.
    for (size_t at = 0; at < text.size();) {
        if (const Script* script = ScriptOf(NextCodePoint(text, at))) return *script;
    }
    return kUnknownScript;
}

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Straight-alpha RGBA, rows bottom-up, of a rendered line or block.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Returns an image with no pixels when SDL fails, which callers test through `rgba.empty()`. Both
// surfaces are freed here on every path.
Image Render(TTF_Font* font, const std::string& text, glm::u8vec4 color, int wrapWidth) {
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), sdlColor, wrapWidth);
    if (!rendered) return {};
    // A packed format with fixed bit positions, so the shifts below pick the right channels on
    // either byte order.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return {};
    Image image{argb->w, argb->h, std::vector<uint8_t>(static_cast<size_t>(argb->w) * argb->h * kBytesPerPixel)};
    SDL_LockSurface(argb);
    for (int row = 0; row < image.height; ++row) {
        // Rows are found by pitch, since a surface may pad them beyond width * 4 bytes.
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                               static_cast<size_t>(row) * argb->pitch);
        // SDL's first row is the top one and goes last: with a height of 20, row 0 lands in row
        // 19.
        uint8_t* out = image.rgba.data() + static_cast<size_t>(image.height - 1 - row) * image.width * kBytesPerPixel;
        for (int x = 0; x < image.width; ++x, out += kBytesPerPixel) {
            const uint32_t p = source[x];
            out[0] = static_cast<uint8_t>(p >> 16);
            out[1] = static_cast<uint8_t>(p >> 8);
            out[2] = static_cast<uint8_t>(p);
            out[3] = static_cast<uint8_t>(p >> 24);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

// Lays the fill over the outline, centred, in straight alpha.
void Over(const Image& fill, Image& under) {
    // Half the size difference on each side: a fill 100 wide over an outline 104 wide starts at
    // column 2. The offsets turn negative if the fill is the larger, and the bounds checks below
    // then crop it.
    const int dx = (under.width - fill.width) / 2, dy = (under.height - fill.height) / 2;
    for (int y = 0; y < fill.height; ++y) {
        const int uy = y + dy;
        if (uy < 0 || uy >= under.height) continue;
        for (int x = 0; x < fill.width; ++x) {
            const int ux = x + dx;
            if (ux < 0 || ux >= under.width) continue;
            const uint8_t* f = &fill.rgba[(static_cast<size_t>(y) * fill.width + x) * kBytesPerPixel];
            uint8_t* u = &under.rgba[(static_cast<size_t>(uy) * under.width + ux) * kBytesPerPixel];
            const float fa = f[3] / 255.0f, ua = u[3] / 255.0f;
            const float a = fa + ua * (1.0f - fa);
            // Both pixels are fully transparent; going on would divide by zero.
            if (a <= 0.0f) continue;
            for (int c = 0; c < 3; ++c) {
                // Colours are weighted by their alpha, then divided by the combined alpha to be
                // straight again. White at alpha 128 over opaque black gives a = 1 and a value of
                // 128.
                const float value = (f[c] * fa + u[c] * ua * (1.0f - fa)) / a;
                u[c] = static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
            }
            u[3] = static_cast<uint8_t>(std::clamp(a * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
}

// Matches ASCII bytes only, so the bytewise reversal of a run cannot break up a multi-byte
// character.
bool IsLatinOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool JoinsRun(char c) { return c == '.' || c == ',' || c == ':' || c == '/' || c == '-' || c == '%' || c == ' '; }

// Right-to-left text is laid out as one right-to-left run, which would also reverse numbers and Latin words inside it
// ("1.0" would read "0.1"). Reversing each such run beforehand makes the layout put it back in reading order.
std::string KeepLeftToRightRuns(std::string_view text) {
    std::string out(text);
    size_t i = 0;
    while (i < out.size()) {
        if (!IsLatinOrDigit(out[i])) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < out.size()) {
            if (IsLatinOrDigit(out[end])) {
                ++end;
            } else if (JoinsRun(out[end]) && end + 1 < out.size() && IsLatinOrDigit(out[end + 1])) {
                // A joiner counts only with a letter or digit right after it, and both are taken
                // at once. "1.0" is one run, while in "1, 2" the comma is followed by a space, so
                // "1" and "2" are separate runs and the comma keeps its place.
                end += 2;
            } else {
                break;
            }
        }
        std::reverse(out.begin() + long(i), out.begin() + long(end));
        i = end;
    }
    return out;
}

// One transparent column keeps the line's height in a layout. The height is at least 1 because
// Texture throws on a size that is not positive.
std::shared_ptr<Texture> Blank(const Font& font) {
    const int height = std::max(font.LineHeight(), 1);
    return Texture::FromPixels(1, height, std::vector<uint8_t>(static_cast<size_t>(height) * kBytesPerPixel, 0));
}

}  // namespace

std::shared_ptr<Texture> RenderText(const Font& font, std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return Blank(font);
    auto* ttf = static_cast<TTF_Font*>(font.NativeHandle());
    const Script script = DetectScript(utf8);
    TTF_SetFontDirection(ttf, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(ttf, script.tag);
    TTF_SetFontWrappedAlign(ttf, WrappedAlign(style.align));
    const std::string text = script.rightToLeft ? KeepLeftToRightRuns(utf8) : std::string(utf8);
    // A negative width counts as 0, which means no wrapping.
    const int wrapWidth = std::max(style.wrapWidth, 0);

    // The fill is rendered without an outline, whatever the font was left with.
    TTF_SetFontOutline(ttf, 0);
    Image image = Render(ttf, text, style.fill, wrapWidth);
    if (image.rgba.empty()) {
        platform::Warning("cannot render text \"{}\": {}", text, TTF_GetError());
        return Blank(font);
    }
    // Needs both a width and a visible colour; the default style has neither, so the second
    // rendering is skipped.
    if (style.outlinePixels > 0 && style.outline.a > 0) {
        TTF_SetFontOutline(ttf, style.outlinePixels);
        Image outlined = Render(ttf, text, style.outline, wrapWidth);
        TTF_SetFontOutline(ttf, 0);
        // If the outline cannot be rendered, the plain fill is still used.
        if (!outlined.rgba.empty()) {
            // The outlined rendering is the base and the fill goes on top, so the result takes the
            // outline's size and the glyph insides show the fill colour.
            Over(image, outlined);
            image = std::move(outlined);
        }
    }
    return Texture::FromPixels(image.width, image.height, std::move(image.rgba));
}

}  // namespace engine::gfx
