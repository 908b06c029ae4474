// The curve-tracing engine: the brush follows the finger along the figure and reveals what it passed.

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "tracing/GeometryContainer.h"
#include "tracing/Register.h"
#include "tracing/TraceBrushMover.h"
#include "tracing/TraceCanvasScaler.h"
#include "tracing/TraceFiller.h"
#include "tracing/TraceInput.h"
#include "tracing/TracePainter.h"

namespace tracetest {
namespace tracetest {
namespace {

using namespace Arclet;

std::shared_ptr<engine::Sprite> Solid(int w, int h) {
    auto s = std::make_shared<engine::Sprite>();
    s->texture = engine::gfx::Texture::FromPixels(w, h, std::vector<uint8_t>(size_t(w * h) * 4, 255));
    return s;
}

// A 4 x 2 unit figure (400 x 200 pixels) at the origin: an arc from (-1.5, 0) to (0, 0), a line on to (1.5, 0)
// that needs a new press, and a dot at (1.5, 0.6).
class Trace : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        static bool registered = false;
        if (!registered) Arclet::Register();
        registered = true;
        world_->AddStage(engine::Stage::Input, [] { engine::Input::Instance().BeginFrame(); });
        engine::Input::Instance().Reset();
        engine::Screen::SetWindowSize({1280, 720});
        world_->CreateObject("Camera").AddComponent<engine::Camera>();

        root_ = &world_->CreateObject("Trace");
        root_->SetActive(false);
        auto& figure = world_->CreateObject("Figure", &root_->GetTransform());
        figure.AddComponent<engine::SpriteRenderer>().sprite = Solid(400, 200);
        auto& brush = world_->CreateObject("Brush", &root_->GetTransform());
        brush.AddComponent<engine::SpriteRenderer>().sprite = Solid(30, 30);
        auto& shape = world_->CreateObject("Shape", &root_->GetTransform());
        auto& arc = shape.AddComponent<Curve>();
        arc.Start = {-1.5f, 0, 0};
        arc.StartTangent = {-1.f, 0.5f, 0};
        arc.EndTangent = {-0.5f, 0.5f, 0};
        arc.End = {0, 0, 0};
        auto& line = shape.AddComponent<Line>();
        line.Start = {0, 0, 0};
        line.End = {1.5f, 0, 0};
        auto& dot = shape.AddComponent<Dot>();
        dot.Start = dot.End = {1.5f, 0.6f, 0};
        container_ = &shape.AddComponent<GeometryContainer>();
        container_->Objects = {engine::Handle<Geometry>(&arc), engine::Handle<Geometry>(&line),
                               engine::Handle<Geometry>(&dot)};
        painter_ = &root_->AddComponent<TracePainter>();
        painter_->TraceObject = engine::Handle<engine::Object>(&figure);
        painter_->BrushObject = engine::Handle<engine::Object>(&brush);
        painter_->BrushTexture = Solid(8, 8);
        input_ = &root_->AddComponent<TraceInput>();
        input_->TracePainter = engine::Handle<TracePainter>(painter_);
        input_->GeometryContainer = engine::Handle<GeometryContainer>(container_);
        input_->ConnectRadius = 0.15f;
        input_->OnGeometryStart.Subscribe([this](Geometry*) { events_ += "start "; });
        input_->OnGeometryFinish.Subscribe([this](Geometry*) { events_ += "finish "; });
        input_->OnGeometryCancel.Subscribe([this](Geometry*) { events_ += "cancel "; });
        input_->OnAllGeometryFinish.Subscribe([this](Geometry*) { events_ += "all "; });
        input_->OnBrake.Subscribe([this] { events_ += "brake "; });
    }
    void Begin() {
        root_->SetActive(true);
        Frames(2);
    }
    glm::vec2 Screen(glm::vec2 world) { return engine::Camera::Main()->WorldToScreen({world, 0}); }
    void Press(glm::vec2 at) {
        engine::Input::Instance().Press(0, Screen(at));
        Frames(1);
    }
    void MoveTo(glm::vec2 at) {
        engine::Input::Instance().Move(0, Screen(at));
        Frames(1);
    }
    void Release() {
        engine::Input::Instance().Release(0, engine::Input::Instance().Touches().empty()
                                                 ? glm::vec2(0)
                                                 : engine::Input::Instance().Touches()[0].position);
        Frames(2);
    }
    glm::vec2 BrushAt() const { return glm::vec2(painter_->BrushObject->GetTransform().Position()); }
    /// The mask at a point of the figure (trace space).
    int Revealed(glm::vec2 at) const {
        const glm::vec2 px = painter_->GetDrawPosition(at);
        const auto& mask = *painter_->Mask();
        return mask.Pixels()[size_t(int(px.y)) * size_t(mask.Width()) + size_t(int(px.x))];
    }

