// The script language: one command a line; targets with spaces are quoted; "#" starts a comment.

#include <fmt/format.h>

#include <sstream>

#include "platform/Text.h"
#include "play/Driver.h"

namespace play {
namespace {

// Splits a line into words, where a quote or "#" has its special meaning only at the start of a
// word: a#b stays one word. There are no escapes inside quotes, and "" gives an empty word. On an
// unclosed quote it sets why and returns false, with the words found so far left in out.
bool Tokenise(const std::string& line, std::vector<std::string>& out, std::string* why) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string token;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                *why = "unclosed quote";
                return false;
            }
            token = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) token += line[i++];
        }
        out.push_back(token);
    }
    return true;
}

// The number must fill the whole word, so "1.5" passes and "1.5s" fails because parsing stops at
// the s. Empty text needs its own test, since there the parser also stops at a terminating zero.
bool Seconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == 0 && !text.empty() && out >= 0;
}

}  // namespace

// Runs one line and returns whether it succeeded; a blank line or a bare comment does. The word
// count is tested before a word is indexed or parsed, so that order must stay when a command is
// added.
bool Driver::Command(const std::string& line) {
    std::vector<std::string> t;
    std::string why;
    if (!Tokenise(line, t, &why)) return Fail(why + ": " + line);
    if (t.empty()) return true;
    const std::string& c = t[0];
    const size_t n = t.size();
    auto usage = [&](const char* form) { return Fail(fmt::format("usage: {}", form)); };
    double s = 0;

    if (c == "tap") return n == 2 ? Tap(t[1]) : usage("tap T");
    if (c == "press") return n == 2 ? Press(t[1]) : usage("press T");
    if (c == "move") return n == 3 && Seconds(t[2], s) ? Move(t[1], s) : usage("move T SECONDS");
    if (c == "release") return n == 1 ? Release() : usage("release");
    if (c == "drag") return n == 4 && Seconds(t[3], s) ? Drag(t[1], t[2], s) : usage("drag T T SECONDS");
    // The comma discards whatever Back gives, so a well-formed "back" counts as a success.
    if (c == "back") return n == 1 ? (Back(), true) : usage("back");
    if (c == "pause" || c == "resume") {
        if (n != 1) return usage("pause | resume");
        World().SetPaused(c == "pause");
        Frames(1);
        return true;
    }
    if (c == "wait") return n == 2 && Seconds(t[1], s) ? (Wait(s), true) : usage("wait SECONDS");
    // What to wait for is cut from the raw line, not joined from the words, so its spacing and
    // quotes survive: "until log a  b" passes on "a  b" with both spaces.
    if (c == "until")
        return n >= 3 ? Until(t[1], line.substr(line.find(t[1]) + t[1].size() + 1))
                      : usage("until scene|object|event|log X");
    if (c == "switch") return n == 2 ? Switch(t[1]) : usage("switch NAME");
    if (c == "open") return n == 2 ? Open(t[1]) : usage("open NAME");
    if (c == "monkey") {
        if (!((n == 2 || (n == 3 && t[2] == "stay")) && Seconds(t[1], s))) return usage("monkey SECONDS [stay]");
        // The check above admits no third word but "stay", so a count of three is enough to tell
        // that it was given.
        Monkey(s, n == 3);
        return true;
    }
    if (c == "shot") return n == 2 ? Shot(t[1]) : usage("shot FILE.png");
    if (c == "memory") {
        if (n != 1) return usage("memory");
        Print("log",
              fmt::format("memory_mib={:.1f} peak_mib={:.1f}", platform::MemoryMiB(), platform::PeakMemoryMiB()));
        return true;
    }
    if (c == "cpu") {
        if (n != 1) return usage("cpu");
        // C++ leaves the order of evaluating arguments open; a statement of its own makes sure the
        // share is read before the frame count.
        const double share = CpuPercentSinceLast();
        Print("log", fmt::format("cpu_percent={:.1f} frames_drawn={}", share, FramesDrawnSinceLast()));
        return true;
    }
    if (c == "trace")
        return n == 2 ? Trace(t[1] == "off" ? std::filesystem::path() : std::filesystem::path(t[1]))
                      : usage("trace FILE | off");
    if (c == "tree") {
        if (n != 1) return usage("tree");
        std::istringstream lines(Tree());
        for (std::string l; std::getline(lines, l);) Print("log", l);
        return true;
    }
    if (c == "targets") {
        if (n != 1) return usage("targets");
        for (const Target& target : Targets())
            Print("log",
                  fmt::format("target {} {:.0f}x{:.0f}{}{}", target.path, target.width, target.height,
                              target.atEdge ? " at the edge" : "",
                              std::min(target.width, target.height) < kMinTarget && !target.atEdge ? " SMALL" : ""));
        return true;
    }
    return Fail("unknown command \"" + c + "\"");
}

// Stops at the first command that fails. Faults are looked at after each line, so a command that
// itself succeeded still ends the script if one was logged, and a fault from before the script
// shows up after its first line, even a blank one.
bool Driver::Script(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!Command(line)) return false;
        if (Faults() > 0) return Fail("a fault was logged");
    }
    return true;
}

}  // namespace play
