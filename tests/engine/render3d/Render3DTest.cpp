#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Window.h"
#include "engine/render3d/DecalPainter.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/MeshBuilder.h"
#include "engine/render3d/MeshPass.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/Render3D.h"

namespace enginetest {
namespace render3dtest {
namespace {

using engine::render3d::Mesh;
using engine::render3d::MeshBuilder;
using engine::render3d::MeshRenderer3D;

constexpr float kPi = std::numbers::pi_v<float>;

/// Enclosed volume by the divergence theorem: positive when the faces point outwards.
float Volume(const Mesh& m) {
    double v = 0;
    for (const auto& sub : m.submeshes)
        for (size_t i = 0; i < sub.size(); i += 3) {
            const glm::dvec3 a = m.positions[sub[i]], b = m.positions[sub[i + 1]], c = m.positions[sub[i + 2]];
            v += glm::dot(a, glm::cross(b, c)) / 6;
        }
    return float(v);
}

TEST(MeshBuilderTest, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    const glm::vec2 square[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const glm::vec2 squareBackwards[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    // A rounded box is the Minkowski sum of a smaller box and a ball.
    const float r = 0.2f, a = 1.6f, b = 0.6f, c = 2.6f;
    const float roundedBox =
        a * b * c + 2 * r * (a * b + b * c + a * c) + kPi * r * r * (a + b + c) + 4.0f / 3 * kPi * r * r * r;
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
        bool convex;
    };
    const Case cases[] = {
        {"sphere", [](MeshBuilder& m) { m.Sphere(1, 64); }, 4.0f / 3 * kPi, true},
        {"cylinder", [](MeshBuilder& m) { m.Cylinder(1, 2, 64); }, 2 * kPi, true},
        {"capsule", [](MeshBuilder& m) { m.Capsule(0.5f, 2, 64); }, kPi * 0.25f + 4.0f / 3 * kPi * 0.125f, true},
        {"cone", [](MeshBuilder& m) { m.Cone(1, 2, 64); }, 2 * kPi / 3, true},
        {"torus", [](MeshBuilder& m) { m.Torus(1, 0.25f, 96); }, 2 * kPi * kPi * 0.0625f, false},
        {"rounded box",
         [](MeshBuilder& m) {
             m.RoundedBox({2, 1, 3}, 0.2f, 6);
         },
         roundedBox, true},
        {"extrusion", [&](MeshBuilder& m) { m.Extrusion(square, 1, 0); }, 4, true},
        {"extrusion drawn backwards", [&](MeshBuilder& m) { m.Extrusion(squareBackwards, 1, 0); }, 4, true},
        {"lathe, profile either way",
         [](MeshBuilder& m) {
             const glm::vec2 down[] = {{0, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}};
             m.Lathe(down, 64);
         },
         kPi, true},
    };
    for (const Case& k : cases) {
        Mesh mesh;
        MeshBuilder builder(mesh);
        k.build(builder);
        builder.Finish();
        EXPECT_NEAR(Volume(mesh), k.volume, k.volume * 0.02f) << k.name;
        ASSERT_EQ(mesh.positions.size(), mesh.tangents.size()) << k.name << " carries tangents";
        for (size_t i = 0; i < mesh.tangents.size(); ++i) {
            const glm::vec3 t(mesh.tangents[i]);
            ASSERT_NEAR(1, glm::length(t), 1e-4f) << k.name << " vertex " << i;
            ASSERT_NEAR(0, glm::dot(t, mesh.normals[i]), 1e-4f) << k.name << " vertex " << i;
            ASSERT_EQ(1, std::abs(mesh.tangents[i].w)) << k.name;
        }
        if (!k.convex) continue;
        const glm::vec3 centre = (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f;
        int inward = 0;
        for (size_t i = 0; i < mesh.positions.size(); ++i)
            if (glm::dot(mesh.normals[i], mesh.positions[i] - centre) < -1e-4f) ++inward;
        EXPECT_EQ(inward, 0) << k.name;
    }
    // A tangent runs where the first texture coordinate grows; a triangle flat in its UVs still gets a finite one.
    Mesh quad;
    quad.positions = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {5, 0, 0}, {6, 0, 0}, {5, 0, 1}};
    quad.normals.assign(6, {0, 1, 0});
    quad.uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}};
    quad.submeshes = {{0, 2, 1, 3, 5, 4}};
    quad.RecalculateTangents();
    EXPECT_EQ(glm::vec4(1, 0, 0, -1), quad.tangents[0]) << "the bitangent, w times normal x tangent, runs up v";
    for (int v = 3; v < 6; ++v) {
        const glm::vec3 t(quad.tangents[size_t(v)]);
        EXPECT_NEAR(1, glm::length(t), 1e-5f);
        EXPECT_NEAR(0, t.y, 1e-5f);
    }

