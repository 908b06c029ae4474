/*
 * Saves a picture into an album and tells any failure in the result's `error`. A picture in a file
 * is first read whole and then takes the same path as bytes in memory, so one set of name checks
 * covers both. After the checks the album folder is made, cleared of leftovers and given the new
 * file under the first free name.
 */
#include "platform/Gallery.h"

#include "platform/AppConfig.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace platform {
namespace {

// Keeps a name to one path component, so joining it adds exactly one level; the leading dot test
// also refuses "..". Bytes are taken as unsigned so that UTF-8 ones do not count as control
// characters.
bool PlainName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.size() > 255) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

GallerySaveResult Failed(std::string why) {
    GallerySaveResult result;
    result.error = std::move(why);
    return result;
}

// For "soup.jpg" attempt 1 gives "soup.jpg" and attempt 2 "soup-2.jpg".
std::string Candidate(std::string_view fileName, int attempt) {
    if (attempt == 1) return std::string(fileName);
    const std::filesystem::path name{std::string(fileName)};
    return name.stem().string() + "-" + std::to_string(attempt) + name.extension().string();
}

}  // namespace

std::filesystem::path Gallery::Folder() {
    const auto& configured = CurrentConfig().galleryDir;
    return configured ? *configured : DefaultGalleryFolder();
}

GallerySaveResult Gallery::SaveImage(const std::filesystem::path& image, std::string_view album,
                                     std::string_view fileName) {
    std::string why;
    const auto bytes = ReadFile(image, &why);
    if (!bytes) return Failed("the picture cannot be read: " + why);
    return SaveBytes(*bytes, album, fileName);
}

GallerySaveResult Gallery::SaveBytes(std::string_view bytes, std::string_view album, std::string_view fileName) {
    if (!PlainName(album)) return Failed("the album name is not a plain name");
    if (!PlainName(fileName)) return Failed("the picture's name is not a plain name");
    const std::filesystem::path folder = Folder() / std::string(album);
    std::string why;
    // Comes before the cleanup, which opens the folder but does not make it.
    if (!MakeFolders(folder, &why)) return Failed("cannot write into the album: " + why);
    // What an earlier save that was cut off left aside is cleared first.
    RemoveLeftovers(folder, 0);
    auto path = WriteNewFile(
        folder, bytes, [&](int attempt) { return Candidate(fileName, attempt); }, kMaxNameTries, &why);
    if (!path) return Failed("cannot write into the album: " + why);
    GallerySaveResult result;
    result.success = true;
    result.path = *path;
    return result;
}

}  // namespace platform
