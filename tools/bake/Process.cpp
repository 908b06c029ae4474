/*
 * Spawns a program with both its outputs joined into one pipe, reads that pipe until it closes,
 * then reaps the child and either returns the text or throws with it. The small owner classes
 * release the descriptors and spawn actions on the throwing paths too. The order matters: the
 * parent closes its write end, drains the pipe, and only then waits.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace bake {
namespace {

/// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    // Two copies would close the same number twice, and by then it could belong to another open
    // file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int get() const { return fd_; }

private:
    int fd_;
};

/// Owns posix_spawn file actions.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// For the error text only: arguments are joined with spaces and not quoted, while the spawn gets
// them one by one.
std::string CommandLine(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& arg : args) {
        if (!line.empty()) line += ' ';
        line += arg;
    }
    return line;
}

constexpr size_t kMaxReported = 4000;  // keep error messages readable when a tool prints a lot

}  // namespace

std::string Process::Run(const std::vector<std::string>& args) {
    if (args.empty()) throw std::runtime_error("no program to run");
    int fds[2];
    // Close-on-exec so that programs started at the same time by other threads do not inherit our pipe.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(fmt::format("pipe: {}", std::strerror(errno)));
    Fd readEnd(fds[0]);
    Fd writeEnd(fds[1]);

    FileActions actions;
    // A tool that tries to read input gets end of file at once instead of waiting on our own
    // standard input.
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDERR_FILENO);

    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), environ);
    // read reports the end only when no write end is open, so keeping ours would make the loop
    // below hang.
    writeEnd.Close();
    if (rc != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", args[0], std::strerror(rc)));

    std::string output;
    char buffer[4096];
    for (;;) {
        // Draining comes before waitpid because a child that fills the pipe blocks until someone
        // reads, and would never exit.
        ssize_t n = ::read(readEnd.get(), buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return output;

    std::string why = WIFEXITED(status) ? fmt::format("exit code {}", WEXITSTATUS(status))
                                        : fmt::format("signal {}", WTERMSIG(status));
    // The tail is kept: 10000 bytes of output become "..." and the last 4000.
    if (output.size() > kMaxReported) output = "..." + output.substr(output.size() - kMaxReported);
    throw std::runtime_error(fmt::format("{} failed ({}): {}\n{}", args[0], why, CommandLine(args), output));
}

}  // namespace bake