    Mesh bad;
    MeshBuilder builder(bad);
    const glm::vec2 onAxis[] = {{0, 0}, {0, 1}};
    EXPECT_THROW(builder.Lathe(onAxis, 8), std::invalid_argument);
    bad.submeshes = {{0, 1, 7}};
    bad.positions.resize(3);
    EXPECT_THROW(bad.Changed(), std::out_of_range);
}

class Render3DTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetWindowSize(kSize);
    }
    std::shared_ptr<Mesh> Built(const std::function<void(MeshBuilder&)>& build) {
        auto mesh = std::make_shared<Mesh>();
        MeshBuilder builder(*mesh);
        build(builder);
        builder.Finish();
        return mesh;
    }
    /// A camera straight above the origin: screen up is +z, screen right is +x.
    engine::Camera& TopCamera(float height = 10) {
        engine::Object& o = world_->CreateObject("Camera");
        o.GetTransform().SetPosition({0, height, 0});
        o.GetTransform().SetEuler({90, 0, 0});
        auto& camera = o.AddComponent<engine::Camera>();
        camera.projection = engine::Projection::Perspective;
        camera.fieldOfView = 60;
        camera.nearClip = 0.5f;
        camera.farClip = 50;
        camera.background = {0, 0, 1, 1};
        return camera;
    }
    MeshRenderer3D& Renderer(const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 color) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer3D>();
        r.mesh = std::move(mesh);
        engine::render3d::Material m;
        m.color = color;
        r.SetMaterial(0, m);
        return r;
    }

    /// A grey ground of this side under the origin, top at y = 0, casting nothing; matte, so that lit ground reads
    /// the same from every angle.
    MeshRenderer3D& Ground(float side) {
        MeshRenderer3D& ground = Renderer("Ground", Built([side](MeshBuilder& m) {
                                              m.RoundedBox({side, 0.2f, side}, 0.05f);
                                          }),
                                          {0, -0.1f, 0}, {0.8f, 0.8f, 0.8f, 1});
        ground.castShadows = false;
        auto matte = ground.MaterialOf(0);
        matte.specular = 0;
        ground.SetMaterial(0, matte);
        return ground;
    }
    /// Opens a window and its renderer to draw into; false, with the reason in error_, where there is no window.
    bool OpenWindow() {
        engine::gfx::WindowOptions options;
        options.width = kSize.x;
        options.height = kSize.y;
        options.vsync = false;
        window_ = engine::gfx::Window::Create(options, &error_);
        if (!window_) return false;
        EXPECT_TRUE(renderer_.Init(&error_)) << error_;
        return true;
    }

    std::string error_;
    std::unique_ptr<engine::gfx::Window> window_;
    engine::gfx::Renderer renderer_;
    static constexpr glm::ivec2 kSize{160, 120};
};

