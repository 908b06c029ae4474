// The tracing games' rules: digging by marching squares, evade and collect, connect the dots.

#include <gmock/gmock.h>

#include <cmath>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Tracing/ConnectTheDots.h"
#include "BexaBase/GameTemplates/Tracing/EvadeAndCollect.h"
#include "BexaBase/GameTemplates/Tracing/Register.h"
#include "BexaBase/GameTemplates/Tracing/ScratchCardManager.h"
#include "BexaBase/GameTemplates/Tracing/TracingGameManager.h"
#include "BexaBase/GameTemplates/Tracing/VoxelMap.h"
#include "BexaBase/GameUtils/TimerHoverAction.h"
#include "engine/physics2d/MeshCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace tracinggamestest {
namespace tracinggamestest {
namespace {

using namespace BexaBase::GameTemplates::Tracing;
using kittest::KitFixture;

// Builds small scenes in code and plays them with presses, moves and stepped frames, then checks
// component state, meshes, listener counts and the log. A recurring order matters: an object is
// made inactive, its components are added and their fields and handles set, and only then is it
// activated, so that start-up code finds its settings in place. Templates stay inactive so that
// they take no part in the game themselves. Time passes only through the stepping and input
// helpers, so waits are chosen to outlast the hover timers, walks and fades they cover.
class TracingGames : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
    /// A 2 x 2 unit patch of 2 x 2 chunks of 8 x 8 samples, centred on the origin.
    VoxelMap& Patch() {
        // The chunk is only a template for the map to copy: it carries the renderer, collider and
        // grid that each chunk in the tests is later asked for, and stays inactive.
        auto& chunk = world_->CreateObject("Chunk");
        chunk.AddComponent<engine::MeshRenderer>();
        chunk.AddComponent<engine::physics2d::MeshCollider2D>();
        chunk.AddComponent<VoxelGrid>();
        chunk.SetActive(false);
        auto& o = world_->CreateObject("Patch");
        // Held inactive until the template handle is set; activated earlier, the map would have
        // nothing to build its chunks from.
        o.SetActive(false);
        auto& map = o.AddComponent<VoxelMap>();
        map._voxelGridTemplate = engine::Handle<engine::Object>(&chunk);
        o.SetActive(true);
        return map;
    }
    // Sums the triangles of every chunk as half the absolute cross product, so winding does not
    // matter: (0,0), (1,0), (0,1) gives 0.5. Triangles that overlap count twice, which is how a
    // doubled seam would show up as too large an area.
    static float Area(const VoxelMap& map) {
        float area = 0;
        for (const auto& c : map.Chunks) {
            const auto& m = *c->GetMesh();
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                const glm::vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                                d = m.vertices[m.indices[i + 2]];
                area += 0.5f * std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y));
            }
        }
        return area;
    }
};

