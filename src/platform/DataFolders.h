#pragma once
// Where the app keeps its data and saves its pictures, after the XDG base and user directory conventions.

#include <filesystem>
#include <string>

namespace platform {

/// `$XDG_DATA_HOME/gilvo-cooking`, else `~/.local/share/gilvo-cooking`.
std::filesystem::path DefaultDataFolder();

/// The user's pictures folder: XDG_PICTURES_DIR from `user-dirs.dirs` in the XDG config folder, else `~/Pictures`.
std::filesystem::path DefaultGalleryFolder();

/// Creates `folder` with its parents and proves it writable by creating and removing a probe file. On failure
/// `why` (when given) receives one sentence fit to show the user.
bool EnsureWritableFolder(const std::filesystem::path& folder, std::string* why);

}  // namespace platform