// A view set to fit 16:9 keeps the width it has there on a 4:3 screen, showing more above and below, and is as
// asked on screens as wide or wider; in perspective and orthographic projection alike.
TEST_F(Render3DTest, ACameraThatFitsAnAspectKeepsItsWidthOnNarrowerScreensOnly) {
    for (auto projection : {engine::Projection::Perspective, engine::Projection::Orthographic}) {
        SCOPED_TRACE(int(projection));
        engine::Camera& camera = TopCamera();
        camera.projection = projection;
        camera.orthographicSize = 3;
        camera.fitAspect = 16.0f / 9;
        // Where a ground point shows, as fractions of the screen from the centre.
        auto at = [&](glm::vec3 world) {
            const glm::vec2 p = camera.WorldToScreen(world);
            return glm::vec2(p.x / engine::Screen::Width(), p.y / engine::Screen::Height()) - 0.5f;
        };
        engine::Screen::SetWindowSize({1920, 1080});
        const glm::vec2 wide = at({2, 0, 1});
        engine::Screen::SetWindowSize({1440, 1080});
        const glm::vec2 narrow = at({2, 0, 1});
        EXPECT_NEAR(narrow.x, wide.x, 1e-4f);
        EXPECT_NEAR(narrow.y, wide.y * 0.75f, 1e-4f);
        engine::Screen::SetWindowSize({2400, 1080});
        const glm::vec2 wider = at({2, 0, 1});
        EXPECT_NEAR(wider.x, wide.x * 0.8f, 1e-4f);
        EXPECT_NEAR(wider.y, wide.y, 1e-4f);
        // Off, a narrow screen only loses width.
        camera.fitAspect = 0;
        engine::Screen::SetWindowSize({1440, 1080});
        EXPECT_NEAR(at({2, 0, 1}).y, wide.y, 1e-4f);
        world_->DestroyImmediate(camera.GetObject());
    }
}

TEST_F(Render3DTest, ARenderersWorldBoundsFollowItsObjectAndHoldWhatItDraws) {
    engine::Object& o = world_->CreateObject("Melon");
    auto& renderer = o.AddComponent<engine::render3d::MeshRenderer3D>();
    EXPECT_FALSE(renderer.WorldBounds()) << "nothing to draw";
    renderer.mesh = std::make_shared<engine::render3d::Mesh>();
    engine::render3d::MeshBuilder(*renderer.mesh).Sphere(1, 12);
    renderer.mesh->Changed();
    o.GetTransform().SetPosition({3, 1, 0});
    o.GetTransform().SetLocalScale({2, 1, 1});
    o.GetTransform().SetLocalEuler({0, 0, 90});  // the long axis now stands up
    const auto box = renderer.WorldBounds();
    ASSERT_TRUE(box);
    EXPECT_EQ(nullptr, engine::Camera::Main3D()) << "no 3D view yet";
    engine::Camera& under = TopCamera();
    under.depth = 1;
    engine::Camera& top = TopCamera();
    top.depth = 2;
    EXPECT_EQ(&top, engine::Camera::Main3D()) << "the view drawn last is the one a game aims through";
    EXPECT_TRUE(renderer.ScreenCenter());
    EXPECT_NEAR(3, box->Center().x, 1e-4f);
    EXPECT_NEAR(1, box->Center().y, 1e-4f);
    EXPECT_NEAR(2, box->Size().x, 1e-3f);
    EXPECT_NEAR(4, box->Size().y, 1e-3f);
}

