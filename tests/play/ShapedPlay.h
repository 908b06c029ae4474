#pragma once
// A playthrough played once at 4:3 and once at 20:9, taking pictures on the way when GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "PlayFixture.h"
#include "TraceAlong.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace playtest {

struct ScreenShape {
    const char* name;
    glm::ivec2 size;
};
inline const ScreenShape kScreenShapes[] = {{"4x3", {1024, 768}}, {"20x9", {2400, 1080}}};

class ShapedPlaythrough : public Playthrough, public ::testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override { Start(GetParam().size); }
    /// Pictures go where GILVO_PICTURES says, or nowhere.
    void Shot(const std::string& what) {
        const char* folder = std::getenv("GILVO_PICTURES");
        if (!folder) return;
        ASSERT_TRUE(Driver().Shot(std::filesystem::path(folder) / fmt::format("{}-{}.png", what, GetParam().name)))
            << Output();
    }
    static std::string At(glm::vec3 world) { return playtrace::ScreenAt(world); }
    static std::string At(const engine::Object& o) { return At(o.GetTransform().Position()); }
    static std::string At(const engine::Component& c) { return At(c.GetTransform().Position()); }
};

/// Test names for the two shapes.
inline std::string ShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    return std::string(info.param.name) == "4x3" ? "FourThree" : "TwentyNine";
}

}  // namespace playtest