TEST_F(TracingGames, DiggingCutsCircleOutlinesWithoutSeamsAndEmptyChunksStopColliding) {
    auto& map = Patch();
    const float vs = map.VoxelSize;
    // Sixteen samples span 2 units, so they lie 0.125 apart, and the mesh reaches only from the
    // first sample's centre to the last one's: 1.875 a side, an area of about 3.516.
    const float solid = (2 - vs) * (2 - vs);  // the outer half sample is never covered
    EXPECT_NEAR(solid, Area(map), 1e-4f);

    // A hole in the middle of chunk 0: crossings on cell edges lie on the circle, or stay at an edge's middle
    // where that already holds the whole circle (a crossing only ever moves to enlarge the hole).
    VoxelStencil_Circle circle;
    circle.Initialize(true, 0.3f);
    // Edits are given in units from the patch's lower left corner, not in world space: {0.5, 0.5}
    // is the middle of chunk 0, and the patch ends at {2, 2}.
    map.EditVoxels({0.5f, 0.5f}, circle);
    const auto& mesh = *map.Chunks[0]->GetMesh();
    int onCircle = 0;
    for (const auto& v : mesh.vertices) {
        const float r = glm::distance(glm::vec2(v), glm::vec2(0.5f, 0.5f));
        // Sample centres lie at odd multiples of half a sample. With samples 0.125 apart, 0.1875
        // gives 1.5 - 0.5 = 1, a whole number and so on the lattice; 0.125 gives 0.5 and is not. A
        // vertex on the lattice in both axes is a sample itself, and the rest are crossings on
        // cell edges.
        const auto onLattice = [vs](float c) { return std::abs(c / vs - 0.5f - std::round(c / vs - 0.5f)) < 1e-3f; };
        const bool onCentres = onLattice(v.x) && onLattice(v.y);
        if (onCentres) continue;
        // No crossing may lie inside the hole, or part of the circle would still be covered.
        EXPECT_GT(r, 0.3f - 1e-4f) << v.x << "," << v.y;
        if (std::abs(r - 0.3f) < 1e-4f) ++onCircle;
    }
    EXPECT_GE(onCircle, 8);

    // Across the seam between chunks 0 and 1: the area lost is the circle's, near enough, with nothing more.
    const float before = Area(map);
    map.EditVoxels({1.0f, 0.5f}, circle);
    EXPECT_NEAR(float(M_PI) * 0.09f, before - Area(map), 0.02f);

    // Everything dug: no mesh and no collision; filled again, both come back.
    VoxelStencil all;
    // A reach of 3 from the middle {1, 1} goes well past every side of the 2 x 2 patch, so one
    // edit touches all the samples. True as the first argument digs, false fills.
    all.Initialize(true, 3);
    map.EditVoxels({1, 1}, all);
    for (const auto& c : map.Chunks) {
        EXPECT_TRUE(c->GetMesh()->vertices.empty());
        EXPECT_FALSE(c->GetObject().GetComponent<engine::physics2d::MeshCollider2D>()->Enabled());
    }
    all.Initialize(false, 3);
    map.EditVoxels({1, 1}, all);
    EXPECT_NEAR(solid, Area(map), 1e-4f);
    // Chunk 3 is the one diagonally across from chunk 0, so its collider coming back shows that
    // the refill reached the far corner too.
    EXPECT_TRUE(map.Chunks[3]->GetObject().GetComponent<engine::physics2d::MeshCollider2D>()->Enabled());
}

TEST_F(TracingGames, TheDiggingFingerEditsUnderItAndRefusesAnUnknownTool) {
    auto& map = Patch();
    auto& editor = map.GetObject().AddComponent<VoxelEditor>();
    editor._voxelMap = engine::Handle<VoxelMap>(&map);
    editor._radius = 1;
    editor._stencilIndex = 1;
    Frames(1);
    // The refused tool comes before the press on purpose: the digging checked below then also
    // shows that the editor goes on working after a bad index.
    editor.SwitchStencil(2);
    EXPECT_THAT(log_, testing::HasSubstr("Stencil Index out of range"));
    Press({-0.5f, -0.5f, 0});
    Release();
    EXPECT_GT(map.DugShare(), 0.f);
    // The press at world {-0.5, -0.5} is {0.5, 0.5} from the patch's corner. Sample (4, 4) of
    // chunk 0 is centred at 4.5 x 0.125 = 0.5625 on both axes, less than 0.1 units from the
    // finger. The same sample of chunk 3 is more than a unit away on each axis and must stay
    // solid.
    EXPECT_FALSE(map.Chunks[0]->At(4, 4).State);  // under the finger
    EXPECT_TRUE(map.Chunks[3]->At(4, 4).State);
}

