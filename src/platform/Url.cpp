/*
 * Checks a link against a short list of schemes, then passes it either to an installed recorder or
 * to a newly spawned opener process. The check comes first, so a recorder sees only links that
 * would have been opened. The recorder is shared by the whole process behind a mutex.
 */
#include "platform/Url.h"
#include "platform/Text.h"

#include "platform/Locale.h"
#include "platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

extern char** environ;

namespace platform {
namespace {

constexpr std::array kAllowedSchemes = {std::string_view("http"), std::string_view("https"), std::string_view("mailto"),
                                        std::string_view("market")};
constexpr const char* kOpener = "xdg-open";
// Descriptors 0 to 2, the standard streams, stay open in the child.
constexpr int kFirstInheritableFd = 3;

struct Recorder {
    std::mutex mutex;
    std::function<void(std::string_view)> function;
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

// Why a link is refused, or empty when it may be opened.
std::string Refusal(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "it holds a control character";
    // The scheme is the text before the first colon, compared in lower case: "HTTPS:" passes as
    // https, while a bare host name with a port is refused because the host is read as the scheme.
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return "it has no scheme";
    std::string scheme = AsciiLower(url.substr(0, colon));
    for (std::string_view allowed : kAllowedSchemes)
        if (scheme == allowed) return {};
    return "the scheme \"" + scheme + "\" is not allowed";
}

}  // namespace

bool OpenUrl(std::string_view url) {
    if (std::string why = Refusal(url); !why.empty()) {
        Warning("not opening \"{}\": {}", Printable(url), why);
        return false;
    }
    std::function<void(std::string_view)> recorder;
    {
        // Copied under the lock and called outside it, so a recorder may call SetUrlRecorder or
        // OpenUrl itself without a deadlock.
        std::lock_guard lock(TheRecorder().mutex);
        recorder = TheRecorder().function;
    }
    if (recorder) {
        recorder(url);
        return true;
    }
    // The argument array needs writable, null-terminated strings, which a string_view does not
    // provide; both copies stay alive until the spawn returns.
    std::string argument(url);
    std::string program(kOpener);
    char* argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener needs none of our files, sockets or pipes.
    posix_spawn_file_actions_addclosefrom_np(&actions, kFirstInheritableFd);
    pid_t pid = 0;
    // The error number is the return value, not errno. Success means only that the process was
    // started; the opener's own exit status is discarded by the thread below.
    int result = ::posix_spawnp(&pid, kOpener, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        Error("cannot open \"{}\": {} failed: {}", url, kOpener, std::strerror(result));
        return false;
    }
    // Reap it on the side, so the caller never waits and no zombie is left.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    Log("opening {}", url);
    return true;
}

void SetUrlRecorder(std::function<void(std::string_view)> recorder) {
    auto& r = TheRecorder();
    std::lock_guard lock(r.mutex);
    r.function = std::move(recorder);
}

std::string EscapeUrlComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Spelled out as ranges so the C locale has no say. Other bytes are escaped one by one, so
        // "a b" becomes "a%20b" and a two-byte UTF-8 letter becomes two escapes.
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved)
            out += c;
        else
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return out;
}

}  // namespace platform
