#pragma once
// A world with a full-HD virtual screen, the pointer stage, and helpers to build canvases and touch them.

#include <memory>
#include <vector>

#include "../EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace enginetest {

inline constexpr glm::ivec2 kScreen{1920, 1080};

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetWindowSize(kScreen);
        RoutePointer();
    }
    void TearDown() override {
        engine::Input::Instance().Reset();
        engine::PointerSystem::Instance().Reset();
        EngineFixture::TearDown();
    }

    engine::Object& MakeCanvas(int sortOrder = 0) {
        engine::Object& o = world_->CreateObject("Canvas");
        o.AddComponent<engine::Canvas>().sortOrder = sortOrder;
        return o;
    }
    /// A rect with fixed anchors at the parent's lower left: `min` and `size` are then in the parent's pixels.
    engine::UIRect& MakeRect(const char* name, engine::Object& parent, glm::vec2 min, glm::vec2 size) {
        engine::Object& o = world_->CreateObject(name, &parent.GetTransform());
        auto& r = o.AddComponent<engine::UIRect>();
        r.anchorMin = r.anchorMax = glm::vec2(0);
        r.pivot = glm::vec2(0.5f);
        r.anchoredPosition = min + size * 0.5f;
        r.sizeDelta = size;
        return r;
    }
    engine::Image& MakeImage(const char* name, engine::Object& parent, glm::vec2 min, glm::vec2 size,
                             glm::vec4 color = glm::vec4(1)) {
        engine::Object& o = MakeRect(name, parent, min, size).GetObject();
        auto& image = o.AddComponent<engine::Image>();
        image.color = color;
        return image;
    }

    void Tap(glm::vec2 at) {
        engine::Input::Instance().Press(0, at);
        Frames(1);
        engine::Input::Instance().Release(0, at);
        Frames(1);
    }
    /// Presses, moves in even steps one frame each, and lifts on the last point.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, bool release = true) {
        auto& input = engine::Input::Instance();
        input.Press(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            input.Move(0, glm::mix(from, to, float(i) / float(steps)));
            Frames(1);
        }
        if (release) {
            input.Release(0, to);
            Frames(1);
        }
    }
};

/// A solid texture with an optional darker frame `frame` pixels wide.
inline std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, glm::u8vec4 fill, int frame = 0,
                                                   glm::u8vec4 edge = {0, 0, 0, 255}) {
    std::vector<uint8_t> px(size_t(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool onEdge = x < frame || y < frame || x >= w - frame || y >= h - frame;
            const glm::u8vec4 c = onEdge ? edge : fill;
            for (int k = 0; k < 4; ++k) px[size_t((y * w + x) * 4 + k)] = c[k];
        }
    auto s = std::make_shared<engine::Sprite>();
    s->name = "test";
    s->texture = engine::gfx::Texture::FromPixels(w, h, std::move(px));
    s->border = glm::vec4(float(frame));
    return s;
}

}  // namespace enginetest
