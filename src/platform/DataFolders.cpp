/*
 * Works out the app's data and pictures folders by the XDG conventions and tests whether a folder
 * can be written. The two default functions only work out paths and create nothing;
 * EnsureWritableFolder creates the folder and tries it with a short-lived file. Both defaults fall
 * back on the home folder when the environment or user-dirs.dirs gives no usable path.
 */
#include "platform/DataFolders.h"

#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kAppFolderName = "gilvo-cooking";
constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";
constexpr std::string_view kHomePrefix = "$HOME";

// An empty HOME counts as unset, then the user database is asked, and the current folder is the
// last resort. The database entry sits in storage that later calls may overwrite, so it is copied
// into a path at once.
std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

// The XDG variables only count when set to an absolute path.
std::optional<std::filesystem::path> XdgVariable(const char* name) {
    const char* value = std::getenv(name);
    // Also turns away an empty value, whose first character is the closing zero.
    if (!value || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

// One line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" (shell quoting, backslash escapes).
std::optional<std::filesystem::path> ParsePicturesLine(std::string_view line, const std::filesystem::path& home) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with(kPicturesKey)) return std::nullopt;
    line.remove_prefix(kPicturesKey.size());
    // The quote must follow the equals sign directly, and a longer name that merely starts with
    // the key fails here.
    if (!line.starts_with("=\"")) return std::nullopt;
    line.remove_prefix(2);
    std::string value;
    bool closed = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // An escaped quote joins the value without closing it: `"/a \"b\""` reads as /a "b".
        if (line[i] == '\\' && i + 1 < line.size()) {
            value += line[++i];
        } else if (line[i] == '"') {
            closed = true;
            break;
        } else {
            value += line[i];
        }
    }
    if (!closed) return std::nullopt;
    std::filesystem::path path;
    if (std::string_view(value).starts_with(kHomePrefix)) {
        std::string rest = value.substr(kHomePrefix.size());
        // $HOME must end at a slash or the end of the value: "$HOME/Pictures" leaves "/Pictures"
        // and passes, while "$HOMEWORK/x" leaves "WORK/x" and is refused.
        if (!rest.empty() && rest.front() != '/') return std::nullopt;
        // A rest of "/" gives the home folder with a slash at its end. Normalising keeps that
        // slash, hence the second comparison below.
        path = home.string() + rest;
    } else if (!value.empty() && value.front() == '/') {
        path = value;
    } else {
        return std::nullopt;
    }
    // The folder set to the home folder itself means "no pictures folder".
    if (path.lexically_normal() == home.lexically_normal() || path.lexically_normal() == (home / "").lexically_normal())
        return std::nullopt;
    return path;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path base = XdgVariable("XDG_DATA_HOME").value_or(Home() / ".local" / "share");
    return base / kAppFolderName;
}

std::filesystem::path DefaultGalleryFolder() {
    std::filesystem::path home = Home();
    std::filesystem::path config = XdgVariable("XDG_CONFIG_HOME").value_or(home / ".config");
    std::error_code ec;
    std::filesystem::path dirsFile = config / "user-dirs.dirs";
    // With the error code a missing or unreachable file answers false instead of throwing.
    if (std::filesystem::is_regular_file(dirsFile, ec)) {
        if (auto text = ReadFile(dirsFile)) {
            std::string_view rest = *text;
            while (!rest.empty()) {
                size_t end = rest.find('\n');
                // On a last line without a line break end is npos, and substr then takes all that
                // is left.
                std::string_view line = rest.substr(0, end);
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
                // The first usable line wins; one that is refused does not end the search.
                if (auto pictures = ParsePicturesLine(line, home)) return *pictures;
            }
        }
    }
    return home / "Pictures";
}

bool EnsureWritableFolder(const std::filesystem::path& folder, std::string* why) {
    auto fail = [&](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code decides, because create_directories also returns false for a folder that is
    // already there.
    if (ec) return fail("cannot create the folder " + folder.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(folder, ec)) return fail(folder.string() + " is not a folder");
    // A fresh name, never through a link: a probe cannot be made to write anywhere else.
    std::filesystem::path probe = folder / AsideName("write-probe");
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail("the folder " + folder.string() + " is not writable: " + std::strerror(errno));
    // A full disk may still let the file be created, so a byte has to go in as well.
    bool wrote = ::write(fd, "x", 1) == 1;
    // Kept before close and unlink, which may change errno. The probe is removed whether or not
    // the write worked.
    int error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote) return fail("the folder " + folder.string() + " is not writable: " + std::strerror(error));
    return true;
}

}  // namespace platform
