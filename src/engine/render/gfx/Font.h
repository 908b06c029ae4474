#pragma once

#include <filesystem>
#include <memory>
#include <string>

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
    void* NativeHandle() const;  // the TTF_Font*, for the text renderer

private:
    struct Native;
    Font(std::unique_ptr<Native> native, int pixelSize);
    std::unique_ptr<Native> native_;
    int pixelSize_;
};

}  // namespace engine::gfx
