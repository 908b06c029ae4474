// The 3D kitchen table as a child meets it: a touch on the pizza paints on it, with a pop and a bounce.

#include <cstring>

#include "PlayFixture.h"
#include "engine/render3d/DecalPainter.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace playtest {
namespace demo3dtest {
namespace {

int Painted(const engine::render3d::DecalPainter& painter, const std::vector<uint8_t>& before) {
    int changed = 0;
    for (size_t i = 0; i < before.size(); i += 4)
        if (std::memcmp(&before[i], &painter.Pixels()[i], 4) != 0) ++changed;
    return changed;
}

TEST_F(Playthrough, TouchingThePizzaPaintsOnItWhereTheFingerGoes) {
    ASSERT_TRUE(Driver().Switch("Demo3D")) << Output();
    engine::Object* pizza = Driver().World().Find("Pizza");
    ASSERT_TRUE(pizza);
    engine::Object* cheese = pizza->Find("Cheese");
    ASSERT_TRUE(cheese);
    auto* painter = cheese->GetComponent<engine::render3d::DecalPainter>();
    ASSERT_TRUE(painter);
    // Only what has a collider takes a touch.
    EXPECT_FALSE(Driver().Tap("Rolling Pin"));

    ASSERT_TRUE(Driver().Press("Pizza")) << Output();  // through the real 3D pick
    const std::vector<uint8_t> afterTap = painter->Pixels();
    ASSERT_FALSE(afterTap.empty());
    EXPECT_TRUE(Saw("sound")) << Output();
    ASSERT_TRUE(Driver().Move("0.55,0.62", 0.3)) << Output();
    ASSERT_TRUE(Driver().Release());
    EXPECT_GT(Painted(*painter, afterTap), 200);  // the stroke adds to the first stamp

    // Off the pizza, nothing is painted.
    const std::vector<uint8_t> before = painter->Pixels();
    EXPECT_TRUE(Driver().Tap("0.1,0.9"));
    EXPECT_EQ(Painted(*painter, before), 0);
    Driver().Wait(0.5);
    EXPECT_TRUE(Driver().Shot(std::filesystem::temp_directory_path() / "gilvo-demo3d-painted.png"));
}

}  // namespace
}  // namespace demo3dtest
}  // namespace playtest