TEST_F(Render3DTest, ALitModelDrawsWithASoftShadowOnTheGround) {
    if (!OpenWindow()) GTEST_SKIP() << "no offscreen GL ES 3 window: " << error_;
    auto& window = window_;
    auto& renderer = renderer_;

    engine::Camera& camera = TopCamera();
    Ground(10);
    MeshRenderer3D& ball =
        Renderer("Ball", Built([](MeshBuilder& m) { m.Sphere(1, 48); }), {0, 2, 0}, {1, 0.2f, 0.1f, 1});
    // Light travelling down and towards +z at 45 degrees: the ball's shadow is centred at (0, 0, 2).
    engine::Object& sun = world_->CreateObject("Sun");
    sun.GetTransform().SetEuler({45, 0, 0});
    sun.AddComponent<engine::render3d::Light>();

    auto frame = [&] {
        engine::RenderSystem::Draw(renderer, window->DrawableSize());
        glm::ivec2 size;
        auto pixels = renderer.ReadPixels(size);
        EXPECT_EQ(size, kSize);
        return pixels;
    };
    auto at = [&](const std::vector<uint8_t>& pixels, glm::vec3 world) {
        const glm::vec2 p = camera.WorldToScreen(world) * (float(kSize.y) / engine::Screen::kHeight);
        const size_t i = (size_t(p.y) * size_t(kSize.x) + size_t(p.x)) * 4;
        return glm::ivec3(pixels[i], pixels[i + 1], pixels[i + 2]);
    };
    const glm::vec3 inShadow{0, 0, 2.4f}, lit{0, 0, -2.4f}, litAside{4, 0, 2};
    const auto shaded = frame();
    EXPECT_EQ(renderer.TakeGlErrors(), "");
    EXPECT_LT(at(shaded, inShadow).g, at(shaded, lit).g * 0.8f);
    EXPECT_NEAR(at(shaded, lit).g, at(shaded, litAside).g, 3);
    // The ball: red, brighter on the side facing the light than on the far side.
    const glm::ivec3 towards = at(shaded, {0, 2.7f, -0.7f}), away = at(shaded, {0, 2.7f, 0.7f});
    EXPECT_GT(towards.r, towards.g + 100);
    EXPECT_GT(towards.r, away.r + 30);
    // The background is the camera's clear colour.
    EXPECT_EQ(glm::ivec3(shaded[0], shaded[1], shaded[2]), glm::ivec3(0, 0, 255));

    // A 2D camera's sprites still draw above the 3D view.
    world_->CreateObject("Camera 2D").AddComponent<engine::Camera>();
    engine::Object& badge = world_->CreateObject("Badge");
    auto& sprite = badge.AddComponent<engine::SpriteRenderer>();
    auto white = std::make_shared<engine::Sprite>();
    white->texture = engine::gfx::Texture::FromPixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
    sprite.sprite = white;
    sprite.color = {0, 1, 0, 1};
    const auto layered = frame();
    const size_t middle = (size_t(kSize.y / 2) * size_t(kSize.x) + size_t(kSize.x / 2)) * 4;
    EXPECT_EQ(glm::ivec3(layered[middle], layered[middle + 1], layered[middle + 2]), glm::ivec3(0, 255, 0));
    EXPECT_EQ(at(layered, inShadow), at(shaded, inShadow));
    world_->DestroyImmediate(badge);

    ball.castShadows = false;
    const auto bare = frame();
    EXPECT_NEAR(at(bare, inShadow).g, at(bare, lit).g, 3);
}

