// The tracing games by touch, from the menus to the end of each (or through the main action of an endless one).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "PlayFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace tracingplay {
namespace {

class TracingGames : public playtest::Playthrough {
protected:
    /// A world point as the driver's screen fractions, from the top left.
    static std::string At(glm::vec3 world) {
        const glm::vec2 s = engine::Camera::Main()->WorldToScreen(world);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    glm::vec3 Where(const std::string& path) {
        engine::Object* o = engine::World::Current().Find(path);
        EXPECT_NE(nullptr, o) << path;
        return o ? o->GetTransform().Position() : glm::vec3(0);
    }
    void Shot(const std::string& name) {
        const auto file = std::filesystem::temp_directory_path() / ("gilvo-tracing-" + name + ".png");
        ASSERT_TRUE(Driver().Shot(file)) << Output();
    }
    void ExpectEnd() { EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output(); }
};

TEST_F(TracingGames, ScratchCardByRowsToTheCake) {
    ASSERT_TRUE(Driver().Open("ScratchCard")) << Output();
    Shot("scratch-start");
    for (int row = 1; row <= 5; ++row) {
        ASSERT_TRUE(Driver().Press(fmt::format("Cell {}-1", row))) << Output();
        ASSERT_TRUE(Driver().Move(fmt::format("Cell {}-8", row), 0.8)) << Output();
        ASSERT_TRUE(Driver().Release()) << Output();
        if (row == 3) Shot("scratch-half");
    }
    ExpectEnd();
}

}  // namespace
}  // namespace tracingplay