TEST_F(TracingGames, EvadeAndCollectPlacesWithinBoundedTriesAndRelaysEachEndOnce) {
    auto& obstacle = world_->CreateObject("Rock");
    obstacle.AddComponent<engine::physics2d::CircleCollider2D>().radius = 1;
    obstacle.AddComponent<PathTracingObstacle>();
    obstacle.SetActive(false);
    auto& holder = world_->CreateObject("Holder");
    auto& walkerObject = world_->CreateObject("Walker", &holder.GetTransform());
    walkerObject.GetTransform().SetPosition({0, 100, 0});  // out of the placements' way
    auto& walker = walkerObject.AddComponent<EvadeAndCollectTracingCharacterController>();
    walker.speed = 10;
    auto& game = world_->CreateObject("Game");
    // Kept inactive until the templates, the limits and the end listener are set, since the pieces
    // are laid out once the game starts.
    game.SetActive(false);
    auto& handler = game.AddComponent<EvadeAndCollectPathTracingGameHandler>();
    handler.tracingObject = engine::Handle<engine::Object>(&holder);
    handler.obstacleTemplates = {engine::Handle<engine::Object>(&obstacle)};
    handler.maxObstaclesToSpawn = 500;  // far more than the screen holds
    handler.maxPickupsToSpawn = 0;
    int ends = 0, hits = 0;
    handler.onCharacterEndReachedEvent.AddListener([&] { ++ends; });
    game.SetActive(true);
    Frames(1);
    const auto& spawned = handler.Spawned();
    EXPECT_GT(spawned.size(), 3u);
    EXPECT_LT(spawned.size(), 500u);
    // Asking for 500 pieces forces the layout to run out of room. It must give up with this
    // message instead of trying for ever, and keep the pieces it has already placed.
    EXPECT_THAT(log_, testing::HasSubstr("No free place"));
    // Every pair is compared. Two rocks of radius 1 touch at a distance of 2, so anything above
    // that means no overlap.
    for (size_t i = 0; i < spawned.size(); ++i)
        for (size_t j = i + 1; j < spawned.size(); ++j)
            EXPECT_GT(glm::distance(spawned[i]->GetTransform().Position(), spawned[j]->GetTransform().Position()), 2.f);
    // Nothing in the test joins the rock to the walker, so a count of one shows that the handler
    // wired the spawned copy to it, and did so just once.
    walker.onInCorrectPickup.AddListener([&] { ++hits; });
    spawned[0]->GetComponent<PathTracingObstacle>()->InvokeHit();
    EXPECT_EQ(1, hits);

    auto& lineTemplate = world_->CreateObject("Line");
    lineTemplate.AddComponent<engine::LineRenderer>();
    // Each stroke gets its own copy of the line and returns a handle to it, which turns false once
    // the line is destroyed. That lets the checks below see which lines the handler has cleared
    // away.
    const auto stroke = [&](float y) {
        auto& line = world_->Instantiate(lineTemplate);
        handler.MoveCharacter({{0, y, 0}, {1, y, 0}, {2, y, 0}},
                              engine::Handle<engine::LineRenderer>(line.GetComponent<engine::LineRenderer>()));
        return engine::Handle<engine::Object>(&line);
    };
    const auto first = stroke(100);
    Frames(3);
    const auto second = stroke(101);  // during the first walk: its line goes
    Frames(1);
    EXPECT_FALSE(first);
    Frames(60);
    // The interrupted walk raises no end of its own; only the second stroke's walk counts.
    EXPECT_EQ(1, ends);
    EXPECT_FALSE(second);
    // A third walk after two earlier strokes would reveal listeners left over from them: the count
    // would jump by more than one.
    stroke(102);
    Frames(60);
    EXPECT_EQ(2, ends);  // once a walk, however many strokes came before
}

