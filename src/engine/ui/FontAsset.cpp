#include "engine/ui/FontAsset.h"

#include "engine/data/Content.h"
#include "platform/Log.h"

namespace engine {
namespace {
constexpr std::string_view kFolderPrefix = "fonts/";
}  // namespace

std::shared_ptr<gfx::Font> FontAsset::At(int pixelSize) const {
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return it->second;
    std::string error;
    auto font = gfx::Font::Load(file_, pixelSize, &error);
    if (!font) platform::Warning("font {}: {}", file_.filename().string(), error);
    faces_[pixelSize] = font;
    return font;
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
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            if (error) *error = "no font named \"" + std::string(name) + "\"";
            return std::shared_ptr<FontAsset>();
        }
        return std::make_shared<FontAsset>(file);
    });
}

}  // namespace engine
