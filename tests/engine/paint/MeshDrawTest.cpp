// Generated meshes and lines reach the screen where their vertices say, tinted by their colour.

#include "../gfx/gfx_fixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::gfx::testing {
namespace {

class MeshDraw : public DrawingTest {};

TEST_F(MeshDraw, AMeshAndALineDrawWhereTheirPointsLie) {
    World world;
    // The renderer's default projection is framebuffer pixels, so vertices are pixels here.
    Object& shape = world.CreateObject("Shape");
    shape.GetTransform().SetPosition({4, 4, 0});
    auto& mesh = shape.AddComponent<MeshRenderer>();
    mesh.mesh = std::make_shared<Mesh>();
    mesh.mesh->vertices = {{0, 0, 0}, {0, 20, 0}, {20, 0, 0}};
    mesh.mesh->indices = {0, 1, 2};
    mesh.color = {1, 0, 0, 1};
    Object& stroke = world.CreateObject("Stroke");
    auto& line = stroke.AddComponent<LineRenderer>();
    line.SetPositions({{30, 30, 0}, {60, 30, 0}});
    line.width = 6;
    line.color = line.endColor = {0, 1, 0, 1};

    Begin();
    mesh.Draw(*renderer_);
    line.Draw(*renderer_);
    const auto pixels = Finish();
    EXPECT_EQ(glm::ivec4(255, 0, 0, 255), At(pixels, 8, 8));    // inside the triangle
    EXPECT_EQ(glm::ivec4(0, 0, 255, 255), At(pixels, 20, 20));  // past its long side
    EXPECT_EQ(glm::ivec4(0, 255, 0, 255), At(pixels, 45, 31));  // on the line
    EXPECT_EQ(glm::ivec4(0, 0, 255, 255), At(pixels, 45, 36));  // beyond its half width
}

}  // namespace
}  // namespace engine::gfx::testing