TEST_F(TracingGames, StrokesTheirWalkersAndPlacementsKeepInsideThePlayArea) {
    using BexaBase::GameTemplates::Utilities::PlayArea;
    auto& areaObject = world_->CreateObject("Lawn");
    areaObject.GetTransform().SetPosition({1, 0, 0});
    auto& area = areaObject.AddComponent<PlayArea>();
    area.halfSize = {3, 2};  // x from -2 to 4, y from -2 to 2
    auto& lineTemplate = world_->CreateObject("Line");
    lineTemplate.AddComponent<engine::LineRenderer>();
    lineTemplate.SetActive(false);
    auto& walkerTemplate = world_->CreateObject("Walker Holder");
    world_->CreateObject("Walker", &walkerTemplate.GetTransform()).AddComponent<TracingCharacterController>().speed = 8;
    walkerTemplate.SetActive(false);
    auto& game = world_->CreateObject("Game");
    game.SetActive(false);
    auto& swipe = game.AddComponent<DrawingSwipeHandler>();
    swipe._lineRendererTemplate = engine::Handle<engine::Object>(&lineTemplate);
    swipe._playArea = engine::Handle<PlayArea>(&area);
    swipe._edgeInset = 0.5f;
    auto& handler = game.AddComponent<PathTracingGameHandler>();
    handler.character = engine::Handle<engine::Object>(&walkerTemplate);
    game.SetActive(true);
    Frames(1);
    // A stroke from inside out across the top right corner, and a stroke begun outside on the left.
    const auto inside = [](glm::vec3 p) {
        // The area less the inset of 0.5 on every side: x from -2 + 0.5 to 4 - 0.5, and y within 2
        // - 0.5. The small margin allows for float rounding. The evade-and-collect pieces are held
        // to the same bounds, so both insets must stay equal.
        return p.x >= -1.5f - 1e-4f && p.x <= 3.5f + 1e-4f && std::abs(p.y) <= 1.5f + 1e-4f;
    };
    for (auto [from, to] :
         {std::pair{glm::vec3(0, 0, 0), glm::vec3(7, 5, 0)}, {glm::vec3(-6, 1, 0), glm::vec3(2, -4, 0)}}) {
        Press(from);
        MoveTo(to, 20);
        Release();
        Frames(1);
        const auto points = swipe.Current().points;
        ASSERT_GT(points.size(), 3u);
        for (const auto& p : points) EXPECT_TRUE(inside(p)) << p.x << "," << p.y;
        // The two axes are limited separately. The first stroke aims at x = 7 and ends at 3.5; the
        // second leaves through the bottom at x = 2, which is within the area, so its last point
        // keeps x = 2.
        EXPECT_NEAR(std::min(to.x, 3.5f), points.back().x, 1e-4f) << "the stroke runs along the edge, not off it";
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            // Walkers are looked up again every frame because the handler makes them from the
            // template during play; the inactive ones are passed over.
            for (auto* walker : world_->FindComponents<TracingCharacterController>())
                if (walker->GetObject().ActiveInHierarchy()) {
                    const glm::vec3 at = walker->GetTransform().Position();
                    // The walker is held to the area itself, half a unit wider than the bounds on
                    // the stroke's points.
                    EXPECT_TRUE(at.x >= -2 && at.x <= 4 && std::abs(at.y) <= 2) << at.x << "," << at.y;
                }
        }
    }

    // The pieces of an evade-and-collect level are laid out inside it too, clear of its edges.
    auto& rock = world_->CreateObject("Rock");
    rock.AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.3f;
    rock.SetActive(false);
    auto& level = world_->CreateObject("Level");
    level.SetActive(false);
    auto& evade = level.AddComponent<EvadeAndCollectPathTracingGameHandler>();
    evade.obstacleTemplates = {engine::Handle<engine::Object>(&rock)};
    evade.maxObstaclesToSpawn = 40;
    evade.maxPickupsToSpawn = 0;
    evade.playArea = engine::Handle<PlayArea>(&area);
    // Matches the swipe's edge inset, so that the check made for the strokes serves the pieces as
    // well.
    evade.placementInset = 0.5f;
    level.SetActive(true);
    Frames(1);
    ASSERT_FALSE(evade.Spawned().empty());
    for (const auto& piece : evade.Spawned()) EXPECT_TRUE(inside(piece->GetTransform().Position()));
}

