// gilvo-bench: the references the budgets are measured against, each in a process of its own.
//   gilvo-bench window          a bare window that draws one frame: seconds to the first picture, peak MiB
//   gilvo-bench layers N        N full-screen blended layers at 1280x720: frame milliseconds, p50 and p99

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include "platform/Text.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Window.h"

namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrames = 60;

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"References for the budgets"};
    int layers = 10;
    auto* window = cli.add_subcommand("window", "a bare window that draws");
    auto* layered = cli.add_subcommand("layers", "full-screen blended layers");
    layered->add_option("N", layers)->required();
    cli.require_subcommand(1);
    CLI11_PARSE(cli, argc, argv);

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
        (void)renderer.ReadPixels(size);  // waits for the frame to finish
        w->Swap();
    };
    if (window->parsed()) {
        frame(1);
        std::cout << fmt::format("{{\"first_picture_seconds\": {:.4f}, \"peak_mib\": {:.1f}}}\n", Now() - start,
                                 platform::PeakMemoryMiB());
        return 0;
    }
    std::vector<double> ms;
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
