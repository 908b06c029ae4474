// The kit's small helpers: shufflers, the canvas that follows the main camera, the squarish-screen hider, the named
// object pool, the blur setter and the self-made looping sound.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "../KitWorld.h"
#include "BexaBase/Core/AIOBlurEffect.h"
#include "BexaBase/Core/CanvasCameraSetter.h"
#include "BexaBase/Core/DisableByScreenAspectRatio.h"
#include "BexaBase/Core/MiniGameAudio.h"
#include "BexaBase/Core/PositionShuffler.h"
#include "BexaBase/Core/SceneObjectPool.h"
#include "BexaBase/Core/UniqueIDHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "engine/ui/Canvas.h"
#include "platform/Settings.h"

namespace kithelperstest {
namespace kithelperstest {
namespace {

using engine::Object;

// Tests small helpers by loading scenes written as text into a temporary world, stepping frames
// and looking at the objects by path. File writes a scene, Load brings it in as the only one, and
// X reads a place from it. The window size is global and some helpers measure it, so it is put to
// 1280 by 720 both before and after a test. Looping adds a sound source on top of this fixture,
// while the blur test at the end draws by itself and needs no world.
class KitHelpers : public kitworld::KitWorld {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        engine::Screen::SetWindowSize({1280, 720});
    }
    void TearDown() override {
        engine::Screen::SetWindowSize({1280, 720});
        EngineFixture::TearDown();
    }
    // The assertion leaves only this function, so a test goes on after a failed load.
    void Load(const std::string& name) {
        Content();
        std::string error;
        ASSERT_TRUE(world_->LoadSceneNow(name, engine::LoadMode::Single, &error)) << error;
    }
    // The path has to exist in the loaded scene, as the result of Find is used unchecked.
    float X(const std::string& path) const { return world_->Find(path)->GetTransform().Position().x; }
};

TEST_F(KitHelpers, ShufflersDealOutTheSamePlacesAmongTheirOwnObjectsOnly) {
    File("p/Pantry.scene.yaml", R"(
name: Pantry
children:
  - name: Shelf
    components: {BexaBase.Core.ChildrenPositionShuffler: {}}
    children:
      - {name: Jam, position: [0, 1, 0]}
      - {name: Honey, position: [1, 1, 0]}
      - {name: Butter, position: [2, 1, 0]}
      - {name: Salt, position: [3, 1, 0], active: false}
  - name: Table
    components: {BexaBase.Core.PositionShuffler: {transforms: [Table/Cup, ~, Table/Bowl, Table/Plate]}}
    children:
      - {name: Cup, position: [0, 5, 0], components: {BexaBase.Core.UniqueIDHelper: {}}}
      - {name: Bowl, position: [1, 5, 0]}
      - {name: Plate, position: [2, 5, 0]}
      - {name: Spoon, position: [9, 5, 0]}
  - name: Still
    components: {BexaBase.Core.PositionShuffler: {transforms: [Still/Egg], shuffleAtCreation: false}}
    children:
      - {name: Egg, position: [4, 4, 4]}
)");
    std::set<std::vector<float>> shelves, tables;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before loading, because the shuffle runs while the scene is created. Each seed
        // therefore gives a repeatable arrangement.
        engine::Random::Instance().Seed(seed);
        Load("Pantry");
        // The hidden jar is reached through its parent's list of children, where it is the fourth,
        // and not by path like the others.
        Object* salt = world_->Find("Pantry/Shelf")->GetTransform().ChildObjects()[3];
        std::vector<float> shelf = {X("Pantry/Shelf/Jam"), X("Pantry/Shelf/Honey"), X("Pantry/Shelf/Butter"),
                                    salt->GetTransform().Position().x};
        std::vector<float> table = {X("Pantry/Table/Cup"), X("Pantry/Table/Bowl"), X("Pantry/Table/Plate")};
        EXPECT_EQ(1, world_->Find("Pantry/Shelf/Jam")->GetTransform().Position().y) << "only places are dealt";
        EXPECT_EQ(5, world_->Find("Pantry/Table/Plate")->GetTransform().Position().y);
        EXPECT_EQ(9, X("Pantry/Table/Spoon")) << "not listed, not moved";
        EXPECT_EQ(glm::vec3(4), world_->Find("Pantry/Still/Egg")->GetTransform().Position());
        // The arrangements are kept before sorting; sorted first, they would all be equal and the
        // sets would hold one entry each.
        shelves.insert(shelf);
        tables.insert(table);
        std::sort(shelf.begin(), shelf.end());
        std::sort(table.begin(), table.end());
        // Sorted back to 0, 1, 2, 3, the places show that none was lost or handed out twice.
        EXPECT_THAT(shelf, testing::ElementsAre(0, 1, 2, 3)) << "the hidden jar takes part";
        EXPECT_THAT(table, testing::ElementsAre(0, 1, 2)) << "the empty entry is skipped";
    }
    // Four jars can stand in 24 orders and three dishes in 6, so twelve seeds should give well
    // more than these limits.
    EXPECT_GT(shelves.size(), 3u) << "the places are really dealt out";
    EXPECT_GT(tables.size(), 2u);

