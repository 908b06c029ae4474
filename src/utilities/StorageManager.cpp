/*
 * Maps names onto root folders and reads, writes and deletes the files there. An operation that
 * takes a name first turns it into a path through Resolve, or through ResolveEither where absolute
 * paths are accepted too, and goes on only when that succeeds. The roots are shared static state,
 * empty until Configure fills them, and while they are empty no name resolves. Writing and
 * deleting touch the external root alone, whereas reads and lookups can fall back to the packaged
 * folders. Failures come back as false, an empty optional or the caller's default text.
 */
#include "utilities/StorageManager.h"
#include "platform/Text.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace utilities {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStorageFolder = "Storage";
constexpr std::string_view kStreamingFolder = "streaming";
constexpr std::string_view kResourcesFolder = "resources";
constexpr std::string_view kMissingSuffix = " Doesn't exist";

struct Roots {
    std::string external;
    std::string internal;
    std::string resources;
};

Roots& TheRoots() {
    static Roots roots;
    return roots;
}

// Joining the empty last element adds the closing slash: "/app" becomes "/app/Storage/", or
// "/app/streaming/Storage/" with that sub-folder. Making the folder absolute here keeps the root
// valid if the working directory changes later.
std::string RootOf(const fs::path& folder, std::string_view sub = {}) {
    fs::path root = fs::absolute(folder).lexically_normal();
    if (!sub.empty()) root /= sub;
    return (root / kStorageFolder / "").string();
}

void Refuse(std::string_view operation, std::string_view name, std::string_view why) {
    platform::Warning("StorageManager.{}: refused \"{}\": {}", operation, platform::Printable(name), why);
}

// A root without its trailing "/", so that paths built on it compare element by element.
fs::path RootPath(const std::string& root) { return fs::path(root).parent_path(); }

