#pragma once
// The app's small file cache: text and byte files under the data folder, with fallbacks to copies shipped with the app.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace utilities {

/// Reads and writes files by names relative to its roots ("MoreApps/list.json"). Names come from downloaded text,
/// so every name is resolved only inside the roots: one that would leave them (`..`, an outside absolute path, a
/// symbolic link, a NUL) is refused with a log line. Nothing here throws. Main thread only.
class StorageManager {
public:
    /// Sets the roots: `<dataFolder>/Storage/` (the writable cache), `<assetsFolder>/streaming/Storage/` (packaged
    /// copies) and `<assetsFolder>/resources/Storage/` (packaged text resources, looked up without extension).
    static void Configure(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder);

    /// The roots, each ending in "/"; empty before Configure.
    static const std::string& ExternalLocation();
    static const std::string& InternalLocation();
    static const std::string& ResourcesLocation();

    /// Creates the folder part of `path` (before its last "/") with its parents. `path` is a name under the
    /// writable root or an absolute path inside it.
    static bool TouchPath(std::string_view path);
    /// True when a file exists at `path` (an absolute path inside a root), or under the packaged or writable root.
    static bool IsFileExist(std::string_view path);
    /// Writes text (UTF-8, no byte-order mark) or bytes under the writable root, creating folders as needed. The file
    /// is written aside and renamed, so an interrupted write never leaves a cut file.
    static bool Write(std::string_view file, std::string_view data);
    static bool Write(std::string_view file, std::span<const std::uint8_t> data);
    /// The cached text of `file`, else the packaged text resource of that name without extension, else
    /// `defaultData`. Never fails: a read error is logged and answered with `defaultData`.
    static std::string ReadNow(std::string_view file, std::string_view defaultData);
    /// The absolute path of the cached copy of `file`, else of the packaged one; none, logged, when neither exists.
    static std::optional<std::string> GetFullPath(std::string_view file);
    /// Deletes every file lying directly in the writable root; sub-folders and their files stay.
    static bool EraseEverything();
    /// Deletes the file `filePath` (an absolute path inside the writable root, or a name under it). False, without
    /// a log line, when there is no such file.
    static bool Delete(std::string_view filePath);
    /// Deletes the folder `folderPath` with everything in it, as Delete does for files. The root itself is refused.
    static bool DeleteDirectory(std::string_view folderPath);
};

}  // namespace utilities
