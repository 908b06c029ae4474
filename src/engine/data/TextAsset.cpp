/*
 * Turns an asset name into a path under the content folder and reads that file whole as raw text,
 * without parsing it.
 */
#include "engine/data/TextAsset.h"

#include "platform/Files.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Load(const std::filesystem::path& folder, std::string_view name,
                                           std::string* error) {
    const auto file = folder / (std::string(name) + std::string(kSuffix));
    // With an error code, a failed lookup gives false instead of throwing, so it is reported as a
    // missing asset.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (error) *error = "no text asset named \"" + std::string(name) + "\"";
        return nullptr;
    }
    std::string why;
    auto text = platform::ReadFile(file, &why);
    if (!text) {
        if (error) *error = "the text asset \"" + std::string(name) + "\" cannot be read: " + why;
        return nullptr;
    }
    return std::make_shared<TextAsset>(std::string(name), std::move(*text));
}

}  // namespace engine
