/*
 * Opens a font file at the pixel sizes asked for and keeps those faces until they fall idle. At
 * stamps a face with the current round, and ReleaseIdleFaces goes through the registry of live
 * fonts, drops faces with an older stamp and starts a new round. AddFontKind connects this to
 * content by turning a name into a file path.
 */
#include "engine/ui/FontAsset.h"

#include <algorithm>
#include <set>

#include "engine/data/Content.h"
#include "platform/Log.h"

namespace engine {
namespace {
constexpr std::string_view kFolderPrefix = "fonts/";

// Every live font, for closing their idle faces; fonts live and die on the main thread.
std::set<const FontAsset*>& LiveFonts() {
    // Built on first use, so it exists by the time any font's constructor registers itself.
    static std::set<const FontAsset*> fonts;
    return fonts;
}

uint64_t idleRound = 0;  // how many times idle faces were closed

}  // namespace

FontAsset::FontAsset(std::filesystem::path file) : file_(std::move(file)) { LiveFonts().insert(this); }

FontAsset::~FontAsset() { LiveFonts().erase(this); }

std::shared_ptr<gfx::Font> FontAsset::At(int pixelSize) const {
    const uint64_t now = idleRound;
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) {
        it->second.lastUse = now;
        return it->second.font;
    }
    std::string error;
    auto font = gfx::Font::Load(file_, pixelSize, &error);
    if (!font) platform::Warning("font {}: {}", file_.filename().string(), error);
    // A failed load is stored too, as a null font; the lookup above then returns null without
    // trying the file or logging again.
    faces_[pixelSize] = {font, now};
    return font;
}

size_t FontAsset::OpenFaces() const {
    return size_t(std::count_if(faces_.begin(), faces_.end(), [](const auto& f) { return f.second.font != nullptr; }));
}

size_t FontAsset::ReleaseIdleFaces() {
    size_t closed = 0;
    // A face last used in round 3 survives the call made in round 3, since 3 < 3 is false, and is
    // closed by the next one in round 4 unless used again. Null entries stay, to remember the
    // sizes that failed.
    for (const FontAsset* asset : LiveFonts())
        closed +=
            std::erase_if(asset->faces_, [](const auto& f) { return f.second.font && f.second.lastUse < idleRound; });
    // Must follow the sweep: raised earlier, it would close faces used in the round just ending.
    ++idleRound;
    return closed;
}

size_t FontAsset::AllOpenFaces() {
    size_t open = 0;
    for (const FontAsset* asset : LiveFonts()) open += asset->OpenFaces();
    return open;
}

void AddFontKind(Content& content, const std::string& assetsFolder) {
    const std::filesystem::path fonts = std::filesystem::path(assetsFolder) / "fonts";
    content.AddAssetKind<FontAsset>([fonts](std::string_view name, std::string* error) {
        std::string_view bare = name;
        if (bare.starts_with(kFolderPrefix)) bare.remove_prefix(kFolderPrefix.size());
        // Names stay inside the fonts folder.
        const std::filesystem::path relative(bare);
        if (bare.empty() || relative.is_absolute() || bare.find("..") != std::string_view::npos) {
            if (error) *error = "bad font name \"" + std::string(name) + "\"";
            return std::shared_ptr<FontAsset>();
        }
        const auto file = fonts / (std::string(bare) + ".ttf");
        // With an error code, exists returns false on a failed check instead of throwing, so that
        // case also ends as "no font named".
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            if (error) *error = "no font named \"" + std::string(name) + "\"";
            return std::shared_ptr<FontAsset>();
        }
        return std::make_shared<FontAsset>(file);
    });
}

}  // namespace engine
