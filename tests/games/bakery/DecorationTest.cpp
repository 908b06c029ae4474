// Decorations stamped into a painted surface: what a tap and a drag stamp, how a stamp lands, and the painting it
// leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include "../../BexaBase/GameUtils/KitFixture.h"
#include "../../platform/TestSupport.h"

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "games/bakery/DecorationGame.h"
#include "games/bakery/DecorationSpawner.h"
#include "games/bakery/SaveLoadSprite.h"
#include "platform/Files.h"
#include "platform/Settings.h"

namespace decorationtest {
namespace decorationtest {
namespace {

using Bakery::DecorationSpawner;
using BexaBase::Core::GameTemplates::Coloring::PaintBoard;

// The tests run a DecorationSpawner over a clear PaintBoard, feed it simulated presses and moves,
// and read the painted pixels back. A stamp shows in two steps: an object named after its sprite
// falls while the pixels below stay clear, then it vanishes and its picture is in the paint. The
// fixture counts the spawner's events, so a test can tell a stamp begun from one that has landed.
// The last tests save the painting to a file and load it back as a sprite.
constexpr int kSurfaceW = 800, kSurfaceH = 400;  // 8 x 4 units at 100 pixels a unit
constexpr glm::u8vec4 kClear{0, 0, 0, 0};
constexpr glm::u8vec4 kGreen{40, 200, 60, 255};

// Fills a buffer of four bytes a pixel with one colour; the clear surface takes 800 x 400 x 4 =
// 1,280,000 bytes. The name matters, since the tests find a falling decoration in the world by its
// sprite's name.
std::shared_ptr<engine::Sprite> Solid(const std::string& name, int w, int h, glm::u8vec4 c) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = engine::gfx::Texture::FromPixels(w, h, std::move(px));
    return sprite;
}

class Decorations : public kittest::KitFixture {
protected:
    /// A clear 8 x 4 surface at the origin that stamps a 20-pixel green square at scale 0.5.
    DecorationSpawner& Surface() {
        auto& spawner = Make<DecorationSpawner>("Surface", {0, 0, 0},
                                                [this](DecorationSpawner& s) {
                                                    auto& o = s.GetObject();
                                                    o.GetComponent<engine::SpriteRenderer>()->sprite =
                                                        Solid("clear", kSurfaceW, kSurfaceH, kClear);
                                                    o.AddComponent<PaintBoard>();
                                                    // With a single sprite in the list every stamp must
                                                    // be the green one, whichever way the spawner
                                                    // chooses.
                                                    s._decorationSprites = {Solid("sprinkle", 20, 20, kGreen)};
                                                    // The counters belong to the fixture, not to the
                                                    // spawner, so they outlive a world that is torn down
                                                    // in the middle of a test.
                                                    s.BeforeSpawnEvent.AddListener([this] { ++stamps_; });
                                                    s.AfterSpawnEvent.AddListener([this] { ++landed_; });
                                                    s.OnDragEvent.AddListener([this](glm::vec3) { ++drags_; });
                                                },
                                                {8, 4});
        Frames(2);
        return spawner;
    }
    // Turns a world point into a pixel, which works only while the surface stands at the origin:
    // (1, 0.5) gives (100, 50) + (400, 200) = (500, 250). Rounding comes first, because 1.02 x 100
    // in floats may fall just short of 102. x must stay below 4, as 4 would give column 800, one
    // past the last.
    static glm::u8vec4 PixelAtWorld(DecorationSpawner& s, glm::vec2 world) {
        const glm::ivec2 p = glm::ivec2(glm::round(world * 100.f)) + glm::ivec2(kSurfaceW / 2, kSurfaceH / 2);
        return s.PaintManager()->Painter()->PixelAt(p.x, p.y);
    }
    void Tap(glm::vec3 at) {
        Press(at);
        Release();
    }
    // Null means that no drop is in the air, either because none was made or because it has
    // already become paint.
    engine::Object* Falling() const { return world_->Find("sprinkle"); }

