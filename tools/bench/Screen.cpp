#include "Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/render/gfx/Png.h"

namespace bench {
namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The screen is painted this colour before a launch, so the first pixels of any other colour are the program's.
constexpr unsigned long kMarker = 0xff00ff;
// The middle of the screen is read this many pixels square, often: reading the whole of it would take longer than
// the times it measures are fine.
constexpr int kProbe = 64;
constexpr auto kPollEvery = std::chrono::microseconds(500);
// Most of the probe must have changed: a cursor or a stray pixel is not a picture.
constexpr double kChangedShare = 0.9;

struct Display {
    ::Display* display = XOpenDisplay(nullptr);
    ~Display() {
        if (display) XCloseDisplay(display);
    }
};

struct Image {
    XImage* image = nullptr;
    ~Image() {
        if (image) XDestroyImage(image);
    }
};

}  // namespace

double SecondsToFirstPicture(const std::vector<std::string>& command, double limitSeconds, std::string* error) {
    Display x;
    if (!x.display) {
        *error = "no X display to watch";
        return -1;
    }
    const Window root = DefaultRootWindow(x.display);
    const int width = DisplayWidth(x.display, DefaultScreen(x.display));
    const int height = DisplayHeight(x.display, DefaultScreen(x.display));
    XSetWindowBackground(x.display, root, kMarker);
    XClearWindow(x.display, root);
    XSync(x.display, False);

    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        // What the program prints is not ours to print: our one line is the measurement.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0) {
        *error = "cannot launch " + command.front();
        return -1;
    }
    double seconds = -1;
    while (Now() - start < limitSeconds) {
        Image probe{XGetImage(x.display, root, (width - kProbe) / 2, (height - kProbe) / 2, kProbe, kProbe, AllPlanes,
                              ZPixmap)};
        if (probe.image) {
            int changed = 0;
            for (int py = 0; py < kProbe; ++py)
                for (int px = 0; px < kProbe; ++px) changed += (XGetPixel(probe.image, px, py) & 0xffffff) != kMarker;
            if (changed >= kChangedShare * kProbe * kProbe) {
                seconds = Now() - start;
                break;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            *error = command.front() + " ended before anything showed";
            return -1;
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (seconds < 0 && error->empty()) *error = "nothing showed within the time allowed";
    return seconds;
}

bool GrabScreen(const std::filesystem::path& png, std::string* error) {
    Display x;
    if (!x.display) {
        *error = "no X display to read";
        return false;
    }
    const int width = DisplayWidth(x.display, DefaultScreen(x.display));
    const int height = DisplayHeight(x.display, DefaultScreen(x.display));
    Image shot{XGetImage(x.display, DefaultRootWindow(x.display), 0, 0, width, height, AllPlanes, ZPixmap)};
    if (!shot.image) {
        *error = "cannot read the screen";
        return false;
    }
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x0 = 0; x0 < width; ++x0) {
            const unsigned long p = XGetPixel(shot.image, x0, y);
            uint8_t* o = &rgba[(size_t(height - 1 - y) * width + x0) * 4];  // rows bottom-up
            o[0] = uint8_t(p >> 16), o[1] = uint8_t(p >> 8), o[2] = uint8_t(p), o[3] = 255;
        }
    return engine::gfx::WritePng(png, {width, height}, rgba, error);
}

}  // namespace bench