    engine::Object* root_ = nullptr;
    GeometryContainer* container_ = nullptr;
    TracePainter* painter_ = nullptr;
    TraceInput* input_ = nullptr;
    std::string events_;
};

TEST_F(Trace, AFastStrokeRevealsTheWholeWayWithoutGapsAndADotTapStampsOnlyTheDot) {
    Begin();
    const auto arc = container_->Segments()[0].Points;
    ASSERT_GT(arc.size(), 16u);
    EXPECT_EQ(glm::vec2(-1.5f, 0), BrushAt());
    EXPECT_EQ(0.f, input_->GetProgress());

    Press({-1.5f, 0});
    MoveTo({-1.9f, 0});  // backwards in forward mode: the brush stays
    EXPECT_EQ(glm::vec2(-1.5f, 0), BrushAt());
    MoveTo({0.05f, 0});  // the whole arc in one frame
    EXPECT_EQ("start finish ", events_);
    EXPECT_EQ(1, input_->GeometryIndex());
    EXPECT_EQ(glm::vec2(0, 0), BrushAt());
    for (size_t i = 0; i + 1 < arc.size(); ++i)
        for (float t : {0.f, 0.5f}) EXPECT_GT(Revealed(glm::vec2(arc[i] + (arc[i + 1] - arc[i]) * t)), 0) << i;
    EXPECT_EQ(0, Revealed({0.75f, 0}));

    // The next piece does not carry on: the finger must lift and press again.
    MoveTo({1.5f, 0});
    EXPECT_EQ(glm::vec2(0, 0), BrushAt());
    Release();
    EXPECT_EQ("start finish cancel ", events_);
    Press({0, 0});
    MoveTo({0.7f, 0});
    EXPECT_NEAR(0.7f, BrushAt().x, 1e-4f);  // only as far as the finger went
    MoveTo({1.6f, 0});
    EXPECT_EQ(glm::vec2(1.5f, 0.6f), BrushAt());  // no mover: the brush jumps to the dot
    Release();
    events_.clear();

    Press({1.5f, 0.6f});
    Release();
    EXPECT_EQ("start finish all ", events_);
    EXPECT_TRUE(input_->Finished());
    EXPECT_FLOAT_EQ(1.f, input_->GetProgress());
    EXPECT_GT(Revealed({1.5f, 0.6f}), 0);
    EXPECT_EQ(0, Revealed({1.5f, 0.3f}));  // no stripe from the line's end to the dot
}

TEST_F(Trace, ABreakRangeOfZeroBreaksADragOffTheBrush) {
    input_->BreakRange = 0;
    Begin();
    Press({-1.45f, 0});
    MoveTo({-1.2f, 0.1f});
    EXPECT_EQ("start brake ", events_);
    EXPECT_FALSE(input_->DragStarted());
    EXPECT_EQ(glm::vec2(-1.5f, 0), BrushAt());
}

TEST_F(Trace, TheMoverAnimatesTheJumpWhileInputWaits) {
    auto& mover = root_->AddComponent<TraceBrushMover>();
    mover.Speed = 4;
    input_->BrushMover = engine::Handle<TraceBrushMoverBase>(&mover);
    painter_->SetBrushAngleFollowPath(true);
    Begin();
    Press({-1.5f, 0});
    MoveTo({0.05f, 0});
    Release();
    Press({0, 0});
    MoveTo({1.6f, 0});
    EXPECT_TRUE(mover.IsBusy());
    Frames(16);  // a quarter of a second at speed 4
    EXPECT_FALSE(mover.IsBusy());
    EXPECT_EQ(glm::vec2(1.5f, 0.6f), BrushAt());
    EXPECT_TRUE(painter_->CanDraw());

    // A jump of no length ends at once, turned to the path's angle (not a NaN).
    GeometryData none;
    mover.OnMoveStarted = mover.OnMoveFinished = nullptr;
    mover.EnableFollowingPath(30);
    mover.StartMove(none, {1, 1, 0}, none, {1, 1, 0});
    mover.Move();
    EXPECT_FALSE(mover.IsBusy());
    EXPECT_NEAR(30.f, painter_->BrushObject->GetTransform().LocalEuler().z, 1e-3f);
}

TEST_F(Trace, TheFillerRevealsUpToAProgressAndAWholeFigureShowsItsFinalDot) {
    auto& filler = root_->AddComponent<TraceFiller>();
    filler.TracePainter = engine::Handle<TracePainter>(painter_);
    filler.GeometryContainer = engine::Handle<GeometryContainer>(container_);
    Begin();
    int g = -1, p = -1;
    filler.UpdateProgress(0, g, p);
    Frames(1);
    EXPECT_EQ(0, g);
    EXPECT_EQ(0, Revealed({-1.5f, 0}));

    // At the boundary between the arc and the line: the line.
    const float boundary = filler.Ranges()[1].Start / filler.Ranges().back().End + 1e-6f;
    filler.UpdateProgress(boundary, g, p);
    EXPECT_EQ(1, g);

    filler.UpdateProgress(1, g, p);
    Frames(1);
    EXPECT_EQ(2, g);
    EXPECT_GT(Revealed({-0.75f, container_->Segments()[0].Points[8].y}), 0);
    EXPECT_GT(Revealed({1.4f, 0}), 0);
    EXPECT_GT(Revealed({1.5f, 0.6f}), 0);  // the final dot
    EXPECT_EQ(0, Revealed({1.5f, 0.3f}));  // pieces that do not carry on are not bridged
}

TEST_F(Trace, ARescaleRebakesAndMeasuresAgain) {
    auto& filler = root_->AddComponent<TraceFiller>();
    filler.TracePainter = engine::Handle<TracePainter>(painter_);
    filler.GeometryContainer = engine::Handle<GeometryContainer>(container_);
    // A figure authored on a canvas brings the canvas helpers along; canvases here draw with the screen and the
    // pointer system is the engine's own, so they must leave the canvas and the event system as they are.
    auto& canvas = world_->CreateObject("Canvas");
    canvas.AddComponent<TraceCanvasHelper>();
    auto& events = world_->CreateObject("EventSystem");
    events.AddComponent<EventSystemHelper>().eventSystem = engine::Handle<engine::Object>(&events);
    // The scaler sits on the figure's container, with the picture beneath it.
    auto& shape = container_->GetObject();
    painter_->TraceObject->GetTransform().SetParent(&shape.GetTransform());
    auto& scaler = shape.AddComponent<TraceCanvasScaler>();
    scaler.Canvas = engine::Handle<engine::Object>(&canvas);
    scaler.Container = engine::Handle<GeometryContainer>(container_);
    scaler.Input = engine::Handle<TraceInput>(input_);
    scaler.Filler = engine::Handle<TraceFiller>(&filler);
    scaler.PixelsPerUnit = 1;
    Begin();
    const float before = input_->Ranges().back().End;
    canvas.GetTransform().SetLocalScale({2, 2, 1});
    Frames(1);
    EXPECT_EQ(glm::vec3(2, 2, 1), shape.GetTransform().LocalScale());
    EXPECT_NEAR(2 * before, input_->Ranges().back().End, 1e-3f);
    EXPECT_NEAR(2 * before, filler.Ranges().back().End, 1e-3f);
    EXPECT_EQ(glm::vec2(-3, 0), BrushAt());
    // The painter measured the figure again: a point of it still maps to the same mask pixel.
    EXPECT_NEAR(painter_->GetDrawPosition({-3, 0}).x, 50.f, 1e-3f);
    EXPECT_EQ(2u, canvas.Components().size());  // the transform and the helper, nothing added
    EXPECT_EQ(2u, events.Components().size());
    // And the rescaled figure still takes a finger where it is now drawn.
    Press({-3, 0});
    MoveTo({0.1f, 0});
    EXPECT_EQ("start finish ", events_);
    EXPECT_EQ(glm::vec2(0, 0), BrushAt());
}

TEST(TraceBrushRenderer, StampsOnePerMaskPixelAndSplitsLongDraws) {
    auto mask = std::make_shared<engine::RenderTexture>(512, 256);
    TraceBrushRenderer r;
    r.Init(2, {engine::gfx::Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 255)), glm::vec4(1),
               engine::RasterBlend::Max});
    r.SetImage({1024, 512});
    r.SetTexture(mask);
    r.DrawLine({100, 100}, {200, 100});
    EXPECT_EQ(50u, r.LastStamps());
    r.DrawLine({300, 300}, {300, 300});
    EXPECT_EQ(1u, r.LastStamps());

    // A zigzag needing more stamps than one draw holds is drawn whole.
    std::vector<glm::vec2> zigzag;
    for (int i = 0; i < 40; ++i) zigzag.push_back({i % 2 ? 1000.f : 10.f, 10.f + float(i) * 12});
    r.DrawLines(zigzag);
    EXPECT_GT(r.LastStamps(), engine::paint::StampMesh::kMaxStamps);
    EXPECT_GT(mask->Pixels()[size_t(int(zigzag[38].y / 2)) * 512 + size_t(int(zigzag[38].x / 2)) + 3], 0);
}

}  // namespace
}  // namespace tracetest
}  // namespace tracetest