    int stamps_ = 0, landed_ = 0, drags_ = 0;
};

TEST_F(Decorations, TheSurfaceIsSetUpForStampsOnly) {
    auto& s = Surface();
    ASSERT_NE(nullptr, s.PaintManager());
    EXPECT_FALSE(s.PaintManager()->takeInput);
    // This is the scale of the painted stamp, 0.4 x 20 = 8 pixels, and not the 0.5 at which the
    // falling decoration is drawn.
    EXPECT_FLOAT_EQ(0.4f, s.PaintManager()->brushSize);
}

TEST_F(Decorations, ATapDropsADecorationThatBecomesPaintWhereItLands) {
    auto& s = Surface();
    // Waits longer than the one second that spaces the stamps of a lingering finger, so that
    // spacing has no part in what follows.
    Seconds(1.5);
    const double before = s._lastTime;
    Tap({1, 0.5f, 0});
    ASSERT_EQ(1, stamps_);
    engine::Object* drop = Falling();
    ASSERT_NE(nullptr, drop);
    const auto* r = drop->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(engine::DrawLayer::Midground, r->layer);
    EXPECT_EQ(DecorationSpawner::kDecorationOrder, r->order);
    EXPECT_FLOAT_EQ(0.5f, drop->GetTransform().LocalScale().x);
    EXPECT_GT(drop->GetTransform().Position().y, 0.5f);  // still falling from a unit above
    // Nothing may be painted before the drop lands.
    EXPECT_EQ(kClear, PixelAtWorld(s, {1, 0.5f}));
    Seconds(0.35);
    EXPECT_EQ(1, landed_);
    EXPECT_EQ(nullptr, Falling());
    // The painted stamp keeps the decoration's own colour and is 8 pixels across (scale 0.4 of 20).
    EXPECT_EQ(kGreen, PixelAtWorld(s, {1, 0.5f}));
    // Pixel (502, 252) is two from the centre on both axes, inside the stamp's half width of 4 at
    // any rotation.
    EXPECT_EQ(kGreen, PixelAtWorld(s, {1.02f, 0.52f}));
    // Pixel 508 is eight from the centre, beyond even a corner of the stamp at 4 x 1.41 = 5.7, so
    // the check holds however the decoration is turned.
    EXPECT_EQ(kClear, PixelAtWorld(s, {1.08f, 0.5f}));
    EXPECT_EQ(before, s._lastTime);  // a tap does not hold back the next drag stamp
    // Taps right after one another, on the same spot, all stamp.
    Tap({1, 0.5f, 0});
    Tap({1, 0.5f, 0});
    EXPECT_EQ(3, stamps_);
    // With no decorations to choose from nothing drops.
    s.SetDecorationSprite({});
    Tap({-1, 0, 0});
    Seconds(0.5);
    EXPECT_EQ(nullptr, Falling());
    EXPECT_EQ(kClear, PixelAtWorld(s, {-1, 0}));
    // The three counted stamps have all landed, and the tap with an empty list added none.
    EXPECT_EQ(3, landed_);
}

TEST_F(Decorations, ADragStampsAtEachUnitMovedAndOnlyOnceASecondWhileItLingers) {
    struct Case {
        const char* what;
        float fromX, toX, seconds;
        int stamps;
    };
    // In the fast case the stamps fall on moves 1, 5, 9, 13 and 17, as the next would need move 21
    // of 20. In the slow case they come at about 0, 1 and 2 seconds.
    const Case cases[] = {
        // 0.3 units a frame: a stamp at every fourth move, 1.2 units on.
        {"fast, 6 units in 20 frames", -3, 3, 20 / 60.f, 5},
        // Never a unit from the first stamp: one at the start and one a second for 2.5 s.
        {"slow, 0.8 units in 2.5 s", -2, -1.2f, 2.5f, 3},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {  // a fresh world for each case
            TearDown();
            SetUp();
            // SetUp builds a new world but leaves these counters alone, so without the reset the
            // second case would start from the first one's 5.
            stamps_ = drags_ = landed_ = 0;
        }
        first = false;
        Surface();
        Seconds(1.5);
        Press({c.fromX, 0, 0});
        // Adding 0.5 before the cut to int rounds to the nearest frame; 20 / 60 x 60 in floats
        // could otherwise come out as 19.
        MoveTo({c.toX, 0, 0}, int(c.seconds * 60 + 0.5f));
        Release();
        EXPECT_EQ(c.stamps, stamps_) << c.what;
        EXPECT_EQ(c.stamps, drags_) << c.what;
    }
}

TEST_F(Decorations, ADragOffTheSurfaceIsReportedButStampsNothingThere) {
    auto& s = Surface();
    Seconds(1.5);
    Press({3.5f, 0, 0});
    MoveTo({9.5f, 0, 0}, 20);
    Release();
    // The moves are 6 / 20 = 0.3 units each: the first ends at 3.8 and the second at 4.1, past the
    // edge at 4.
    EXPECT_EQ(1, stamps_);  // only the first move, still on the surface
    // Spaced a unit apart like stamps, 20 moves would give only 5 reports. Off the surface the
    // last position stays where the last stamp was, so the finger remains more than a unit away
    // and the reports keep coming.
    EXPECT_GT(drags_, 10);
    EXPECT_LT(s._lastPosition.x, 4.f);
}

TEST_F(Decorations, TheButtonsChooseTheKindAndDeleteWipesEveryStampButKeepsIt) {
    auto& spawner = Surface();
    auto button = [this](const std::string& name) -> engine::Button& {
        engine::Object& o = world_->CreateObject(name);
        o.AddComponent<engine::Image>();
        return o.AddComponent<engine::Button>();
    };
    auto& sprinkles = button("Sprinkles");
    auto& berries = button("Berries");
    auto& bin = button("Delete");
    const auto berry = Solid("berry", 20, 20, {230, 30, 60, 255});
    engine::Object& o = world_->CreateObject("Decorating");
    // The object stays inactive until its buttons, kinds and spawner are filled in, so the game
    // does not start on half-set fields.
    o.SetActive(false);
    auto& game = o.AddComponent<Bakery::DecorationGame>();
    // The third value marks a kind that stands upright. The first entry leaves it out, and is the
    // kind selected at the start without a press.
    game._decorationData = {{&sprinkles, spawner._decorationSprites}, {&berries, {berry}, true}};
    game._decorationSpawner = &spawner;
    game._deleteButton = &bin;
    o.SetActive(true);
    Frames(2);
    auto color = [](engine::Button& b) { return b.GetObject().GetComponent<engine::Image>()->color; };
    EXPECT_EQ(Bakery::DecorationGame::kSelected, color(sprinkles));
    EXPECT_EQ(Bakery::DecorationGame::kUnselected, color(berries));
    EXPECT_FALSE(spawner._upright);
    berries.onClick.Raise();
    EXPECT_TRUE(spawner._upright);
    EXPECT_EQ(Bakery::DecorationGame::kUnselected, color(sprinkles));
    EXPECT_EQ(Bakery::DecorationGame::kSelected, color(berries));
    ASSERT_EQ(1u, spawner._decorationSprites.size());
    EXPECT_EQ(berry, spawner._decorationSprites.front());
    Seconds(1);
    // The berries stand up, as candles do: each drop leans a little at most, never lies on its side.
    for (int i = 0; i < 12; ++i) {
        Tap({1, 0.5f, 0});
        const float lean = world_->Find("berry")->GetTransform().LocalEuler().z;
        // The remainder folds the angle into -180 to 180, so a lean of 355 degrees counts as 5 and
        // not as a drop lying far over.
        EXPECT_LE(std::abs(std::remainder(lean, 360.f)), float(DecorationSpawner::kUprightLean)) << lean;
        Seconds(0.3);
    }
    // A second spot, far from the first, shows that the wipe reaches the whole surface.
    Tap({-2, -1, 0});
    Seconds(0.5);
    EXPECT_EQ(glm::u8vec4(230, 30, 60, 255), PixelAtWorld(spawner, {1, 0.5f}));
    bin.onClick.Raise();
    for (auto& px : {glm::vec2(1, 0.5f), glm::vec2(-2, -1)}) EXPECT_EQ(kClear, PixelAtWorld(spawner, px));
    EXPECT_EQ(berry, spawner._decorationSprites.front());
}

class SavedPicture : public Decorations {
protected:
    void SetUp() override {
        Decorations::SetUp();
        // The folder is opened after the base set-up and left before the base tear-down, because
        // the saved pictures lie under the fixture's own folder_.
        platform::Settings::Open(folder_);
    }
    void TearDown() override {
        platform::Settings::Open({});
        Decorations::TearDown();
    }
    // The saver keeps plain pointers to the board and the renderer, so both must already exist and
    // stay alive while it is used.
    Bakery::SaveLoadSprite& Saver(DecorationSpawner& surface, engine::SpriteRenderer* shown) {
        auto& saver = world_->CreateObject("Saver").AddComponent<Bakery::SaveLoadSprite>();
        saver._fileName = "cake.png";
        saver._paintManager = surface.PaintManager();
        saver._spriteRenderer = shown;
        return saver;
    }
    engine::SpriteRenderer& Plate() {
        auto& r = world_->CreateObject("Plate").AddComponent<engine::SpriteRenderer>();
        // At 4 x 4 pixels the plate cannot be mistaken for a loaded 800 x 400 painting.
        r.sprite = Solid("plate", 4, 4, {255, 255, 255, 255});
        return r;
    }
};

TEST_F(SavedPicture, TheSecondSaveReplacesTheFirstAndLoadsAsASpriteOfItsSize) {
    auto& surface = Surface();
    auto& plate = Plate();
    auto& saver = Saver(surface, &plate);
    EXPECT_EQ(folder_ / "Tobrel" / "Generated" / "cake.png", saver.FilePath());
    Seconds(1);
    Tap({1, 0.5f, 0});
    Seconds(0.5);
    ASSERT_TRUE(saver.SaveSprite());
    Tap({-2, -1, 0});
    Seconds(0.5);
    ASSERT_TRUE(saver.SaveSprite());
    ASSERT_TRUE(saver.LoadSprite());
    // Bound only after the load, which replaces the plate's sprite; a reference taken earlier
    // would refer to the old one.
    const auto& shown = *plate.sprite;
    EXPECT_EQ(glm::vec2(kSurfaceW, kSurfaceH), shown.PixelSize());
    EXPECT_EQ(glm::vec2(0.5f), shown.pivot);
    EXPECT_EQ(100, shown.pixelsPerUnit);
    // The second stamp was added between the saves, so equal pixels prove that the later picture
    // was loaded.
    EXPECT_EQ(surface.PaintManager()->Result()->Pixels(), shown.texture->Pixels());
    // One entry in the folder means that the second save left neither a numbered copy nor a
    // temporary file behind.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(saver.FilePath().parent_path()), {}));
}

TEST_F(SavedPicture, AFailedSaveOrABadFileKeepsTheOldPictureAndTheShownSprite) {
    auto& surface = Surface();
    auto& plate = Plate();
    auto& saver = Saver(surface, &plate);
    const auto before = plate.sprite;
    // Nothing saved yet.
    EXPECT_FALSE(saver.LoadSprite());
    EXPECT_EQ(before, plate.sprite);
    ASSERT_TRUE(saver.SaveSprite());
    const auto saved = platform::ReadFile(saver.FilePath());
    ASSERT_TRUE(saved);
    // A save that cannot be written whole (a full disk) leaves the first file whole.
    Seconds(1);
    // A new stamp makes the painting differ from the saved one, so an overwritten file would show
    // in the comparison below.
    Tap({1, 0.5f, 0});
    Seconds(0.5);
    {
        // The cap lasts only for this block; the writes after it must succeed again.
        testing_support::FileSizeCap cap(64);
        EXPECT_FALSE(saver.SaveSprite());
    }
    EXPECT_EQ(saved, platform::ReadFile(saver.FilePath()));
    EXPECT_NE(std::string::npos, log_.find("not saved")) << log_;
    // A file that is not a picture is reported and the plate keeps what it shows.
    std::ofstream(saver.FilePath(), std::ios::binary) << "\x89PNG but not really";
    // The file begins with the byte 0x89 and the letters PNG, as a real one does, so its first
    // four bytes alone do not give it away. The temporary stream has closed by now, so the whole
    // text is on disk.
    EXPECT_FALSE(saver.LoadSprite());
    EXPECT_EQ(before, plate.sprite);
    EXPECT_NE(std::string::npos, log_.find("not loaded")) << log_;
}

}  // namespace
}  // namespace decorationtest
}  // namespace decorationtest
