#include "platform/Gallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/AppConfig.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace platform {
namespace {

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

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

std::filesystem::path Candidate(const std::filesystem::path& folder, std::string_view fileName, int attempt) {
    if (attempt == 1) return folder / std::string(fileName);
    const std::filesystem::path name{std::string(fileName)};
    return folder / (name.stem().string() + "-" + std::to_string(attempt) + name.extension().string());
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path Gallery::Folder() {
    const auto& configured = CurrentConfig().galleryDir;
    return configured ? *configured : DefaultGalleryFolder();
}

GallerySaveResult Gallery::SaveImage(const std::filesystem::path& image, std::string_view album,
                                     std::string_view fileName) {
    if (!PlainName(album)) return Failed("the album name is not a plain name");
    if (!PlainName(fileName)) return Failed("the picture's name is not a plain name");
    std::string why;
    const auto bytes = ReadFile(image, &why);
    if (!bytes) return Failed("the picture cannot be read: " + why);
    const std::filesystem::path folder = Folder() / std::string(album);
    if (!EnsureWritableFolder(folder, &why)) return Failed(why);

    const std::filesystem::path part =
        folder / ("." + std::string(fileName) + "." + std::to_string(::getpid()) + ".part");
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Failed("cannot write into the album: " + std::string(std::strerror(errno)));
    const bool written = WriteAll(fd, *bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(part.c_str());
        return Failed("cannot write into the album: " + std::string(std::strerror(errno)));
    }
    // A hard link never replaces what is there: a picture saved in the same second keeps its own file.
    GallerySaveResult result;
    for (int attempt = 1; attempt <= kMaxNameTries; ++attempt) {
        const auto target = Candidate(folder, fileName, attempt);
        if (::link(part.c_str(), target.c_str()) == 0) {
            result.success = true;
            result.path = target;
            break;
        }
        if (errno != EEXIST) {
            result.error = "cannot name the picture: " + std::string(std::strerror(errno));
            break;
        }
    }
    if (!result.success && result.error.empty()) result.error = "no free name for the picture";
    ::unlink(part.c_str());
    SyncFolder(folder);
    return result;
}

}  // namespace platform
