/*
 * Registers a loader that turns a film's name into a path under the films folder, without opening
 * the file.
 */
#include "engine/video/Film.h"

#include <memory>

#include "engine/data/Content.h"

namespace engine {

void AddFilmKind(Content& content, const std::string& assetsFolder) {
    const std::filesystem::path films = std::filesystem::path(assetsFolder) / "films";
    content.AddAssetKind<Film>([films](std::string_view name, std::string* error) {
        auto file = films / (std::string(name) + Film::kFileExtension);
        std::error_code ec;
        // With an error code, a path that cannot be examined counts as missing instead of
        // throwing.
        if (!std::filesystem::is_regular_file(file, ec)) {
            if (error) *error = "no film named \"" + std::string(name) + "\"";
            return std::shared_ptr<Film>();
        }
        return std::make_shared<Film>(Film{std::string(name), file});
    });
    content.AddAssetFiles(Film::kRecipeSuffix, typeid(Film));
}

}  // namespace engine
