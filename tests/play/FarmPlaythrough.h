#pragma once
// A playthrough of a farm game walked with the stick: finds the scene's objects, and walks the farmer by touch to a
// place, noting how far out it has been.

#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "SizedPlaythrough.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace playtest {

class FarmPlaythrough : public SizedPlaythrough {
protected:
    explicit FarmPlaythrough(std::string scene) : scene_(std::move(scene)) {}

    static engine::World& World() { return engine::World::Current(); }
    engine::Object& Get(const std::string& path) const {
        engine::Object* o = World().Find(scene_ + "/" + path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    glm::vec3 Farmer() const { return Get("Farmer").GetTransform().Position(); }
    /// A screen point as the driver takes it, from virtual pixels.
    static std::string Point(glm::vec2 px) {
        return fmt::format("{:.4f},{:.4f}", px.x / engine::Screen::Width(), 1 - px.y / engine::Screen::Height());
    }
    /// Walks the farmer with the stick until it stands within `near` of `to`: the thumb lands in the stick's area
    /// and pushes the way the farmer must go, turning as it goes.
    void WalkTo(glm::vec3 to, float near = 0.35f, double limit = 12) {
        ASSERT_TRUE(Driver().Press(Point(kThumb))) << Output();
        for (double t = 0; t < limit; t += 0.1) {
            const glm::vec3 d = to - Farmer();
            const glm::vec2 way(d.x, d.z);
            if (glm::length(way) < near) break;
            ASSERT_TRUE(Driver().Move(Point(kThumb + glm::normalize(way) * kReach), 0.1)) << Output();
            Track();
        }
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(0.1);
        EXPECT_LT(glm::distance(glm::vec2(to.x, to.z), glm::vec2(Farmer().x, Farmer().z)), near + 0.3f) << Output();
    }
    /// Pushes the stick `way` (screen axes, y up) for `seconds`.
    void Push(glm::vec2 way, double seconds) {
        ASSERT_TRUE(Driver().Press(Point(kThumb))) << Output();
        for (double t = 0; t < seconds; t += 0.1) {
            ASSERT_TRUE(Driver().Move(Point(kThumb + glm::normalize(way) * kReach), 0.1)) << Output();
            Track();
        }
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(0.1);
    }
    /// Notes how far out the farmer has been.
    void Track() {
        lo_ = glm::min(lo_, Farmer());
        hi_ = glm::max(hi_, Farmer());
    }

    static constexpr glm::vec2 kThumb{300, 330};
    static constexpr float kReach = 130;
    std::string scene_;
    glm::vec3 lo_{1e9f}, hi_{-1e9f};
};

}  // namespace playtest
