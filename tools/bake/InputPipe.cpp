/*
 * Starts a child program with one end of a socket pair as its standard input, feeds it bytes, then
 * waits for it and turns a bad ending into an exception. Write can be called many times; Finish
 * ends the stream and judges the exit status. pid_ ties the steps together: it holds the running
 * child's id and goes back to -1 once Wait has reaped it, which makes a second Finish or the later
 * destructor do nothing.
 */
#include "InputPipe.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bake {
namespace {

constexpr std::size_t kMaxReported = 4000;

}  // namespace

InputPipe::InputPipe(const std::vector<std::string>& args, std::filesystem::path log)
    : program_(args.empty() ? "" : args[0]), log_(std::move(log)) {
    if (args.empty()) throw std::runtime_error("no program to run");
    // A socket pair rather than a pipe: writes can then ask not to raise SIGPIPE when the program dies early.
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        throw std::runtime_error(fmt::format("socketpair: {}", std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard input loses close-on-exec, while the two original descriptors keep it
    // and vanish at exec. A child still holding the parent's end would never see the end of its
    // input.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        pid_ = -1;
        throw std::runtime_error(fmt::format("cannot run {}: {}", program_, std::strerror(rc)));
    }
    input_ = fds[0];
}

InputPipe::~InputPipe() {
    if (pid_ < 0) return;
    CloseInput();
    ::kill(pid_, SIGTERM);
    Wait();
}

void InputPipe::Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t sent = ::send(input_, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) {
            CloseInput();
            Finish();  // throws with the program's own words
            // Reached, for example, when the program exited with status 0 before taking all its
            // input.
            throw std::runtime_error(fmt::format("{} stopped reading its input", program_));
        }
        bytes += sent;
        size -= std::size_t(sent);
    }
}

void InputPipe::CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
}

int InputPipe::Wait() {
    int status = 0;
    // pid_ must be a live child here, since waitpid with -1 would reap any child of this process.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

void InputPipe::Finish() {
    if (pid_ < 0) return;
    // The program sees the end of its input only after this close; waiting first could block both
    // sides forever.
    CloseInput();
    const int status = Wait();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::ifstream in(log_);
    std::ostringstream text;
    text << in.rdbuf();
    std::string output = text.str();
    if (output.size() > kMaxReported) output = "..." + output.substr(output.size() - kMaxReported);
    const std::string why = WIFEXITED(status) ? fmt::format("exit code {}", WEXITSTATUS(status))
                                              : fmt::format("signal {}", WTERMSIG(status));
    throw std::runtime_error(fmt::format("{} failed ({})\n{}", program_, why, output));
}

}  // namespace bake
