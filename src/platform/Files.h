#pragma once
// The one way the app reads and writes its own files. Nothing here throws; failures are logged (or described in
// `why`) and answered with false or none.
//
// Writes are crash-safe and never leave the app's folders: a file is written aside under a name no other writer
// shares, synced with its folder, then renamed over the old one, so a crash, a full disk or a second copy of the app
// leaves either the old file or the new one, never a cut one. Reads take only regular files of bounded size, so a
// pipe or a device in place of a file cannot hang or flood the app.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The largest file a read takes unless the caller says otherwise.
inline constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t(64) << 20;

/// Confines the app's files to `roots` (the data, storage and gallery folders). Each root is resolved once, when
/// first used, and kept open; every later path under a root is walked from it one folder at a time, never through a
/// link, and writes outside every root are refused. With no roots (tools and most tests) paths are unconfined, though
/// the files written and read are still never followed through a link.
void ConfineFiles(std::vector<std::filesystem::path> roots);
/// Adds one root to those set by ConfineFiles.
void AddFileRoot(const std::filesystem::path& root);

/// Writes `bytes` to a fresh file beside `path`, syncs it, renames it over `path` and syncs the folder. Missing
/// folders under a root are made. Returns false on any failure, described in `why` when given, else logged; the
/// old file is then untouched and nothing is left behind.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* why = nullptr);

/// Appends `bytes` to `path` (made when missing), never through a link; a failed append is cut back so the file
/// keeps only whole records. Returns false on failure, described in `why` when given, else logged.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes, std::string* why = nullptr);

/// The whole content of a regular file of at most `maxBytes`, or none when it cannot be read, is not a regular
/// file, or is larger. With `why`, a failure is described there instead of logged.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* why = nullptr,
                                    std::uintmax_t maxBytes = kMaxReadBytes);

/// Renames an unreadable file to `<name>.broken-<n>` (the first free n from 1), so it is kept rather than overwritten.
/// `asideAs`, when given, receives the new path.
bool SetAside(const std::filesystem::path& path, std::filesystem::path* asideAs = nullptr);

/// Renames `from` to `to` in the same folder, replacing `to`; neither is followed through a link.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* why = nullptr);

/// Makes `folder` and its missing parents (under a root, never through a link). False, with `why`, on failure.
bool MakeFolders(const std::filesystem::path& folder, std::string* why = nullptr);

/// Writes `bytes` as a new file in `folder` (made when missing) under the first free name of `nameFor(1)`,
/// `nameFor(2)` ... up to `tries`, never replacing a file: it is complete and synced before it takes its name.
/// The path taken, or none with the reason in `why`.
std::optional<std::filesystem::path> WriteNewFile(const std::filesystem::path& folder, std::string_view bytes,
                                                  const std::function<std::string(int attempt)>& nameFor, int tries,
                                                  std::string* why);

/// Removes the files that writers which no longer run left aside in `folder` and, to `depth` levels, its
/// sub-folders (links are not followed). Returns how many were removed.
int RemoveLeftovers(const std::filesystem::path& folder, int depth = 4);

/// Whether `name` is the name of a file written aside (and so not one of the app's own files).
bool IsLeftoverName(std::string_view name);

/// A name for a file written aside next to `target` that no other writer uses: its process, a counter and a
/// random part. Such files are removed by RemoveLeftovers once their writer is gone.
std::string AsideName(std::string_view target);

}  // namespace platform
