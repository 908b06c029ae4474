#pragma once
// Whole-file reads and crash-safe writes. Nothing here throws; failures are logged and answered with false or none.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Writes `bytes` to a sibling temporary file, syncs it, renames it over `path` and syncs the folder, so a crash
/// leaves either the old file or the new one, never a cut one. Returns false (and logs) on failure; the old file is
/// then untouched and no temporary file is left behind.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

/// The whole content of a regular file, or none (logged) when it cannot be read.
/// With `why`, a failure is described there instead of logged.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* why = nullptr);

/// Renames an unreadable file to `<name>.broken-<n>` (the first free n from 1), so it is kept rather than overwritten.
/// `asideAs`, when given, receives the new path.
bool SetAside(const std::filesystem::path& path, std::filesystem::path* asideAs = nullptr);

}  // namespace platform