TEST_F(Render3DTest, WhatIsOutOfSightIsNotDrawnButStillCastsAndShadowsFollowTheirCasters) {
    if (!OpenWindow()) GTEST_SKIP() << "no offscreen GL ES 3 window: " << error_;
    auto& window = window_;
    auto& renderer = renderer_;

    engine::Camera& camera = TopCamera();
    camera.fogStart = 4;  // a little fog, alike at the points compared
    camera.fogEnd = 40;
    Ground(14);
    // A ball above and beyond the top edge of the view, under a light travelling down and towards -z: only its
    // shadow, centred at (x, 0, 2), is in the picture.
    auto ballMesh = Built([](MeshBuilder& m) { m.Sphere(1, 24); });
    MeshRenderer3D& ball = Renderer("Ball", ballMesh, {0, 6, 8}, {1, 0.2f, 0.1f, 1});
    // Far to the side, neither seen nor casting.
    Renderer("Aside", ballMesh, {40, 2, 0}, {0, 1, 0, 1}).castShadows = false;
    engine::Object& sun = world_->CreateObject("Sun");
    sun.GetTransform().SetEuler({45, 180, 0});
    sun.AddComponent<engine::render3d::Light>().shadowSize = 10;

    auto frame = [&] {
        engine::RenderSystem::Draw(renderer, window->DrawableSize());
        glm::ivec2 size;
        return renderer.ReadPixels(size);
    };
    auto green = [&](const std::vector<uint8_t>& pixels, glm::vec3 world) {
        const glm::vec2 p = camera.WorldToScreen(world) * (float(kSize.y) / engine::Screen::kHeight);
        return int(pixels[(size_t(p.y) * size_t(kSize.x) + size_t(p.x)) * 4 + 1]);
    };
    // Each spot on the ground against its mirror image across z = 0, as far from the eye and out of every shadow.
    const glm::vec3 under{0, 0, 2}, aside{3, 0, 2};
    auto shaded = [&](const std::vector<uint8_t>& pixels, glm::vec3 spot) {
        return float(green(pixels, spot)) / float(green(pixels, spot * glm::vec3(1, 1, -1)));
    };
    auto first = frame();
    EXPECT_EQ(renderer.TakeGlErrors(), "");
    EXPECT_LT(shaded(first, under), 0.8f);
    EXPECT_NEAR(shaded(first, aside), 1, 0.02f);
    // The ball into the shadow map, the ground into the view; neither ball into the view.
    EXPECT_EQ(engine::render3d::MeshPass::LastDrawCalls(), 2);
    // Nothing moved: the shadow map drawn last time serves again.
    auto second = frame();
    EXPECT_EQ(engine::render3d::MeshPass::LastDrawCalls(), 1);
    EXPECT_EQ(second, first);

    // The caster moves: its shadow goes with it.
    ball.GetTransform().SetPosition({3, 6, 8});
    auto moved = frame();
    EXPECT_EQ(engine::render3d::MeshPass::LastDrawCalls(), 2);
    EXPECT_NEAR(shaded(moved, under), 1, 0.02f);
    EXPECT_LT(shaded(moved, aside), 0.8f);
    // So does a change to its mesh, where it stands: a ball shrunk to nothing casts nothing.
    for (glm::vec3& p : ballMesh->positions) p *= 0.01f;
    ballMesh->Changed();
    auto shrunk = frame();
    EXPECT_NEAR(shaded(shrunk, aside), 1, 0.02f);
}

TEST_F(Render3DTest, ModelsLoadFromContentWithOneSubmeshAMaterial) {
    File("m/pizza.model.yaml", R"(
materials:
  dough: {color: "#f2c47e"}
  sauce: {color: "#e04a32", specular: 0.4}
parts:
  - {shape: Lathe, material: dough, profile: [[0, 0], [1.5, 0], [1.6, 0.2], [0, 0.2]]}
  - {shape: Extrusion, material: sauce, height: 0.05, bevel: 0.01, outline: [[0, 0], [1, 0], [0, 1]], position: [0, 0.2, 0]}
  - {shape: Sphere, material: dough, radius: 0.2, position: [0, 1, 0]}
)");
    File("m/bad.model.yaml", R"(
materials:
  dough: {color: "#f2c47e"}
parts:
  - {shape: Sphere, material: cheese}
  - {shape: Sphere, material: dough, wobble: 2}
  - {shape: Cube, material: dough}
)");
    engine::render3d::AddAssetKinds(Content());
    auto pizza = Content().Find<engine::render3d::Model>("m/pizza");
    ASSERT_TRUE(pizza);
    ASSERT_EQ(pizza->mesh->submeshes.size(), 2u);
    EXPECT_EQ(pizza->materialNames, (std::vector<std::string>{"dough", "sauce"}));
    EXPECT_FLOAT_EQ(pizza->materials[1].specular, 0.4f);
    EXPECT_GT(pizza->mesh->submeshes[0].size(), pizza->mesh->submeshes[1].size());
    EXPECT_NEAR(pizza->mesh->BoundsMax().y, 1.2f, 1e-3f);  // the sphere sits where its part puts it

    std::string error;
    EXPECT_FALSE(Content().Find<engine::render3d::Model>("m/bad", &error));
    EXPECT_NE(error.find("m/bad.model.yaml:5: no material named \"cheese\""), std::string::npos) << error;
    EXPECT_NE(error.find("m/bad.model.yaml:6: ModelPart has no field \"wobble\""), std::string::npos) << error;
    EXPECT_NE(error.find("m/bad.model.yaml:7:"), std::string::npos) << error;
}

