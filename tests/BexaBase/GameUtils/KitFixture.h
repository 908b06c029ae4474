#pragma once
// A world with a 2D camera, the real pointer routing and the kit's types, and a finger that touches world points.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/Core/StarProgressPanel.h"
#include "BexaBase/GameUtils/Register.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace kittest {

class KitFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BexaBase::GameUtils::Register();
        RoutePointer();
        engine::Random::Instance().Seed(1);
        engine::Screen::SetWindowSize({1280, 720});
        camera_ = &world_->CreateObject("Camera").AddComponent<engine::Camera>();
        auto square = std::make_shared<engine::Sprite>();
        square->texture = engine::gfx::Texture::FromPixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
        square_ = square;
    }

    /// An object at a world point with a box collider of `size` (and a drawn square), carrying T; `setup` runs
    /// before T's creation hook.
    template <class T>
    T& Make(const std::string& name, glm::vec3 at, std::function<void(T&)> setup = {}, glm::vec2 size = {1, 1},
            engine::Transform* parent = nullptr) {
        engine::Object& o = world_->CreateObject(name, parent);
        o.SetActive(false);
        o.GetTransform().SetPosition(at);
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = square_;
        sprite.layer = engine::DrawLayer::Midground;
        o.AddComponent<engine::physics2d::BoxCollider2D>().size = size;
        T& t = o.AddComponent<T>();
        if (setup) setup(t);
        o.SetActive(true);
        return t;
    }

    /// The mini-game unit and the star row, which template games derive from or count with.
    static void RegisterMiniGameTypes() {
        engine::Registry::Instance().Add<MiniGame>("BexaBase.Core.MiniGame");
        engine::Registry::Instance().Add<StarProgressPanel>("BexaBase.Core.StarProgressPanel");
    }

    glm::vec2 ScreenOf(glm::vec3 world) const { return camera_->WorldToScreen(world); }
    void Press(glm::vec3 world) {
        finger_ = ScreenOf(world);
        engine::Input::Instance().Press(0, finger_);
        Frames(1);
    }
    /// Moves the finger there in `steps` frames.
    void MoveTo(glm::vec3 world, int steps = 10) {
        const glm::vec2 from = finger_, to = ScreenOf(world);
        for (int i = 1; i <= steps; ++i) {
            finger_ = from + (to - from) * (float(i) / float(steps));
            engine::Input::Instance().Move(0, finger_);
            Frames(1);
        }
    }
    void Release() {
        engine::Input::Instance().Release(0, finger_);
        Frames(1);
    }
    /// Press, move, rest until the piece has caught up with the finger, lift.
    void Drag(glm::vec3 from, glm::vec3 to) {
        Press(from);
        MoveTo(to);
        Seconds(0.4);
        Release();
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    engine::Camera* camera_ = nullptr;
    std::shared_ptr<const engine::Sprite> square_;
    glm::vec2 finger_{0};
};

/// Collects named notes in order, for event-order checks.
struct Notes {
    std::vector<std::string> list;
    std::function<void()> Note(std::string name) {
        return [this, name] { list.push_back(name); };
    }
    std::string Joined() const {
        std::string all;
        for (auto& n : list) all += (all.empty() ? "" : " ") + n;
        return all;
    }
};

}  // namespace kittest
