#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::gfx {

/// One TTF face at one pixel size.
class Font {
public:
    static std::shared_ptr<Font> Load(const std::filesystem::path& ttf, int pixelSize, std::string* error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int LineHeight() const;
    int PixelSize() const { return pixelSize_; }
    /// True when the face draws every code point of the UTF-8 text (line breaks and other controls need none).
    bool HasGlyphs(std::string_view utf8) const;
    void* NativeHandle() const;  // the TTF_Font*, for the text renderer

private:
    struct Native;
    Font(std::unique_ptr<Native> native, int pixelSize);
    std::unique_ptr<Native> native_;
    int pixelSize_;
};

}  // namespace engine::gfx
