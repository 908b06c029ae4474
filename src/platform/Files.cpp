#include "platform/Files.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr int kTempNameAttempts = 100;
constexpr int kAsideAttempts = 10000;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any other file the user creates
constexpr size_t kReadChunk = 64 * 1024;

std::string Reason(int error) { return std::strerror(error); }

/// Closes a descriptor on scope exit unless released.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    /// Closes now and reports the result: a delayed write error may only show up here.
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// A name no other writer of the same target uses: the process id and a per-process counter.
std::filesystem::path TempSibling(const std::filesystem::path& path, int attempt) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + "-" + std::to_string(attempt);
    return path.parent_path() / name;
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename has happened; a folder that cannot be synced only weakens durability, so warn and go on.
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0)
        Warning("could not sync folder {}: {}", folder.string(), Reason(errno));
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    if (path.filename().empty()) {
        Error("cannot write {}: no file name", path.string());
        return false;
    }
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempNameAttempts && fd < 0; ++attempt) {
        temp = TempSibling(path, attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Error("cannot write {}: {}", path.string(), Reason(errno));
        return false;
    }
    FileDescriptor file(fd);
    auto fail = [&](std::string_view step) {
        int error = errno;
        if (file.Get() >= 0) file.Close();
        ::unlink(temp.c_str());
        Error("cannot write {} ({}): {}", path.string(), step, Reason(error));
        return false;
    };
    if (!WriteAll(file.Get(), bytes)) return fail("write");
    if (::fsync(file.Get()) != 0) return fail("sync");
    if (file.Close() != 0) return fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* why) {
    auto fail = [&](int err) -> std::optional<std::string> {
        if (why)
            *why = Reason(err);
        else
            Error("cannot read {}: {}", path.string(), Reason(err));
        return std::nullopt;
    };
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return fail(errno);
    std::string content;
    char buffer[kReadChunk];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        if (got == 0) break;
        content.append(buffer, size_t(got));
    }
    return content;
}

bool SetAside(const std::filesystem::path& path, std::filesystem::path* asideAs) {
    for (int n = 1; n <= kAsideAttempts; ++n) {
        std::filesystem::path aside = path;
        aside += ".broken-" + std::to_string(n);
        // No-replace rename, so an earlier broken copy is never lost to a later one.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            if (asideAs) *asideAs = aside;
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno == EINVAL) {  // a file system without no-replace renames: check, then rename
            std::error_code ec;
            if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
            if (::rename(path.c_str(), aside.c_str()) == 0) {
                if (asideAs) *asideAs = aside;
                return true;
            }
        }
        Error("cannot set aside {}: {}", path.string(), Reason(errno));
        return false;
    }
    Error("cannot set aside {}: too many broken copies already", path.string());
    return false;
}

}  // namespace platform
