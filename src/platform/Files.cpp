#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kAsideNameAttempts = 100;
constexpr int kBrokenAttempts = 10000;
constexpr mode_t kNewFileMode = 0666;    // narrowed by the umask, as for any other file the user creates
constexpr mode_t kNewFolderMode = 0777;  // likewise
constexpr size_t kReadChunk = 64 * 1024;
constexpr std::string_view kAsideMark = ".tmp-";

std::string Reason(int error) { return std::strerror(error); }

/// A failure described in `why` when the caller asked for it, else logged. Always false.
bool Report(std::string* why, std::string_view action, const fs::path& path, std::string text) {
    if (why)
        *why = std::move(text);
    else
        Error("cannot {} {}: {}", action, path.string(), text);
    return false;
}

/// Closes a descriptor on scope exit unless released.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = other.Release();
        }
        return *this;
    }
    ~FileDescriptor() { Reset(); }
    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }
    /// Closes now and reports the result: a delayed write error may only show up here.
    int Close() { return ::close(Release()); }

private:
    void Reset() {
        if (fd_ >= 0) ::close(Release());
    }
    int fd_ = -1;
};

/// One folder the app's files are confined to, opened once and kept open.
struct Root {
    fs::path given;  // as the app names it, made absolute and normal
    FileDescriptor folder;
};

struct Confinement {
    std::mutex lock;
    std::vector<Root> roots;
};

// Never destroyed: a background writer may still save during exit.
Confinement& Confined() {
    static auto* confinement = new Confinement;
    return *confinement;
}

fs::path Normal(const fs::path& path) {
    if (path.empty()) return Normal(".");
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal();
}

/// `path` below `root`, or none when it is not inside it.
std::optional<fs::path> Below(const fs::path& path, const fs::path& root) {
    fs::path relative = path.lexically_relative(root);
    if (relative.empty()) return std::nullopt;
    if (relative == ".") return fs::path();
    if (*relative.begin() == "..") return std::nullopt;
    return relative;
}

