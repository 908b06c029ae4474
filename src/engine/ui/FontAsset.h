#pragma once
// A font file that content names ("fonts/Fredoka-SemiBold"); faces are opened per pixel size on first use.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/gfx/Font.h"

namespace engine {

class Content;

class FontAsset {
public:
    explicit FontAsset(std::filesystem::path file) : file_(std::move(file)) {}
    /// Null (and logs once per size) when the file does not open.
    std::shared_ptr<gfx::Font> At(int pixelSize) const;
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    mutable std::map<int, std::shared_ptr<gfx::Font>> faces_;
};

/// Teaches content to find fonts: "fonts/<name>" (or "<name>") is "<assets>/fonts/<name>.ttf".
void AddFontKind(Content& content, const std::string& assetsFolder);

}  // namespace engine
