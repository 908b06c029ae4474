// gilvo-bench: the references the budgets are measured against, each in a process of its own.
//   gilvo-bench window          a bare window that draws one frame: seconds to the first picture, peak MiB
//   gilvo-bench layers N        N full-screen blended layers at 1280x720: frame milliseconds, p50 and p99
//   gilvo-bench paint           a finger painting a fast stroke on a 1024x1024 page drawn full height: the same
//   gilvo-bench layers N --paced S   the same layers 60 times a second for S seconds: the CPU they take, in % of a core
//   gilvo-bench first -- CMD...  seconds from launching CMD to its first picture on the X screen
//   gilvo-bench grab FILE.png    the X screen as a picture

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include "platform/Text.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "Screen.h"
#include "engine/paint/TexturePainter.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Window.h"

namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

/// CPU seconds of the whole process, every thread's.
double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrames = 60;
constexpr double kPacedRate = 60;
constexpr double kPacedWarmUp = 1;  // seconds before the CPU is counted
constexpr double kFirstPictureLimit = 30;

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"References for the budgets"};
    int layers = 10;
    double stay = 0, paced = 0;
    std::vector<std::string> command;
    std::string grabFile;
    auto* window = cli.add_subcommand("window", "a bare window that draws");
    window->add_option("--stay", stay, "seconds the window stays open after its first picture");
    auto* layered = cli.add_subcommand("layers", "full-screen blended layers");
    layered->add_option("N", layers)->required();
    layered->add_option("--paced", paced, "draw 60 frames a second for this many seconds and give the CPU taken");
    auto* painting = cli.add_subcommand("paint", "a frame of painting on a 1024x1024 page");
    auto* first = cli.add_subcommand("first", "seconds from a launch to its first picture on the screen");
    first->add_option("command", command, "the program and its arguments, after --")->required();
    auto* grab = cli.add_subcommand("grab", "the screen as a PNG");
    grab->add_option("FILE", grabFile)->required();
    cli.require_subcommand(1);
    CLI11_PARSE(cli, argc, argv);

    std::string problem;
    if (first->parsed()) {
        const double seconds = bench::SecondsToFirstPicture(command, kFirstPictureLimit, &problem);
        if (seconds < 0) {
            std::cerr << problem << '\n';
            return 1;
        }
        std::cout << fmt::format("{{\"first_picture_seconds\": {:.4f}}}\n", seconds);
        return 0;
    }
    if (grab->parsed()) {
        if (bench::GrabScreen(grabFile, &problem)) return 0;
        std::cerr << problem << '\n';
        return 1;
    }

    const double start = Now();
    std::string error;
    engine::gfx::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    auto w = engine::gfx::Window::Create(options, &error);
    if (!w) {
        std::cerr << error << '\n';
        return 1;
    }
    engine::gfx::Renderer renderer;
    if (!renderer.Init(&error)) {
        std::cerr << error << '\n';
        return 1;
    }
    const auto& white = engine::gfx::Renderer::White();
    auto frame = [&](int count) {
        renderer.BeginFrame({kWidth, kHeight}, {0.2f, 0.3f, 0.4f, 1});
        for (int i = 0; i < count; ++i) {
            const glm::u8vec4 c(255, 255, 255, 40);
            renderer.DrawQuad(white, {engine::gfx::Vertex{{0, 0, 0}, {0, 0}, c},
                                      {{kWidth, 0, 0}, {1, 0}, c},
                                      {{kWidth, kHeight, 0}, {1, 1}, c},
                                      {{0, kHeight, 0}, {0, 1}, c}});
            // A layer each: separate draws, as separate sprites of different textures would be.
            renderer.SetClip(engine::gfx::IRect{0, 0, kWidth, kHeight - (i % 2)});
        }
        renderer.EndFrame();
        glm::ivec2 size;
        if (paced <= 0) (void)renderer.ReadPixels(size);  // waits for the frame to finish
        w->Swap();
    };
    if (window->parsed()) {
        frame(1);
        std::cout << fmt::format("{{\"first_picture_seconds\": {:.4f}, \"peak_mib\": {:.1f}}}\n", Now() - start,
                                 platform::PeakMemoryMiB())
                  << std::flush;
        if (stay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(stay));
        return 0;
    }
    if (paced > 0) {
        // As a loop that keeps to 60 a second would: each frame due a period after the last was.
        double due = Now(), cpuFrom = 0, from = 0;
        for (int i = 0;; ++i) {
            if (i == int(kPacedWarmUp * kPacedRate)) cpuFrom = CpuSeconds(), from = Now();
            if (i == int((kPacedWarmUp + paced) * kPacedRate)) break;
            frame(layers);
            due += 1 / kPacedRate;
            if (due > Now()) std::this_thread::sleep_for(std::chrono::duration<double>(due - Now()));
        }
        std::cout << fmt::format("{{\"layers\": {}, \"cpu_percent\": {:.2f}}}\n", layers,
                                 100 * (CpuSeconds() - cpuFrom) / (Now() - from));
        return 0;
    }
    std::vector<double> ms;
    if (painting->parsed()) {
        constexpr int kPage = 1024;
        auto page =
            engine::gfx::Texture::FromPixels(kPage, kPage, std::vector<uint8_t>(size_t(kPage) * kPage * 4, 255));
        engine::paint::TexturePainter painter(page);
        // Two areas, so every stamp is checked against the outline as it is in a colouring game.
        std::vector<int> fillable(size_t(kPage) * kPage, 1);
        for (int y = 0; y < kPage; ++y) fillable[size_t(y * kPage + kPage / 2)] = 0;
        painter.SetOutline(fillable);
        engine::paint::Brush brush;
        brush.scale = 0.6f;  // the preview's brush: 38 page pixels
        brush.color = {242, 84, 64, 255};
        const float left = (kWidth - kHeight) * 0.5f;
        auto paintFrame = [&](int i) {
            // A fast finger: 60 page pixels a frame, round and round the left half.
            const float a = float(i) * 0.15f;
            const glm::vec2 at(256 + 200 * std::cos(a), 512 + 400 * std::sin(a));
            if (i == 0)
                painter.BeginStroke(at, brush);
            else
                painter.StrokeTo(at, brush);
            renderer.BeginFrame({kWidth, kHeight}, {0.2f, 0.3f, 0.4f, 1});
            const glm::u8vec4 c(255);
            renderer.DrawQuad(*page, {engine::gfx::Vertex{{left, 0, 0}, {0, 0}, c},
                                      {{left + kHeight, 0, 0}, {1, 0}, c},
                                      {{left + kHeight, kHeight, 0}, {1, 1}, c},
                                      {{left, kHeight, 0}, {0, 1}, c}});
            renderer.EndFrame();
            glm::ivec2 size;
            (void)renderer.ReadPixels(size);
            w->Swap();
        };
        paintFrame(0);  // warm up: the first upload is the whole page
        for (int i = 1; i <= kFrames * 4; ++i) {
            const double t = Now();
            paintFrame(i);
            ms.push_back((Now() - t) * 1000);
        }
        std::sort(ms.begin(), ms.end());
        std::cout << fmt::format("{{\"frame_ms_p50\": {:.3f}, \"frame_ms_p99\": {:.3f}}}\n", ms[ms.size() / 2],
                                 ms[size_t(double(ms.size() - 1) * 0.99)]);
        return 0;
    }
    frame(layers);  // warm up
    for (int i = 0; i < kFrames; ++i) {
        const double t = Now();
        frame(layers);
        ms.push_back((Now() - t) * 1000);
    }
    std::sort(ms.begin(), ms.end());
    std::cout << fmt::format("{{\"layers\": {}, \"frame_ms_p50\": {:.3f}, \"frame_ms_p99\": {:.3f}}}\n", layers,
                             ms[ms.size() / 2], ms[size_t(double(ms.size() - 1) * 0.99)]);
    return 0;
}
