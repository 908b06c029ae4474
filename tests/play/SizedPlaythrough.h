#pragma once
// A playthrough run once for each screen shape, which takes its pictures where GILVO_PICTURES says.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "PlayFixture.h"
#include "TraceAlong.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace playtest {

/// A window size and the short name its pictures carry.
struct Size {
    const char* name;
    glm::ivec2 size;
};

/// The test name a size gives its instance.
inline std::string SizeName(const Size& size) {
    const std::string name = size.name;
    return name == "4x3" ? "FourThree" : name == "16x9" ? "SixteenNine" : "TwentyNine";
}
/// The three shapes an arcade game is looked at in: a phone's, a tablet's and a tall phone's.
inline const Size kArcadeSizes[] = {{"16x9", {1280, 720}}, {"4x3", {1024, 768}}, {"20x9", {2000, 900}}};
/// The two shapes furthest apart, which most playthroughs are run in: a tablet's and a tall phone's.
inline const Size kTabletAndPhoneSizes[] = {{"4x3", {1024, 768}}, {"20x9", {2000, 900}}};

class SizedPlaythrough : public Playthrough, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override { Start(GetParam().size); }
    /// Pictures go where GILVO_PICTURES says, or nowhere.
    void Shot(const std::string& what) {
        const char* folder = std::getenv("GILVO_PICTURES");
        if (!folder) return;
        ASSERT_TRUE(Driver().Shot(std::filesystem::path(folder) / fmt::format("{}-{}.png", what, GetParam().name)))
            << Output();
    }
    static std::string At(const engine::Object& o) { return playtrace::ScreenAt(o.GetTransform().Position()); }
};

}  // namespace playtest