    // Shuffling again on request moves only the listed objects.
    auto* still = world_->Find("Pantry/Still")->GetComponent<PositionShuffler>();
    // The egg is the only entry in its list, so even a requested shuffle can only give it its own
    // place back.
    still->Shuffle();
    EXPECT_EQ(glm::vec3(4), world_->Find("Pantry/Still/Egg")->GetTransform().Position());
    EXPECT_EQ(1u, world_->FindComponents<UniqueIDHelper>().size());
}

TEST_F(KitHelpers, TheWideScreenDecorationHidesOnSquarishScreens) {
    File("w/Wide.scene.yaml", R"(
name: Wide
children:
  - {name: Camera, components: {Camera: {}}}
  - {name: Bunting, components: {BexaBase.Core.DisableByScreenAspectRatio: {}}}
  - {name: Garland, components: {BexaBase.Core.DisableByScreenAspectRatio: {minScreenRatioToDisable: 2}}}
)");
    File("w/Dark.scene.yaml",
         "name: Dark\nchildren:\n  - {name: Bunting, components: "
         "{BexaBase.Core.DisableByScreenAspectRatio: {}}}\n");
    struct Case {
        glm::ivec2 size;
        bool bunting, garland;
    };
    // The ratios are 1.33, 1.5, 1.78 and 2.22. Without a setting the decoration is hidden at 1.5
    // and shown at 1.78; with the limit at 2 it takes the last screen to show it.
    for (const Case& c : {Case{{1024, 768}, false, false}, Case{{1080, 720}, false, false},
                          Case{{1280, 720}, true, false}, Case{{2400, 1080}, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
        // The size must be set before the load, because the decoration is judged as the scene
        // comes up.
        engine::Screen::SetWindowSize(c.size);
        Load("Wide");
        EXPECT_EQ(c.bunting, world_->Find("Wide/Bunting") != nullptr);
        EXPECT_EQ(c.garland, world_->Find("Wide/Garland") != nullptr);
    }
    engine::Screen::SetWindowSize({1024, 768});
    // 1024 by 768 hid the same decoration in the scene with a camera, so the missing camera is
    // what makes the difference.
    Load("Dark");
    EXPECT_TRUE(world_->Find("Dark/Bunting")) << "no camera: nothing to measure, nothing hidden";
}

TEST_F(KitHelpers, TheCanvasFollowsTheMainCameraOfEachSceneWhileEnabled) {
    for (const char* name : {"Home", "Shop", "Park"})
        File(std::string("c/") + name + ".scene.yaml",
             std::string("name: ") + name + "\nchildren:\n  - {name: Camera, components: {Camera: {}}}\n");
    Load("Home");
    auto& overlay = world_->CreateObject("Overlay");
    // Without this the overlay would go with the Home scene, and there would be no setter left to
    // follow the next camera.
    world_->KeepAcrossScenes(overlay);
    overlay.AddComponent<engine::Canvas>();
    auto& setter = overlay.AddComponent<CanvasCameraSetter>();
    auto& lazy = world_->CreateObject("Lazy").AddComponent<CanvasCameraSetter>();
    // Skips the first lookup only: the setter stays empty in Home and finds its camera when Shop
    // is loaded.
    lazy.updateCameraOnStart = false;
    world_->KeepAcrossScenes(lazy.GetObject());
    // Usable only for the scene that is loaded now, since the object is not checked for null. The
    // cast gives the pointer the base type that the handle is compared with.
    const auto camera = [&](const char* scene) {
        return static_cast<engine::Component*>(
            world_->Find(std::string(scene) + "/Camera")->GetComponent<engine::Camera>());
    };
    Frames(1);
    EXPECT_EQ(camera("Home"), setter.worldCamera.TryGet());
    EXPECT_FALSE(lazy.worldCamera);

    Load("Shop");
    Frames(1);
    EXPECT_EQ(camera("Shop"), setter.worldCamera.TryGet());
    EXPECT_EQ(camera("Shop"), lazy.worldCamera.TryGet());

    setter.SetEnabled(false);
    Load("Park");
    Frames(1);
    // The handle notices that its target was destroyed and counts as empty; it does not dangle.
    EXPECT_FALSE(setter.worldCamera) << "disabled, it still points at the old scene's camera, which is gone";
    setter.SetEnabled(true);
    // Enabling alone is not what is tested here: a new scene is loaded afterwards, and the setter
    // has to follow it again.
    Load("Home");
    Frames(1);
    EXPECT_EQ(camera("Home"), setter.worldCamera.TryGet());
}

TEST_F(KitHelpers, ThePoolParksObjectsByNameAndHandsThemBackAsRoots) {
    auto& pool = world_->CreateObject("Pool").AddComponent<SceneObjectPool>();
    auto& tray = world_->CreateObject("Tray");
    auto& cake = world_->CreateObject("Cake", &tray.GetTransform());
    auto& pie = world_->CreateObject("Pie", &tray.GetTransform());
    auto& tart = world_->CreateObject("Tart");

    EXPECT_TRUE(pool.PutObject("dessert", cake));
    // Parking makes the object a child of the pool and switches it off.
    EXPECT_EQ(&pool.GetTransform(), cake.GetTransform().Parent());
    EXPECT_FALSE(cake.ActiveSelf());
    // A refused object must be left as it was, so its parent and active state are checked next.
    EXPECT_FALSE(pool.PutObject("dessert", pie)) << "the name is taken";
    EXPECT_EQ(&tray.GetTransform(), pie.GetTransform().Parent());
    EXPECT_TRUE(pie.ActiveSelf());

    EXPECT_EQ(nullptr, pool.GetObject("starter"));
    EXPECT_EQ(&cake, pool.GetObject("dessert"));
    // It does not return to the tray it came from; a caller who wants it there has to attach it
    // and switch it on.
    EXPECT_EQ(nullptr, cake.GetTransform().Parent());
    EXPECT_FALSE(cake.ActiveSelf()) << "handed back as it was parked";
    EXPECT_EQ(nullptr, pool.GetObject("dessert")) << "taken out, not copied";

    // An object destroyed while parked frees its name.
    EXPECT_TRUE(pool.PutObject("side", tart));
    // Destroyed behind the pool's back, without GetObject. The entry for "side" is still there but
    // dead, and must not block the next PutObject.
    world_->DestroyImmediate(tart);
    EXPECT_TRUE(pool.PutObject("side", pie));
    EXPECT_EQ(&pie, pool.GetObject("side"));
}

// The looping sound
// -----------------------------------------------------------------------------------------------------------

class Looping : public KitHelpers {
protected:
    void SetUp() override {
        KitHelpers::SetUp();
        auto& o = world_->CreateObject("Fryer");
        loop_ = &o.AddComponent<LoopingAudio>();
        loop_->audioClip = Hum("sizzle");
    }
    static LoopingAudio::Clip Hum(const char* name) {
        // 48000 samples at 48000 a second give one second of sound in one channel.
        return engine::AudioClip::FromSamples(name, 48000, 1, std::vector<float>(48000, 0.1f));
    }
    // Valid only after a first play, because the source does not exist before that.
    engine::AudioSource& Source() { return *loop_->audioSource; }
    // Changes the stored switch itself, the same setting the player would turn off.
    static void Sounds(bool on) { platform::Settings::Instance().SetInt("sounds", on ? 1 : 0); }

    LoopingAudio* loop_ = nullptr;
};

TEST_F(Looping, ItFadesInToItsLevelLoopsAndFadesOutBeforeStopping) {
    EXPECT_FALSE(loop_->audioSource) << "made on first use";
    loop_->PlaySound();
    ASSERT_TRUE(loop_->audioSource);
    EXPECT_TRUE(Source().loop);
    EXPECT_FALSE(Source().playOnAwake);
    EXPECT_EQ(loop_->audioClip, Source().clip);
    EXPECT_TRUE(Source().IsPlaying());
    // The source is already running while silent; the fade then raises the volume.
    EXPECT_EQ(0, Source().volume);
    // The fade is caught halfway: after 15 frames it is under way, and after 45 it has reached its
    // level.
    Frames(15);
    EXPECT_GT(Source().volume, 0.1f);
    EXPECT_LT(Source().volume, 0.8f);
    Frames(30);
    EXPECT_EQ(0.8f, Source().volume);

    // The switch is not asked on the way out: a sound started before it was turned off still stops.
    Sounds(false);
    loop_->StopSound();
    Frames(15);
    // The source keeps playing until the fade out has ended. Stopping it at once would cut the
    // sound off.
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_LT(Source().volume, 0.8f);
    Frames(30);
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_EQ(0, Source().volume);
}

TEST_F(Looping, WithSoundsOffPlayingOnlyCancelsTheFade) {
    loop_->PlaySound();
    Frames(40);
    loop_->StopSound();
    Frames(10);
    // Taken 10 frames into the fade out, between full level and silence, so a later change either
    // way would show.
    const float fading = Source().volume;
    Sounds(false);
    loop_->PlaySound();
    loop_->PlaySoundWithVariation();
    // Together with the 10 frames before, this is longer than the 45 in which a fade out ends, so
    // one still running would have reached 0 and stopped the source.
    Frames(40);
    EXPECT_EQ(fading, Source().volume) << "the fade out was killed, and nothing faded in";
    EXPECT_TRUE(Source().IsPlaying()) << "left as it was";
}

TEST_F(Looping, AVariedPlayStartsAtOnceWithinItsRangesAndANewClipWaitsForTheNextPlay) {
    std::set<float> pitches;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // A seed for each round makes the drawn volume and pitch repeatable; the set of pitches
        // then shows that they really differ.
        engine::Random::Instance().Seed(seed);
        loop_->PlaySoundWithVariation();
        EXPECT_TRUE(Source().IsPlaying());
        EXPECT_GE(Source().volume, 0.65f);
        EXPECT_LE(Source().volume, 1.f);
        EXPECT_GE(Source().pitch, 0.65f);
        EXPECT_LE(Source().pitch, 1.35f);
        const float volume = Source().volume;
        Frames(5);
        // An exact comparison is right here: the volume is set once, and a fade would have moved
        // it within five frames.
        EXPECT_EQ(volume, Source().volume) << "no fade";
        pitches.insert(Source().pitch);
    }
    EXPECT_GT(pitches.size(), 3u);

    const auto bubble = Hum("bubble");
    loop_->ChangeClip(bubble);
    EXPECT_EQ(bubble, Source().clip);
    loop_->PlaySound();
    // The last varied play left its own pitch on the source, which is reused.
    EXPECT_EQ(1, Source().pitch) << "a plain play puts the pitch back";
    EXPECT_TRUE(Source().IsPlaying());
}

TEST(AIOBlurEffect, TheBlurItSetsSoftensWhatTheMaterialDraws) {
    // 16 x 1: the left half white, the right half clear, drawn over a clear strip of the same size.
    std::vector<uint8_t> px;
    // The colour is white throughout and only alpha changes, so the blur can be read from alpha
    // alone.
    for (int x = 0; x < 16; ++x) px.insert(px.end(), {255, 255, 255, uint8_t(x < 8 ? 255 : 0)});
    engine::Material material{engine::gfx::Texture::FromPixels(16, 1, std::move(px))};
    auto quad = std::make_shared<engine::Mesh>();
    // Corners and texture coordinates both run from 0 to 1, so under the unit-square view each
    // texel lands on one pixel of the target.
    quad->AddQuad({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    // Draws into a new cleared target on each call. The material is captured by reference, so a
    // blur set between calls shows in the next result.
    auto alphas = [&] {
        auto target = std::make_shared<engine::RenderTexture>(16, 1, engine::RenderTextureFormat::RGBA8);
        engine::CommandBuffer buffer;
        buffer.SetRenderTarget(target);
        buffer.ClearRenderTarget({0, 0, 0, 0});
        buffer.SetViewProjection(engine::CommandBuffer::UnitSquare());
        buffer.DrawMesh(quad, glm::mat4(1), material);
        buffer.Execute();
        std::vector<int> a;
        for (int x = 0; x < 16; ++x) a.push_back(target->Pixels()[size_t(x) * 4 + 3]);
        return a;
    };
    const std::vector<int> sharp = alphas();
    EXPECT_EQ(255, sharp[7]);
    EXPECT_EQ(0, sharp[8]);

    AIOBlurEffect::SetBlurValue(material, 2);
    EXPECT_EQ(2, material.GetInt("_BlurIntensity"));
    const std::vector<int> soft = alphas();
    EXPECT_EQ(255, soft[0]) << "beyond the edge the picture is clamped, not clear";
    // Pixel 7 averages texels 5 to 9, of which 5, 6 and 7 are solid: 3 / 5 of 255 is 153. Pixel 8
    // averages 6 to 10 with two solid, which gives 102.
    EXPECT_EQ(153, soft[7]) << "three of five texels each way are solid";
    EXPECT_EQ(102, soft[8]);
    // Pixel 15 reaches back only to 13, so no solid texel counts.
    EXPECT_EQ(0, soft[15]);

    AIOBlurEffect::SetBlurValue(material, 0);
    EXPECT_EQ(sharp, alphas());
    AIOBlurEffect::SetBlurValue(material, 100000);  // held at the most there is
    // The last pixel is 8 away from the nearest solid one, so the highest blur still reaches at
    // least that far.
    EXPECT_GT(alphas()[15], 0);
}

}  // namespace
}  // namespace kithelperstest
}  // namespace kithelperstest
