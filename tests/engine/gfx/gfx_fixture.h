#pragma once
// A small offscreen window and renderer for drawing tests, with pixel helpers.

#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine::gfx::testing {

inline constexpr glm::ivec2 kFrameSize{64, 48};
inline constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

/// A solid or textured axis-aligned quad in pixels, corners in the order DrawQuad wants.
inline std::array<Vertex, 4> Rect(glm::vec2 min, glm::vec2 max, glm::u8vec4 color = {255, 255, 255, 255}) {
    return {Vertex{{min.x, min.y, 0}, {0, 0}, color}, Vertex{{max.x, min.y, 0}, {1, 0}, color},
            Vertex{{max.x, max.y, 0}, {1, 1}, color}, Vertex{{min.x, max.y, 0}, {0, 1}, color}};
}

/// The RGBA of pixel (x, y) counted from the bottom left of a bottom-up image.
inline glm::ivec4 PixelAt(const std::vector<uint8_t>& rgba, glm::ivec2 size, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * size.x + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

/// Opens the window and renderer, or skips the test when this machine has no GL ES 3.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override { OpenWindow(); }

    void TearDown() override {
        if (window_) {
            EXPECT_EQ(renderer_->TakeGlErrors(), "");
        }
    }

    void OpenWindow() {
        renderer_.reset();
        window_.reset();
        std::string error;
        WindowOptions options;
        options.width = kFrameSize.x;
        options.height = kFrameSize.y;
        options.vsync = false;
        window_ = Window::Create(options, &error);
        if (!window_) GTEST_SKIP() << "no offscreen GL ES 3 window (set SDL_VIDEODRIVER=offscreen): " << error;
        renderer_ = std::make_unique<Renderer>();
        ASSERT_TRUE(renderer_->Init(&error)) << error;
    }

    void Begin(glm::vec4 clear = kBlue) { renderer_->BeginFrame(window_->DrawableSize(), clear); }

    /// Ends the frame and reads it back.
    std::vector<uint8_t> Finish() {
        renderer_->EndFrame();
        glm::ivec2 size;
        auto pixels = renderer_->ReadPixels(size);
        EXPECT_EQ(size, window_->DrawableSize());
        return pixels;
    }

    glm::ivec4 At(const std::vector<uint8_t>& pixels, int x, int y) const {
        return PixelAt(pixels, window_->DrawableSize(), x, y);
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine::gfx::testing