// A bubble that presses in: its blend shape moves every point from the dome to the dimple, and a renderer mixes it
// in by its weight, alone; others drawing the same model keep the dome.
TEST_F(Render3DTest, ABlendShapeMovesAModelsPointsByItsWeightOnOneRendererOnly) {
    File("m/bubble.model.yaml", R"(
materials:
  rubber: {color: "#f2c47e"}
parts:
  - {shape: Lathe, material: rubber, segments: 12, profile: [[0, 1], [0.7, 0.7], [1, 0], [0, -0.3]]}
blendShapes:
  pressed:
    - {shape: Lathe, material: rubber, segments: 12, profile: [[0, -0.1], [0.7, -0.07], [1, 0], [0, -0.3]]}
)");
    File("m/uneven.model.yaml", R"(
materials:
  rubber: {color: "#f2c47e"}
parts:
  - {shape: Sphere, material: rubber, segments: 12}
blendShapes:
  squashed:
    - {shape: Sphere, material: rubber, segments: 16}
)");
    engine::render3d::AddAssetKinds(Content());
    auto bubble = Content().Find<engine::render3d::Model>("m/bubble");
    ASSERT_TRUE(bubble);
    ASSERT_EQ(0, bubble->mesh->BlendShapeIndex("pressed"));
    EXPECT_EQ(-1, bubble->mesh->BlendShapeIndex("popped"));
    EXPECT_NEAR(1, bubble->mesh->BoundsMax().y, 1e-4f);

    auto& pressed = world_->CreateObject("Pressed").AddComponent<MeshRenderer3D>();
    auto& other = world_->CreateObject("Other").AddComponent<MeshRenderer3D>();
    pressed.model = other.model = bubble;
    ASSERT_EQ(1, pressed.BlendShapeCount());
    EXPECT_EQ(bubble->mesh.get(), pressed.CurrentMesh()) << "at weight 0 it draws the model itself";
    struct Case {
        float weight, top, read;
    } cases[] = {{50, 0.45f, 50}, {100, 0, 100}, {250, 0, 100}, {-5, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        pressed.SetBlendShapeWeight(0, c.weight);
        EXPECT_FLOAT_EQ(c.read, pressed.GetBlendShapeWeight(0));
        EXPECT_NEAR(c.top, pressed.CurrentMesh()->BoundsMax().y, 1e-4f);
        for (const glm::vec3& n : pressed.CurrentMesh()->normals) EXPECT_NEAR(1, glm::length(n), 1e-4f);
    }
    pressed.SetBlendShapeWeight(0, 100);
    const auto& dome = bubble->mesh->positions;
    const size_t apex =
        size_t(std::max_element(dome.begin(), dome.end(), [](auto a, auto b) { return a.y < b.y; }) - dome.begin());
    EXPECT_NEAR(-0.1f, pressed.CurrentMesh()->positions[apex].y, 1e-4f) << "the top is pressed in";
    EXPECT_GT(glm::dot(pressed.CurrentMesh()->normals[apex], glm::vec3(0, 1, 0)), 0.9f) << "and faces up";
    EXPECT_EQ(bubble->mesh.get(), other.CurrentMesh()) << "the other bubble is not pressed";
    EXPECT_THROW(pressed.SetBlendShapeWeight(1, 10), std::out_of_range);
    EXPECT_THROW((void)pressed.GetBlendShapeWeight(-1), std::out_of_range);

    std::string error;
    EXPECT_FALSE(Content().Find<engine::render3d::Model>("m/uneven", &error));
    EXPECT_NE(error.find("m/uneven.model.yaml:8: blend shape \"squashed\""), std::string::npos) << error;
}

TEST_F(Render3DTest, ATouchOnAPaintedMeshStampsTheBrushUnderTheFingerOnly) {
    RoutePointer();
    engine::Camera& camera = TopCamera();
    auto disc = Built([](MeshBuilder& m) {
        const glm::vec2 profile[] = {{0, 0}, {2, 0}, {2, 0.2f}, {0, 0.2f}};
        m.Lathe(profile, 48);
    });
    MeshRenderer3D& pizza = Renderer("Pizza", disc, {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
    pizza.GetObject().AddComponent<engine::physics3d::MeshCollider>();
    auto& painter = pizza.GetObject().AddComponent<engine::render3d::DecalPainter>();
    painter.color = {1, 0, 0, 1};
    painter.brushSize = 0.1f;  // of the texture: a 0.4-unit dot on the 4-unit disc
    painter.textureSize = 64;

    // Off the disc: nothing happens.
    EXPECT_FALSE(painter.StampAtScreen(camera.WorldToScreen({3.5f, 0.2f, 3.5f})));
    // A press through the pointer system, half way out along +x: texture coordinate (0.75, 0.5).
    engine::Input::Instance().Press(0, camera.WorldToScreen({1, 0.2f, 0}));
    Frames(2);
    engine::Input::Instance().Release(0, camera.WorldToScreen({1, 0.2f, 0}));
    Frames(2);
    const auto& px = painter.Pixels();
    ASSERT_EQ(px.size(), size_t(64 * 64 * 4));
    const glm::vec2 centre = glm::vec2(0.75f, 0.5f) * 64.0f;
    int painted = 0, strays = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint8_t* p = &px[size_t((y * 64 + x) * 4)];
            const bool changed = p[0] != 128 || p[1] != 128;  // the grey material, baked in
            const float from = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre);
            if (changed && from > 0.05f * 64 + 1) ++strays;
            if (changed) ++painted;
        }
    EXPECT_GT(painted, 6);
    EXPECT_EQ(strays, 0);
    // The renderer now draws the painted texture, its colour baked in.
    const auto& material = pizza.MaterialOf(0);
    ASSERT_TRUE(material.texture);
    EXPECT_EQ(material.texture->texture->Pixels(), px);
    EXPECT_EQ(material.color, glm::vec4(1));
    painter.Clear();
    Frames(1);
    EXPECT_EQ(std::count(px.begin(), px.end(), uint8_t(128)), 64 * 64 * 3);
}

// Whether any 3D camera sees a renderer is worked out from the views alone, with no window: a box under the camera
// is seen, one beside the view, behind the camera or past its far plane is not, nor a disabled one; a second camera
// looking its way makes it seen again.
TEST_F(Render3DTest, ARendererIsSeenWhileSomeOfItsBoxIsInAnyCamerasViewWithoutDrawing) {
    TopCamera();
    MeshRenderer3D& box = Renderer("Box", Built([](MeshBuilder& m) {
                                       m.RoundedBox({1, 1, 1}, 0.1f);
                                   }),
                                   {0, 0, 0}, glm::vec4(1));
    EXPECT_TRUE(box.SeenByAnyCamera());
    const struct {
        glm::vec3 at;
        bool seen;
    } cases[] = {
        {{0, 0, 7.5f}, false},  // past the top edge of the view (tan 30 x 10.5 is about 6.1)
        {{0, 0, 6.0f}, true},   // its near half still inside
        {{0, 12, 0}, false},    // above the camera, behind it
        {{0, -45, 0}, false},   // past the far plane
        {{-9, 0, 0}, false},    // off the left of a 4:3 view
    };
    for (const auto& c : cases) {
        box.GetTransform().SetPosition(c.at);
        EXPECT_EQ(c.seen, box.SeenByAnyCamera()) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
    box.GetTransform().SetPosition({-9, 0, 0});
    engine::Object& side = world_->CreateObject("Side Camera");
    side.GetTransform().SetPosition({-9, 0, -10});
    side.AddComponent<engine::Camera>().projection = engine::Projection::Perspective;
    EXPECT_TRUE(box.SeenByAnyCamera()) << "the second camera looks straight at it";
    box.SetEnabled(false);
    EXPECT_FALSE(box.SeenByAnyCamera());
}

}  // namespace
}  // namespace render3dtest
}  // namespace enginetest