TEST_F(TracingGames, ConnectingTheDotsInOrderAndNeverPastTheLast) {
    auto& root = world_->CreateObject("CTD");
    root.SetActive(false);
    auto& handler = root.AddComponent<CTDHandler>();
    auto& pen = Make<CTDPen>(
        "Pen", {0, 0, 0}, [](CTDPen& p) { p.isHover = true; }, {0.4f, 0.4f}, &root.GetTransform());
    // Switched off while the hover timer is added, so that its 0.3 seconds are set before the
    // timer can start.
    pen.GetObject().SetActive(false);
    pen.GetObject().GetComponent<engine::SpriteRenderer>()->layer = engine::DrawLayer::Foreground;  // above the dots
    pen.GetObject().AddComponent<BexaBase::GameUtils::TimerHoverAction>().TimeInSeconds = 0.3f;
    pen.GetObject().SetActive(true);
    // The order of the children is the order of play. They are all named Dot here, and the handler
    // renames them by place, counting from 1.
    auto& dots = world_->CreateObject("Dots", &root.GetTransform());
    for (glm::vec3 at : {glm::vec3(-3, 0, 0), glm::vec3(0, 2, 0), glm::vec3(3, 0, 0)})
        world_->CreateObject("Dot", &dots.GetTransform()).GetTransform().SetPosition(at);
    handler.dotsParent = engine::Handle<engine::Object>(&dots);
    int connected = 0, all = 0;
    handler.onDotConnected.AddListener([&] { ++connected; });
    handler.onAllDotsConnected.AddListener([&] { ++all; });
    root.SetActive(true);
    Seconds(2);  // the dots pop in
    EXPECT_EQ("DOT 3", dots.GetTransform().Child(2).GetObject().Name());
    // The pen starts on the first dot, which therefore counts as reached: the index, counted from
    // 0, already points at the second dot.
    EXPECT_EQ(glm::vec3(-3, 0, 0), pen.GetTransform().Position());

    // A tap on the wrong dot does nothing; on the next one it connects.
    Press({3, 0, 0});
    Release();
    EXPECT_EQ(1, handler.CurrentDotIndex());
    Press({0, 2, 0});
    Release();
    EXPECT_EQ(2, handler.CurrentDotIndex());
    EXPECT_EQ(1, connected);
    Seconds(1);

    // The pen rested on the last dot: it connects once, with no connect event, and the game ends.
    Press(pen.GetTransform().Position());
    MoveTo({3, 0, 0});
    Seconds(0.4);              // the pen catches up with the finger
    MoveTo({3.05f, 0, 0}, 2);  // and a little move finds the dot under it
    // Longer than the pen's 0.3 second hover time, so resting here is enough to connect without a
    // tap.
    Seconds(0.5);
    Release();
    Seconds(0.5);
    // An index of 3 equals the number of dots, meaning that none is left. The later tap must not
    // push it further.
    EXPECT_EQ(3, handler.CurrentDotIndex());
    Press({3, 0, 0});  // the last dot is still tappable: nothing more happens
    Release();
    Seconds(2);
    EXPECT_EQ(3, handler.CurrentDotIndex());
    EXPECT_EQ(1, connected);
    EXPECT_EQ(1, all);
}

