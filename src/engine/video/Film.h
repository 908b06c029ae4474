#pragma once
// A baked film as content names it: "<folder>/films/<name>", from the recipe "<folder>/films/<name>.film.yaml".

#include <filesystem>
#include <string>

namespace engine {

class Content;

/// Where a baked film's file is; the player opens and decodes it.
struct Film {
    static constexpr const char* kRecipeSuffix = ".film.yaml";
    static constexpr const char* kFileExtension = ".mp4";

    std::string name;
    std::filesystem::path file;
};

/// Teaches content to find baked films under "<assets>/films", and to take film recipes for films, not templates.
void AddFilmKind(Content& content, const std::string& assetsFolder);

}  // namespace engine
