// A frame is written down before it is drawn, and the loop leaves out one that would show what the screen shows:
// every change that could alter a pixel must change what is written down.

#include <gtest/gtest.h>

#include <functional>

#include "../ui/UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Window.h"

namespace enginetest {
namespace framerecordtest {
namespace {

using engine::gfx::FrameRecord;

// Checks that two frame records compare equal exactly when nothing visible changed. The fixture
// adds a small window and a renderer to the UI fixture's world, and the test builds a scene there,
// changes one thing at a time, steps the world and records again. Each new record must differ from
// the one before it and match a second record of the same state.
class FrameRecordTest : public UiFixture {
protected:
    void SetUp() override {
        // The base fixture comes first. The window precedes the renderer, whose GL calls need a
        // context; where no window can be made the test is skipped and renderer_ stays null.
        UiFixture::SetUp();
        std::string error;
        engine::gfx::WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.vsync = false;
        window_ = engine::gfx::Window::Create(options, &error);
        if (!window_) GTEST_SKIP() << "no offscreen GL ES 3 window: " << error;
        renderer_ = std::make_unique<engine::gfx::Renderer>();
        ASSERT_TRUE(renderer_->Init(&error)) << error;
    }
    void TearDown() override {
        UiFixture::TearDown();
        // The renderer goes before the window, while the GL context its resources belong to still
        // exists.
        renderer_.reset();
        window_.reset();
    }
    // Each call fills a fresh record, so a comparison sees only the current state. The default
    // size matches the window made in SetUp.
    FrameRecord Record(glm::ivec2 size = {320, 180}) {
        FrameRecord r;
        engine::RenderSystem::Record(*renderer_, size, r);
        return r;
    }

    std::unique_ptr<engine::gfx::Window> window_;
    std::unique_ptr<engine::gfx::Renderer> renderer_;
};

TEST_F(FrameRecordTest, EveryChangeThatCouldAlterAPixelIsSeenAndNothingElse) {
    engine::Object& cameraObject = world_->CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // 4 x 4 pixels of four bytes each make the 64 bytes, all set to 200.
    auto texture = engine::gfx::Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 200));
    auto sprite = SolidSprite(4, 4, {255, 0, 0, 255});
    sprite->texture = texture;
    engine::Object& thing = world_->CreateObject("Thing");
    auto& renderer = thing.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    engine::Object& canvas = MakeCanvas();
    engine::Image& panel = MakeImage("Panel", canvas, {100, 100}, {200, 200});
    Frames(1);

    const auto other = SolidSprite(4, 4, {0, 255, 0, 255});
    struct Case {
        const char* name;
        // The changes run in the loop below, in this order and on top of each other: the in-place
        // edit needs the textured sprite put back just before it, and enabling needs the earlier
        // disabling.
        std::function<void()> change;
    } cases[] = {
        {"a transform write",
         [&] {
             thing.GetTransform().SetPosition({0.5f, 0, 0});
         }},
        {"a parent's transform",
         [&] {
             cameraObject.GetTransform().SetPosition({0, 0.25f, -10});
         }},
        {"a colour", [&] { renderer.color.a = 0.5f; }},
        {"another sprite", [&] { renderer.sprite = other; }},
        {"the sprite's pixels", [&] { renderer.sprite = sprite, texture->SetPixels(std::vector<uint8_t>(64, 90)); }},
        {"pixels edited in place", [&] { texture->EditPixels()[0] = 1, texture->MarkChanged(0, 0, 1, 1); }},
        {"the wrap", [&] { texture->SetRepeat(true); }},
        {"the camera's background",
         [&] {
             camera.background = {0.5f, 0.5f, 0.5f, 1};
         }},
        {"a disabled drawable", [&] { renderer.SetEnabled(false); }},
        {"an enabled one", [&] { renderer.SetEnabled(true); }},
        {"a UI layout change",
         [&] {
             panel.GetObject().GetComponent<engine::UIRect>()->sizeDelta = {10, 10};
         }},
        {"a deactivated object", [&] { panel.GetObject().SetActive(false); }},
        {"a new object",
         [&] {
             MakeImage("New", canvas, {0, 0}, {50, 50});
         }},
    };
    FrameRecord before = Record();
    EXPECT_FALSE(before.Empty());
    for (const Case& c : cases) {
        c.change();
        Frames(1);
        const FrameRecord after = Record();
        EXPECT_FALSE(after == before) << c.name << " went unseen";
        EXPECT_TRUE(Record() == after) << "the same state recorded twice differs after " << c.name;
        // The next case is compared with this state, not with the first one, so an earlier change
        // cannot hide one that goes unseen.
        before = after;
    }
    // Steps with nothing moving record the same frame; a window of another size does not.
    Frames(3);
    EXPECT_TRUE(Record() == before);
    // 640 x 360 has the same 16:9 shape as 320 x 180, so the size itself must count, not just the
    // aspect ratio.
    EXPECT_FALSE(Record({640, 360}) == before);
    // Recording draws nothing: the frame drawn next is whole.
    EXPECT_EQ(renderer_->TakeGlErrors(), "");
}

}  // namespace
}  // namespace framerecordtest
}  // namespace enginetest