TEST_F(TracingGames, ScratchingRemovesCellsUnderTheFingerAndEndsOnce) {
    auto& picture = world_->CreateObject("Picture");
    // Starts faint, so that the alpha of 1 checked at the end can only come from the reveal.
    picture.AddComponent<engine::SpriteRenderer>().color = {1, 1, 1, 0.3f};
    auto& cells = world_->CreateObject("Cells");
    for (int i = 0; i < 4; ++i) {
        auto& cell = world_->CreateObject("Cell", &cells.GetTransform());
        // Four cells in a row at x = -1.5, -0.5, 0.5 and 1.5, one unit apart, so each stroke below
        // can pass over exactly two of them.
        cell.GetTransform().SetPosition({float(i) - 1.5f, 0, 0});
        cell.AddComponent<engine::physics2d::BoxCollider2D>();
    }
    auto& o = world_->CreateObject("Card");
    o.SetActive(false);
    auto& card = o.AddComponent<ScratchCardManager>();
    card._colliderParent = engine::Handle<engine::Object>(&cells);
    card._finalImageSpriteRenderer =
        engine::Handle<engine::SpriteRenderer>(picture.GetComponent<engine::SpriteRenderer>());
    card._cardSize = {2, 1};
    int downs = 0, ups = 0, done = 0;
    card.OnPointerDownEvent.AddListener([&] { ++downs; });
    card.OnPointerUpEvent.AddListener([&] { ++ups; });
    card.OnGameComplete.AddListener([&] { ++done; });
    o.SetActive(true);
    Frames(1);
    Press({-1.5f, 0, 0});
    MoveTo({-0.5f, 0, 0});
    Release();
    Frames(1);
    // The stroke from -1.5 to -0.5 took the first two cells of four, leaving 2 and a progress of
    // 0.5.
    EXPECT_EQ(2u, card.Remaining());
    EXPECT_FLOAT_EQ(0.5f, card.Progress());
    EXPECT_EQ(1, downs);
    EXPECT_EQ(1, ups);
    Press({5, 5, 0});  // outside the card: no press
    Release();
    EXPECT_EQ(1, downs);
    Press({0.5f, 0, 0});
    MoveTo({1.5f, 0, 0});
    // One more move after the finger has reached the last cell: finishing must not be reported a
    // second time.
    MoveTo({1.5f, 0.2f, 0});
    Release();
    // Leaves time for the picture to fade in fully before its alpha is read.
    Seconds(1.2);
    EXPECT_EQ(1, done);
    EXPECT_FLOAT_EQ(1.f, picture.GetComponent<engine::SpriteRenderer>()->color.a);
}

TEST_F(TracingGames, RubbingTheFoilTakesItAwayAlongTheFingerAndCountsWhatIsGone) {
    // A foil 4 x 2 units over the picture; the finger rubs a band 1 unit wide.
    auto& picture = world_->CreateObject("Picture");
    picture.AddComponent<engine::SpriteRenderer>().color = {1, 1, 1, 0.3f};
    auto& foil = world_->CreateObject("Foil");
    auto sprite = std::make_shared<engine::Sprite>();
    // All bytes are 200, so an untouched pixel has an alpha of 200. At 400 x 200 pixels for 4 x 2
    // units, 100 pixels make one unit.
    sprite->texture = engine::gfx::Texture::FromPixels(400, 200, std::vector<uint8_t>(400 * 200 * 4, 200));
    auto& cover = foil.AddComponent<engine::SpriteRenderer>();
    cover.sprite = sprite;
    auto& o = world_->CreateObject("Card");
    o.SetActive(false);
    auto& card = o.AddComponent<ScratchCardManager>();
    card._finalImageSpriteRenderer =
        engine::Handle<engine::SpriteRenderer>(picture.GetComponent<engine::SpriteRenderer>());
    card._cover = engine::Handle<engine::SpriteRenderer>(&cover);
    // Half the foil's 4 x 2 units, as the card is centred on the origin.
    card._cardSize = {2, 1};
    card._scratchWidth = 1;
    card._revealShare = 0.9f;
    int downs = 0, done = 0;
    card.OnPointerDownEvent.AddListener([&] { ++downs; });
    card.OnGameComplete.AddListener([&] { ++done; });
    o.SetActive(true);
    Frames(1);
    EXPECT_NE(sprite, cover.sprite) << "the shared picture itself is never rubbed";
    // Reads the alpha byte, the fourth of each pixel, through cover.sprite every time: the
    // renderer holds its own copy by now, and the first sprite would show no rubbing.
    const auto alphaAt = [&](int x, int y) { return cover.sprite->texture->Pixels()[size_t(y * 400 + x) * 4 + 3]; };

    // One stroke along the middle: a smooth band, as wide as the scratch, of about a quarter of the foil.
    Press({-1.5f, 0, 0});
    MoveTo({1.5f, 0, 0});
    Release();
    Frames(1);
    EXPECT_EQ(1, downs);
    // Pixel (200, 100) is the foil's middle and (100, 100) lies one unit to its left, both on the
    // stroke. Pixel (200, 190) is 0.9 units from the middle line, while the band reaches only 0.5.
    EXPECT_LT(alphaAt(200, 100), ScratchCardManager::kRubbedAlpha) << "under the finger's path";
    EXPECT_LT(alphaAt(100, 100), ScratchCardManager::kRubbedAlpha) << "between two frames' points: no gaps";
    EXPECT_EQ(200, alphaAt(200, 190)) << "beyond the band's edge";
    // The straight part of the band is 3 x 1 units of a foil of 8, or 0.375, which is between the
    // two limits.
    EXPECT_GT(card.Progress(), 0.25f);
    EXPECT_LT(card.Progress(), 0.5f);
    EXPECT_EQ(0, done);
    // Going over the same band again rubs little more off: only its soft edges.
    const float once = card.Progress();
    Press({1.5f, 0, 0});
    MoveTo({-1.5f, 0, 0});
    Release();
    EXPECT_NEAR(once, card.Progress(), 0.05f);

    // Rows over the rest: past nine tenths the game ends, once, and what foil is left fades with the picture coming in.
    for (float y : {-0.8f, -0.4f, 0.4f, 0.8f}) {
        // Each row begins and ends 0.2 units beyond the foil's sides at -2 and 2, and neighbouring
        // rows overlap, so no strip is left between them.
        Press({-2.2f, y, 0});
        MoveTo({2.2f, y, 0});
        Release();
    }
    Press({-2.2f, 0, 0});
    MoveTo({2.2f, 0, 0});
    Release();
    Seconds(1.2);
    EXPECT_EQ(1, done);
    EXPECT_GE(card.Progress(), 0.9f);
    EXPECT_FLOAT_EQ(1.f, picture.GetComponent<engine::SpriteRenderer>()->color.a);
    EXPECT_FLOAT_EQ(0.f, cover.color.a);
}