// Compares whole path elements, so "/a/Storage2" is not inside "/a/Storage": its relative form is
// "../Storage2". Equal paths give "." and count as within; an empty result means that no relative
// form exists.
bool IsWithin(const fs::path& root, const fs::path& path) {
    fs::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

/// `name` joined to `root`, or none (with `why`) when the result would not lie inside the root: a "..", an absolute
/// name, a NUL, or a symbolic link that leads out of it. The root itself comes back for an empty name.
std::optional<fs::path> Resolve(const std::string& root, std::string_view name, std::string& why) {
    // With an empty root the joined path would be relative to the working directory.
    if (root.empty()) {
        why = "storage is not configured";
        return std::nullopt;
    }
    // System calls end a path at the first NUL, so the file opened would differ from the name
    // checked.
    if (name.find('\0') != name.npos) {
        why = "it holds a NUL character";
        return std::nullopt;
    }
    if (name.starts_with('/')) {
        why = "it is an absolute path outside the storage folders";
        return std::nullopt;
    }
    fs::path path = RootPath(root);
    size_t start = 0;
    // An empty name still makes one pass and leaves the root unchanged. Empty and "." parts are
    // dropped, so "a//./b/" becomes "a/b" under the root.
    while (start <= name.size()) {
        size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        // Refused wherever it stands, even in "a/../b": if "a" is a link, the system would follow
        // it before climbing, and the result would not be "b".
        if (part == "..") {
            why = "it climbs out with \"..\"";
            return std::nullopt;
        }
        if (!part.empty() && part != ".") path /= part;
        start = end + 1;
    }
    std::error_code ec;
    // Links are resolved on both sides, because the storage folder may itself be reached through
    // one, and a resolved path would then never match an unresolved root. weakly_canonical accepts
    // a tail that does not exist yet, so files about to be written pass.
    fs::path realRoot = fs::weakly_canonical(RootPath(root), ec);
    if (ec) realRoot = RootPath(root);
    fs::path real = fs::weakly_canonical(path, ec);
    if (ec || !IsWithin(realRoot, real)) {
        why = "a symbolic link leads out of the storage folder";
        return std::nullopt;
    }
    // The path goes back as joined, with its links unresolved; IsRoot relies on this when it
    // compares with the root.
    return path;
}

/// An absolute `path` inside `root` as a name relative to it ("" for the root itself); none when outside.
std::optional<std::string> NameInside(const std::string& root, std::string_view path) {
    if (root.empty() || !path.starts_with('/') || path.find('\0') != path.npos) return std::nullopt;
    fs::path given(path);
    // This must come before lexically_normal, which folds ".." away and would hide it.
    for (const auto& part : given)
        if (part == "..") return std::nullopt;
    // With the root "/d/Storage/", "/d/Storage/a/b.txt" gives "a/b.txt", "/d/Storage" gives "."
    // and so an empty name, and "/d/Other" gives "../Other" and is turned down.
    fs::path relative = given.lexically_normal().lexically_relative(RootPath(root));
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative == "." ? std::string() : relative.generic_string();
}

/// Resolves a name given either relative to `root` or as an absolute path inside it; logs refusals.
std::optional<fs::path> ResolveEither(std::string_view operation, const std::string& root, std::string_view name) {
    std::string why;
    std::optional<fs::path> path;
    // An absolute name is first reduced to a relative one, so both forms go through the same link
    // check in Resolve.
    if (name.starts_with('/')) {
        if (auto inside = NameInside(root, name))
            path = Resolve(root, *inside, why);
        else
            why = root.empty() ? "storage is not configured" : "it is an absolute path outside the storage folder";
    } else {
        path = Resolve(root, name, why);
    }
    if (!path) Refuse(operation, name, why);
    return path;
}

// Plain equality is enough for paths from Resolve, since "", "." and "./" all come out as exactly
// the root path.
bool IsRoot(const fs::path& path, const std::string& root) { return path == RootPath(root); }

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Surrogates and values above U+10FFFF have no UTF-8 form and become U+FFFD. The first byte
// carries the length and the top bits, each later byte six more bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// An odd byte at the end is dropped. A surrogate without its partner is passed on unchanged, and
// AppendUtf8 replaces it.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char32_t {
        auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        // The size check makes sure that a whole second unit is there before it is read.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra
                // step of 2 then skips the low half.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, code);
    }
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        char32_t code = 0;
        for (int k = 0; k < 4; ++k) {
            // Bytes are taken most significant first, so little-endian input is read from the back
            // of each group: 41 00 00 00 gives 0x41. An incomplete last group is dropped.
            auto byte = static_cast<unsigned char>(bytes[i + size_t(bigEndian ? k : 3 - k)]);
            code = code << 8 | byte;
        }
        AppendUtf8(out, code);
    }
    return out;
}