/// Opens `folder` for the *at calls. Under a root it is walked from the root, one folder at a time, never through a
/// link; outside every root only when nothing is confined (or `forRead`). Missing folders are made when `make`.
FileDescriptor OpenFolder(const fs::path& folder, bool make, bool forRead, std::string& why) {
    const fs::path normal = Normal(folder);
    Confinement& c = Confined();
    int base = -1;
    bool rooted = false;
    fs::path rest;
    {
        const std::lock_guard guard(c.lock);
        Root* best = nullptr;
        std::optional<fs::path> bestRest;
        for (Root& root : c.roots) {
            auto below = Below(normal, root.given);
            // The innermost root wins, so a gallery inside the data folder is walked from the gallery.
            if (below && (!best || root.given.native().size() > best->given.native().size())) {
                best = &root;
                bestRest = below;
            }
        }
        if (best) {
            rooted = true;
            Root& root = *best;
            if (!root.folder) {
                // Resolved once: links on the way to the root are the user's own arrangement; none below it counts.
                std::error_code ec;
                fs::create_directories(root.given, ec);
                root.folder = FileDescriptor(::open(root.given.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                if (!root.folder) {
                    why = "the folder " + root.given.string() + " cannot be opened: " + Reason(errno);
                    return {};
                }
            }
            base = ::dup(root.folder.Get());
            rest = *bestRest;
        } else if (!c.roots.empty() && !forRead) {
            why = normal.string() + " is outside the app's folders";
            return {};
        }
    }
    if (!rooted) {
        // Unconfined: the folder is taken as it stands.
        if (make) {
            std::error_code ec;
            fs::create_directories(normal, ec);
        }
        FileDescriptor open(::open(normal.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!open) why = "the folder " + normal.string() + " cannot be opened: " + Reason(errno);
        return open;
    }
    FileDescriptor at(base);
    if (!at) {
        why = "the folder cannot be opened: " + Reason(errno);
        return {};
    }
    for (const fs::path& part : rest) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        int next = ::openat(at.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && make) {
            if (::mkdirat(at.Get(), name.c_str(), kNewFolderMode) != 0 && errno != EEXIST) {
                why = "cannot make the folder " + name + ": " + Reason(errno);
                return {};
            }
            next = ::openat(at.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) {
            // ELOOP for a link, ENOTDIR for a file in the way.
            why = errno == ELOOP ? name + " is a link, which the app does not follow"
                                 : "the folder " + name + " cannot be opened: " + Reason(errno);
            return {};
        }
        at = FileDescriptor(next);
    }
    return at;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;  // a write that takes nothing will never finish
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

std::string ProcessTag() {
    static const std::string tag = [] {
        std::random_device device;
        char text[16];
        std::snprintf(text, sizeof text, "%06x", unsigned(device()) & 0xffffffu);
        return std::string(text);
    }();
    return tag;
}

bool WriterGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

/// The writer's process in a name made by AsideName, or 0.
pid_t AsideWriter(std::string_view name) {
    const size_t mark = name.rfind(kAsideMark);
    if (name.empty() || name.front() != '.' || mark == std::string_view::npos) return 0;
    pid_t pid = 0;
    size_t i = mark + kAsideMark.size();
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) pid = pid * 10 + (name[i] - '0');
    return i < name.size() && name[i] == '-' ? pid : 0;
}

int RemoveLeftoversAt(int folder, int depth) {
    int removed = 0;
    const int listing = ::dup(folder);
    if (listing < 0) return 0;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return 0;
    }
    std::vector<std::string> folders;
    while (dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (IsLeftoverName(name) && WriterGone(AsideWriter(name))) {
            if (::unlinkat(folder, entry->d_name, 0) == 0) ++removed;
        } else if (depth > 0 && entry->d_type == DT_DIR) {
            folders.emplace_back(name);
        }
    }
    ::closedir(dir);
    for (const std::string& name : folders) {
        FileDescriptor sub(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (sub) removed += RemoveLeftoversAt(sub.Get(), depth - 1);
    }
    return removed;
}

}  // namespace

namespace {
/// A root as it is now: a folder that exists is resolved and opened at once, one that does not when first used.
Root MakeRoot(const fs::path& folder) {
    Root root{Normal(folder), {}};
    root.folder = FileDescriptor(::open(root.given.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return root;
}
}  // namespace

void ConfineFiles(std::vector<fs::path> roots) {
    Confinement& c = Confined();
    const std::lock_guard guard(c.lock);
    c.roots.clear();
    for (const fs::path& root : roots) c.roots.push_back(MakeRoot(root));
}

void AddFileRoot(const fs::path& root) {
    Confinement& c = Confined();
    const std::lock_guard guard(c.lock);
    const fs::path normal = Normal(root);
    for (const Root& existing : c.roots)
        if (existing.given == normal) return;
    c.roots.push_back(MakeRoot(root));
}

std::string AsideName(std::string_view target) {
    static std::atomic<unsigned> counter{0};
    return "." + std::string(target) + std::string(kAsideMark) + std::to_string(::getpid()) + "-" + ProcessTag() + "-" +
           std::to_string(counter++);
}

bool IsLeftoverName(std::string_view name) { return AsideWriter(name) != 0; }

bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* why) {
    auto report = [&](std::string text) { return Report(why, "write", path, std::move(text)); };
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..") return report("no file name");
    std::string problem;
    FileDescriptor folder = OpenFolder(path.parent_path(), true, false, problem);
    if (!folder) return report(problem);
    std::string aside;
    FileDescriptor file;
    for (int attempt = 0; attempt < kAsideNameAttempts && !file; ++attempt) {
        aside = AsideName(name);
        // Exclusive and never through a link: a link or a file another writer made in its place is not used.
        file = FileDescriptor(
            ::openat(folder.Get(), aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
        if (!file && errno != EEXIST) break;
    }
    if (!file) return report(Reason(errno));
    auto fail = [&](std::string_view step) {
        const int error = errno;
        if (file) file.Close();
        ::unlinkat(folder.Get(), aside.c_str(), 0);
        return report(std::string(step) + ": " + Reason(error));
    };
    if (!WriteAll(file.Get(), bytes)) return fail("write");
    if (::fsync(file.Get()) != 0) return fail("sync");
    if (file.Close() != 0) return fail("close");
    // The rename replaces a link in the way rather than writing through it.
    if (::renameat(folder.Get(), aside.c_str(), folder.Get(), name.c_str()) != 0) return fail("rename");
    // The new file is in place; a folder that cannot be synced only weakens durability, so warn and go on.
    if (::fsync(folder.Get()) != 0 && !why)
        Warning("could not sync the folder of {}: {}", path.string(), Reason(errno));
    return true;
}

bool AppendToFile(const fs::path& path, std::string_view bytes, std::string* why) {
    std::string problem;
    auto fail = [&](std::string text) { return Report(why, "append to", path, std::move(text)); };
    FileDescriptor folder = OpenFolder(path.parent_path(), true, false, problem);
    if (!folder) return fail(problem);
    const std::string name = path.filename().string();
    FileDescriptor file(
        ::openat(folder.Get(), name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    if (!file) return fail(errno == ELOOP ? "it is a link, which the app does not follow" : Reason(errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return fail("it is not a regular file");
    if (!WriteAll(file.Get(), bytes)) {
        const int error = errno;
        // Cut back to where it was, so a half record never reaches the file's reader.
        if (::ftruncate(file.Get(), info.st_size) != 0)
            Warning("could not cut {} back after a failed append: {}", path.string(), Reason(errno));
        return fail(Reason(error));
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path, std::string* why, std::uintmax_t maxBytes) {
    auto fail = [&](std::string text) -> std::optional<std::string> {
        Report(why, "read", path, std::move(text));
        return std::nullopt;
    };
    const std::string name = path.filename().string();
    if (name.empty()) return fail("it has no file name");
    std::string problem;
    FileDescriptor folder = OpenFolder(path.parent_path(), false, true, problem);
    if (!folder) return fail(problem.empty() ? "its folder cannot be opened" : problem);
    // Non-blocking, so that opening a pipe cannot wait for a writer; only a regular file is then read.
    const bool confined = [&] {
        Confinement& c = Confined();
        const std::lock_guard guard(c.lock);
        const fs::path normal = Normal(path);
        for (const Root& root : c.roots)
            if (Below(normal, root.given)) return true;
        return false;
    }();
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (confined ? O_NOFOLLOW : 0);
    FileDescriptor file(::openat(folder.Get(), name.c_str(), flags));
    if (!file) return fail(errno == ELOOP ? "it is a link, which the app does not follow" : Reason(errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return fail(Reason(errno));
    if (!S_ISREG(info.st_mode)) return fail("it is not a regular file");
    if (std::uintmax_t(info.st_size) > maxBytes)
        return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    std::string content;
    content.reserve(size_t(info.st_size));
    char buffer[kReadChunk];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(Reason(errno));
        }
        if (got == 0) break;
        content.append(buffer, size_t(got));
        // A file that grows while it is read is bounded all the same.
        if (content.size() > maxBytes) return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    return content;
}

bool SetAside(const fs::path& path, fs::path* asideAs) {
    std::string why;
    FileDescriptor folder = OpenFolder(path.parent_path(), false, false, why);
    if (!folder) {
        Error("cannot set aside {}: {}", path.string(), why);
        return false;
    }
    const std::string name = path.filename().string();
    for (int n = 1; n <= kBrokenAttempts; ++n) {
        const std::string aside = name + ".broken-" + std::to_string(n);
        // No-replace rename, so an earlier broken copy is never lost to a later one.
        if (::renameat2(folder.Get(), name.c_str(), folder.Get(), aside.c_str(), RENAME_NOREPLACE) == 0) {
            if (asideAs) *asideAs = path.parent_path() / aside;
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno == EINVAL) {  // a file system without no-replace renames: a link keeps what has the name
            if (::linkat(folder.Get(), name.c_str(), folder.Get(), aside.c_str(), 0) == 0) {
                ::unlinkat(folder.Get(), name.c_str(), 0);
                if (asideAs) *asideAs = path.parent_path() / aside;
                return true;
            }
            if (errno == EEXIST) continue;
        }
        Error("cannot set aside {}: {}", path.string(), Reason(errno));
        return false;
    }
    Error("cannot set aside {}: too many broken copies already", path.string());
    return false;
}

bool RenameFile(const fs::path& from, const fs::path& to, std::string* why) {
    std::string problem;
    auto fail = [&](std::string text) { return Report(why, "rename", from, std::move(text)); };
    if (Normal(from.parent_path()) != Normal(to.parent_path())) return fail("the two names are in different folders");
    FileDescriptor folder = OpenFolder(from.parent_path(), false, false, problem);
    if (!folder) return fail(problem);
    if (::renameat(folder.Get(), from.filename().c_str(), folder.Get(), to.filename().c_str()) != 0)
        return fail(Reason(errno));
    return true;
}

bool MakeFolders(const fs::path& folder, std::string* why) {
    std::string problem;
    FileDescriptor open = OpenFolder(folder, true, false, problem);
    if (!open && why) *why = problem;
    return bool(open);
}

std::optional<fs::path> WriteNewFile(const fs::path& folder, std::string_view bytes,
                                     const std::function<std::string(int)>& nameFor, int tries, std::string* why) {
    std::string problem;
    auto fail = [&](std::string text) -> std::optional<fs::path> {
        if (why) *why = std::move(text);
        return std::nullopt;
    };
    FileDescriptor at = OpenFolder(folder, true, false, problem);
    if (!at) return fail(problem);
    const std::string aside = AsideName(nameFor(1));
    FileDescriptor file(
        ::openat(at.Get(), aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    if (!file) return fail(Reason(errno));
    const bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0 && file.Close() == 0;
    const int writeError = errno;
    std::optional<fs::path> taken;
    if (!written) problem = Reason(writeError);
    // A hard link never replaces what is there: a file saved in the same second keeps its own name.
    for (int attempt = 1; written && !taken && attempt <= tries; ++attempt) {
        const std::string name = nameFor(attempt);
        if (::linkat(at.Get(), aside.c_str(), at.Get(), name.c_str(), 0) == 0)
            taken = folder / name;
        else if (errno != EEXIST) {
            problem = "cannot name the file: " + Reason(errno);
            break;
        } else if (attempt == tries) {
            problem = "no free name for the file";
        }
    }
    ::unlinkat(at.Get(), aside.c_str(), 0);
    if (taken && ::fsync(at.Get()) != 0) Warning("could not sync the folder {}: {}", folder.string(), Reason(errno));
    return taken ? taken : fail(problem);
}

int RemoveLeftovers(const fs::path& folder, int depth) {
    std::string why;
    FileDescriptor open = OpenFolder(folder, false, false, why);
    return open ? RemoveLeftoversAt(open.Get(), depth) : 0;
}

}  // namespace platform