TEST_F(TracingGames, TheAdapterRelaysOncePerCallbackHoweverOftenItIsReEnabled) {
    auto& o = world_->CreateObject("Figure");
    o.SetActive(false);
    auto& input = o.AddComponent<Arclet::TraceInput>();
    auto& adapter = o.AddComponent<TracingGameManager>();
    adapter.traceInput = engine::Handle<Arclet::TraceInput>(&input);
    kittest::Notes notes;
    adapter.OnTraceStart.AddListener(notes.Note("start"));
    adapter.OnPointerDown.AddListener(notes.Note("down"));
    adapter.OnPointerUp.AddListener(notes.Note("up"));
    adapter.OnTraceComplete.AddListener(notes.Note("complete"));
    o.SetActive(true);
    // Off and on again must leave a single subscription; a second one would double every note
    // below.
    adapter.SetEnabled(false);
    adapter.SetEnabled(true);
    EXPECT_EQ(1u, input.OnGeometryStart.Count());
    // The first start is noted as "start", but the one after a cancel as "down": a trace starts
    // once, and later strokes only put the pointer down again.
    input.OnGeometryStart(nullptr);
    input.OnGeometryCancel(nullptr);
    input.OnGeometryStart(nullptr);
    input.OnAllGeometryFinish(nullptr);
    EXPECT_EQ("start up down complete", notes.Joined());
    o.SetActive(false);
    // Deactivating the object has to remove the adapter's listeners from the input.
    EXPECT_EQ(0u, input.OnAllGeometryFinish.Count());
    // The brush calls write straight to the input, so they take effect even though the object is
    // inactive: 0 on up and -1 on down.
    adapter.BrushObject_OnPointerUp();
    EXPECT_EQ(0, input.BreakRange);
    adapter.BrushObject_OnPointerDown();
    EXPECT_EQ(-1, input.BreakRange);
}

}  // namespace
}  // namespace tracinggamestest
}  // namespace tracinggamestest