/// Text as UTF-8: a byte-order mark picks the encoding and is dropped; without one the text is taken as UTF-8.
std::string DecodeText(std::string bytes) {
    std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    // Must be tested before the two-byte mark FF FE, which is the start of this one. The explicit
    // length keeps the NULs, at which a plain literal would end.
    if (view.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return FromUtf32(view.substr(4), false);
    if (view.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return FromUtf32(view.substr(4), true);
    if (view.starts_with("\xFF\xFE")) return FromUtf16(view.substr(2), false);
    if (view.starts_with("\xFE\xFF")) return FromUtf16(view.substr(2), true);
    return bytes;
}

/// The packaged text resource named `name` without extension, if there is one.
std::optional<std::string> ReadResource(std::string_view file) {
    const std::string& root = TheRoots().resources;
    std::string_view name = file;
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    // Only a dot in the last element starts an extension: "a/list.json" becomes "a/list", while
    // "a.b/list" stays whole.
    if (dot != name.npos && (slash == name.npos || dot > slash)) name = name.substr(0, dot);
    slash = name.rfind('/');
    std::string_view folderName = slash == name.npos ? std::string_view() : name.substr(0, slash);
    std::string_view stem = slash == name.npos ? name : name.substr(slash + 1);
    // A name such as "a/.json" has nothing left before its extension and matches no resource.
    if (stem.empty() || stem == "." || stem == "..") return std::nullopt;

    std::string why;
    auto folder = Resolve(root, folderName, why);
    if (!folder) return std::nullopt;
    std::error_code ec;
    std::vector<std::string> matches;
    // A folder that is missing or cannot be opened sets ec, so the loop does not run and no match
    // is found.
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        // The full filename is compared too: a file "list.v1" has the stem "list", so a request
        // for "list.v1.txt" finds it only this way.
        if (entry.filename() == stem || entry.stem() == stem) matches.push_back(entry.filename().string());
    }
    std::sort(matches.begin(), matches.end());  // a name shipped with two extensions resolves the same every time
    for (const std::string& match : matches) {
        std::string relative = folderName.empty() ? match : std::string(folderName) + "/" + match;
        // Each match is resolved again, because the entry itself may be a link out of the root. A
        // match that is refused, is no file or cannot be read gives way to the next.
        auto path = Resolve(root, relative, why);
        if (!path || !IsFile(*path)) continue;
        if (auto text = platform::ReadFile(*path)) return DecodeText(std::move(*text));
    }
    return std::nullopt;
}

}  // namespace

void StorageManager::Configure(const fs::path& dataFolder, const fs::path& assetsFolder) {
    TheRoots() =
        Roots{RootOf(dataFolder), RootOf(assetsFolder, kStreamingFolder), RootOf(assetsFolder, kResourcesFolder)};
}

// These are references into the shared roots, so a later Configure also changes what an earlier
// caller still holds.
const std::string& StorageManager::ExternalLocation() { return TheRoots().external; }
const std::string& StorageManager::InternalLocation() { return TheRoots().internal; }
const std::string& StorageManager::ResourcesLocation() { return TheRoots().resources; }

