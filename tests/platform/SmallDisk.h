#pragma once
// A tiny file system of its own for a test, so a write can run out of room for real.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

/// Mounts a tmpfs of `bytes` on `folder` in a mount namespace of this test's process alone (made with a user
/// namespace where the test does not run as root). `Ready()` is false, with `Why()`, where the machine allows
/// neither; the mount goes when the process ends.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, size_t bytes) {
        std::filesystem::create_directories(folder);
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                why_ = "no mount namespace can be made here";
                return;
            }
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = "a tmpfs cannot be mounted here";
            return;
        }
        ready_ = true;
    }
    bool Ready() const { return ready_; }
    const std::string& Why() const { return why_; }

private:
    bool ready_ = false;
    std::string why_;
};

/// Fills the file system holding `folder` with one file until a write is refused.
inline void FillUp(const std::filesystem::path& folder) {
    std::ofstream out(folder / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (out.write(block.data(), std::streamsize(block.size()))) {
    }
}

}  // namespace testing_support
