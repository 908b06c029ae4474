#pragma once
// The device's picture gallery: albums are sub-folders of the configured gallery folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// What a save answered: the saved file's path, or why it failed.
struct GallerySaveResult {
    bool success = false;
    std::filesystem::path path;
    std::string error;
};

/// Saves finished images into named albums. Safe from any thread once the configuration is set.
class Gallery {
public:
    /// `galleryDir` of the configuration, else the user's pictures folder.
    static std::filesystem::path Folder();

    /// Copies the image file into the album as `fileName`. Album and file names are single plain names (no folders,
    /// no leading dot, no control characters). An existing picture is never replaced: a taken name gets "-2", "-3"
    /// ... before its extension. The copy is written aside, synced and linked into place, so the album never holds
    /// a cut file.
    static GallerySaveResult SaveImage(const std::filesystem::path& image, std::string_view album,
                                       std::string_view fileName);
    /// As SaveImage, for a picture already encoded in memory.
    static GallerySaveResult SaveBytes(std::string_view bytes, std::string_view album, std::string_view fileName);

    static constexpr int kMaxNameTries = 1000;
};

}  // namespace platform