bool StorageManager::TouchPath(std::string_view path) {
    size_t slash = path.rfind('/');
    // The slash is kept so that "/x" yields "/", which is refused as outside, and not an empty
    // name, which would mean the root. "a/b.txt" yields "a/", and "b.txt" yields the root itself.
    std::string_view folderName = slash == path.npos ? std::string_view() : path.substr(0, slash + 1);
    auto folder = ResolveEither("TouchPath", ExternalLocation(), folderName);
    if (!folder) return false;
    std::error_code ec;
    fs::create_directories(*folder, ec);
    if (ec || !fs::is_directory(*folder, ec)) {
        platform::Error("StorageManager.TouchPath: cannot create {}: {}", folder->string(),
                        ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

bool StorageManager::IsFileExist(std::string_view path) {
    const Roots& roots = TheRoots();
    std::string why;
    if (path.starts_with('/')) {
        // The first root that contains the path decides alone. If Resolve refuses the name there,
        // the search stops and its reason goes into the log line.
        for (const std::string* root : {&roots.external, &roots.internal}) {
            auto name = NameInside(*root, path);
            if (!name) continue;
            auto resolved = Resolve(*root, *name, why);
            if (!resolved) break;
            return IsFile(*resolved);
        }
        Refuse("IsFileExist", path, why.empty() ? "it is an absolute path outside the storage folders" : why);
        return false;
    }
    for (const std::string* root : {&roots.internal, &roots.external}) {
        auto resolved = Resolve(*root, path, why);
        // A refusal under one root ends the search; the name is not tried under the next.
        if (!resolved) {
            Refuse("IsFileExist", path, why);
            return false;
        }
        if (IsFile(*resolved)) return true;
    }
    return false;
}

bool StorageManager::Write(std::string_view file, std::string_view data) {
    std::string why;
    auto path = Resolve(ExternalLocation(), file, why);
    // Resolve accepts an empty name or "." as the root, but a folder cannot be the target of a
    // file write.
    if (path && IsRoot(*path, ExternalLocation())) {
        path.reset();
        why = "it names the storage folder itself";
    }
    if (!path) {
        Refuse("Write", file, why);
        return false;
    }
    return platform::WriteFileAtomic(*path, data);
}

// Views the bytes as characters without copying them; the text overload does the checks and the
// write.
bool StorageManager::Write(std::string_view file, std::span<const std::uint8_t> data) {
    return Write(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::string StorageManager::ReadNow(std::string_view file, std::string_view defaultData) {
    std::string why;
    auto path = Resolve(ExternalLocation(), file, why);
    if (!path) {
        Refuse("ReadNow", file, why);
        return std::string(defaultData);
    }
    if (IsFile(*path)) {
        auto bytes = platform::ReadFile(*path);
        // A cached file that exists but cannot be read gives the default at once; the packaged
        // resource is tried only when there is no cached file.
        if (!bytes) {
            platform::Error("StorageManager.ReadNow: exception while reading {}", path->string());
            return std::string(defaultData);
        }
        return DecodeText(std::move(*bytes));
    }
    // The extension asked for does not matter here: "MoreApps/list.json" is also answered by a
    // packaged "MoreApps/list.txt".
    if (auto resource = ReadResource(file)) return *resource;
    return std::string(defaultData);
}

std::optional<std::string> StorageManager::GetFullPath(std::string_view file) {
    std::string why;
    for (const std::string* root : {&TheRoots().external, &TheRoots().internal}) {
        // Resolve is called directly, so an absolute path is refused here even when it lies inside
        // a root.
        auto path = Resolve(*root, file, why);
        if (!path) {
            Refuse("GetFullPath", file, why);
            return std::nullopt;
        }
        if (IsFile(*path)) return path->string();
    }
    platform::Log("{}{}{}", InternalLocation(), platform::Printable(file), kMissingSuffix);
    return std::nullopt;
}

bool StorageManager::EraseEverything() {
    const std::string& root = ExternalLocation();
    std::error_code ec;
    // An unset root or a missing folder leaves nothing to erase and counts as success.
    if (root.empty() || !fs::is_directory(root, ec)) return true;
    bool ok = true;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Each entry has its own error code: the loop condition reads ec, so a failed deletion
        // stored there would end the pass early.
        std::error_code entryError;
        if (it->is_directory(entryError)) continue;  // sub-folders, and links to folders, stay
        fs::remove(it->path(), entryError);
        if (entryError) {
            platform::Error("StorageManager.EraseEverything: cannot delete {}: {}", it->path().string(),
                            entryError.message());
            ok = false;
        }
    }
    if (ec) {
        platform::Error("StorageManager.EraseEverything: cannot list {}: {}", root, ec.message());
        ok = false;
    }
    return ok;
}

bool StorageManager::Delete(std::string_view filePath) {
    auto path = ResolveEither("Delete", ExternalLocation(), filePath);
    // fs::remove would also delete an empty folder, so anything but a file is turned away first.
    // For a link to a file, the link is removed and its target stays.
    if (!path || !IsFile(*path)) return false;
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) {
        platform::Error("StorageManager.Delete: cannot delete {}: {}", path->string(), ec.message());
        return false;
    }
    return true;
}

bool StorageManager::DeleteDirectory(std::string_view folderPath) {
    auto path = ResolveEither("DeleteDirectory", ExternalLocation(), folderPath);
    if (!path) return false;
    // An empty name resolves to the root, and without this check it would wipe the whole store.
    if (IsRoot(*path, ExternalLocation())) {
        Refuse("DeleteDirectory", folderPath, "it names the storage folder itself");
        return false;
    }
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is left alone and answered with
    // false, as is a missing folder.
    if (!fs::is_directory(fs::symlink_status(*path, ec))) return false;
    // Links found inside the folder are deleted themselves, and what they point to stays.
    fs::remove_all(*path, ec);
    if (ec) {
        platform::Error("StorageManager.DeleteDirectory: cannot delete {}: {}", path->string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace utilities
