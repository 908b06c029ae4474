#pragma once
// A font file that content names ("fonts/Fredoka-SemiBold"); faces are opened per pixel size on first use.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/gfx/Font.h"

namespace engine {

class Content;

/// Each open face costs a few hundred KiB (its glyphs and shaping tables): faces that a scene change leaves unused
/// are closed, and open again when a text is next drawn at that size.
class FontAsset {
public:
    explicit FontAsset(std::filesystem::path file);
    ~FontAsset();
    FontAsset(const FontAsset&) = delete;
    FontAsset& operator=(const FontAsset&) = delete;

    /// Null (and logs once per size) when the file does not open.
    std::shared_ptr<gfx::Font> At(int pixelSize) const;
    const std::filesystem::path& File() const { return file_; }
    /// How many faces it holds open.
    size_t OpenFaces() const;

    /// Closes, in every font, the faces not asked for since the call before (the scene change before): a face
    /// outlives the last scene that drew it by one change. Texts already drawn keep their pictures. Main thread,
    /// between frames. Returns how many were closed.
    static size_t ReleaseIdleFaces();
    /// The faces open in all fonts.
    static size_t AllOpenFaces();

private:
    struct Face {
        std::shared_ptr<gfx::Font> font;  // null when the file did not open at this size: it is not tried again
        uint64_t lastUse = 0;             // the round of ReleaseIdleFaces it was last asked for in
    };
    std::filesystem::path file_;
    mutable std::map<int, Face> faces_;
};

/// Teaches content to find fonts: "fonts/<name>" (or "<name>") is "<assets>/fonts/<name>.ttf".
void AddFontKind(Content& content, const std::string& assetsFolder);

}  // namespace engine
