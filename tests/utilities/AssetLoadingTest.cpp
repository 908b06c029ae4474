// Loading labelled assets by name: start-up lookups, matching, later-frame completion and release on scene change.

#include <gmock/gmock.h>

#include "../engine/EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/TextAsset.h"
#include "engine/render/Sprite.h"
#include "utilities/AssetLabelLoader.h"
#include "utilities/AssetLoadRunner.h"
#include "utilities/LabeledAssetHandler.h"
#include "utilities/Utilities.h"

namespace {

using engine::Object;
using engine::TextAsset;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using utilities::AssetLabelLoader;

struct Unlisted {};  // a kind no label selects

constexpr int kLookupFrames = 6;  // five labels, one a frame, and a spare

/// A content folder with labelled templates (two of which contain one another's name) and JSON texts.
class AssetLoading : public enginetest::EngineFixture {
protected:
    // The loader is static state shared by the tests, so it is reset here before any file is
    // written and again in TearDown; otherwise a test could start with the previous test's loader
    // and its finished lookups.
    void SetUp() override {
        EngineFixture::SetUp();
        utilities::Register();
        AssetLabelLoader::Reset();
        // This name is a substring of the next one, which the matching and content-check tests
        // depend on. Unlabelled carries no label, so no lookup ever lists it.
        File("shared/Confetti_1.yaml", "name: Confetti_1\nlabels: [GamePrefabs]\n");
        File("shared/Confetti_10.yaml", "name: Confetti_10\nlabels: [GamePrefabs, Other]\n");
        File("shared/Unlabelled.yaml", "name: Unlabelled\n");
        File("menu/Levels.json", R"({"levels": 3})");
        File("s/Start.scene.yaml", "name: Start\n");
        File("s/Boot.scene.yaml", "name: Boot\ncomponents: {AssetLoadInitHandler: {}}\n");
        File("s/Next.scene.yaml", "name: Next\n");
    }
    void TearDown() override {
        // Reset runs before the base TearDown, so the loader goes while the fixture's world is
        // still up.
        AssetLabelLoader::Reset();
        EngineFixture::TearDown();
    }

    /// Initialised and ready.
    AssetLabelLoader& Ready() {
        // The content has to be in place before the lookups run, because a lookup without content
        // finds no answer. Instance() then starts the initialisation, and the frames after it
        // carry the lookups out.
        Content();
        AssetLabelLoader& loader = AssetLabelLoader::Instance();
        Frames(kLookupFrames);
        EXPECT_FALSE(AssetLabelLoader::WaitForInit()->KeepWaiting());
        return loader;
    }
};

TEST_F(AssetLoading, InstanceInitialisesItselfAndLooksTheLabelsUpOnLaterFrames) {
    Content();
    AssetLabelLoader& loader = AssetLabelLoader::Instance();
    ASSERT_TRUE(AssetLabelLoader::WaitForInit());
    EXPECT_TRUE(AssetLabelLoader::WaitForInit()->KeepWaiting());
    // A null list means the kind has not been looked up yet. Once its lookup is done, a label that
    // matched nothing gives an empty list instead, as the atlas check below shows.
    EXPECT_EQ(nullptr, loader.Locations(typeid(Object)));
    Frames(kLookupFrames);
    EXPECT_FALSE(AssetLabelLoader::WaitForInit()->KeepWaiting());
    EXPECT_THAT(*loader.Locations(typeid(Object)), ElementsAre("shared/Confetti_1", "shared/Confetti_10"));
    EXPECT_THAT(*loader.Locations(typeid(TextAsset)), ElementsAre("menu/Levels"));
    EXPECT_TRUE(loader.Locations(typeid(utilities::SpriteAtlasKind))->empty()) << "we pack no atlases";
    auto* runner = world_->Find("Utilities.AssetLoadRunner");
    ASSERT_TRUE(runner);
    // A Single load replaces the current scene, so an ordinary object would be gone afterwards.
    world_->LoadSceneNow("Next", engine::LoadMode::Single);
    EXPECT_TRUE(world_->Find("Utilities.AssetLoadRunner")) << "the runner is kept across scenes";
}

TEST_F(AssetLoading, LoadDuringInitialisationIsRefusedAndServedOnceReady) {
    Content();
    AssetLabelLoader& loader = AssetLabelLoader::Instance();
    int calls = 0;
    auto onComplete = [&](std::shared_ptr<Object>) { ++calls; };
    // A refused request returns null and is not queued. The count is still 0 at the end of the
    // test, even after the loader is ready and another load has finished.
    EXPECT_EQ(nullptr, loader.LoadAsset<Object>("Confetti_1", onComplete));
    EXPECT_THAT(log_, HasSubstr("error AssetLabelLoader is not initialised yet"));
    Frames(kLookupFrames);

    std::shared_ptr<Object> loaded;
    auto wait = loader.LoadAsset<Object>("Confetti_1", [&](std::shared_ptr<Object> o) { loaded = o; });
    ASSERT_TRUE(wait);
    // Completion always takes a later frame, so a caller can store the returned wait object before
    // its action runs. One frame is enough here.
    EXPECT_TRUE(wait->KeepWaiting());
    EXPECT_FALSE(loaded) << "never inside the call";
    Frames(1);
    ASSERT_TRUE(loaded);
    // The addresses are compared: the action receives the content's own template, not a copy of
    // it.
    EXPECT_EQ(&Content().Template("shared/Confetti_1"), loaded.get());
    EXPECT_FALSE(wait->KeepWaiting());
    EXPECT_EQ(0, calls);
}

TEST_F(AssetLoading, TheEarlierLocationWinsOnASubstringMatchAndRefusalsAreLogged) {
    AssetLabelLoader& loader = Ready();
    std::vector<std::string> names;
    auto record = [&](std::shared_ptr<Object> o) { names.push_back(o ? o->Name() : "none"); };
    // "Confetti" occurs in both locations and the first in the list, shared/Confetti_1, is taken.
    // "Confetti_10" does not occur in shared/Confetti_1, so the search goes on to the second.
    EXPECT_TRUE(loader.LoadAsset<Object>("Confetti", record));
    EXPECT_TRUE(loader.LoadAsset<Object>("Confetti_10", record));
    Frames(1);
    EXPECT_THAT(names, ElementsAre("Confetti_1", "Confetti_10"));

    struct Unknown {};
    struct Case {
        std::shared_ptr<utilities::WaitForAssetLabelLoader> answer;
        // All four requests are made while this array is built, so their messages are already in
        // the log when the loop checks them. The second shows that matching is case-sensitive, the
        // last that an empty action is refused up front.
        const char* log;
    } refused[] = {
        {loader.LoadAsset<Object>("Unlabelled", record), "error No asset found matching: Unlabelled"},
        {loader.LoadAsset<Object>("confetti_1", record), "error No asset found matching: confetti_1"},
        {loader.LoadAsset<Unknown>("Confetti_1", [](std::shared_ptr<Unknown>) {}),
         "error No asset found of type: Unknown"},
        {loader.LoadAsset<Object>("Confetti_1", {}), "was given no completion action"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(nullptr, c.answer) << c.log;
        EXPECT_THAT(log_, HasSubstr(c.log));
    }
    // An accepted load would have completed within these frames, so the two names recorded earlier
    // must still be the only ones.
    Frames(2);
    EXPECT_EQ(2u, names.size()) << "a refused request never calls its action";
}

TEST_F(AssetLoading, TextAssetsLoadAsTheirJsonText) {
    AssetLabelLoader& loader = Ready();
    std::shared_ptr<TextAsset> text;
    loader.LoadAsset<TextAsset>("Levels", [&](std::shared_ptr<TextAsset> t) { text = t; });
    Frames(1);
    ASSERT_TRUE(text);
    // A text asset is named by its whole location, folder included, whereas a template keeps the
    // name written in its own file.
    EXPECT_EQ("menu/Levels", text->Name());
    EXPECT_EQ(R"({"levels": 3})", text->Text());
}

TEST_F(AssetLoading, AFailedLoadStillCallsTheActionWithNone) {
    AssetLabelLoader& loader = Ready();
    // The file goes after the lookups, so its location is still listed and the request is
    // accepted; the failure comes only when the asset is read.
    std::filesystem::remove(folder_ / "menu/Levels.json");
    bool called = false;
    // Starting from a non-null value makes the later null check prove that the action really
    // passed none.
    std::shared_ptr<TextAsset> text = std::make_shared<TextAsset>("x", "x");
    auto wait = loader.LoadAsset<TextAsset>("Levels", [&](std::shared_ptr<TextAsset> t) {
        called = true;
        text = t;
    });
    Frames(1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(text);
    EXPECT_FALSE(wait->KeepWaiting());
    EXPECT_THAT(log_, HasSubstr("Failed to load asset menu/Levels"));
}

TEST_F(AssetLoading, SceneChangeReleasesLoadsExceptThoseAskedToStay) {
    Content();
    world_->LoadSceneNow("Start", engine::LoadMode::Single);
    AssetLabelLoader& loader = Ready();
    auto ignore = [](std::shared_ptr<Object>) {};
    auto dropped = loader.LoadAsset<Object>("Confetti_1", ignore);
    // The third argument asks for the load to outlive its scene, so it is not counted among the
    // pending releases: two loads finish, but only one is pending.
    auto kept = loader.LoadAsset<Object>("Confetti_10", ignore, true);
    Frames(1);
    EXPECT_EQ(1u, AssetLabelLoader::PendingReleaseCount());
    ASSERT_EQ(1u, dropped->OperationHandle()->assets.size());

    world_->LoadSceneNow("Next", engine::LoadMode::Single);
    EXPECT_TRUE(dropped->OperationHandle()->released);
    EXPECT_TRUE(dropped->OperationHandle()->assets.empty());
    EXPECT_FALSE(kept->OperationHandle()->released);
    EXPECT_EQ(1u, kept->OperationHandle()->assets.size());
    EXPECT_EQ(0u, AssetLabelLoader::PendingReleaseCount());
    // A load holds its template: the content lets go of the dropped one only, and the kept one stays whole.
    EXPECT_EQ(1u, Content().ReleaseUnusedTemplates());
    EXPECT_EQ("Confetti_10", std::static_pointer_cast<Object>(kept->OperationHandle()->assets.front())->Name());

    // A load finishing after its scene went is released at the following unload.
    auto late = loader.LoadAsset<Object>("Confetti_1", ignore);
    // The scene changes before any frame has run, so the load is still unfinished at this unload
    // and is not released by it. The next frame completes it, and the unload after that releases
    // it.
    world_->LoadSceneNow("Start", engine::LoadMode::Single);
    EXPECT_FALSE(late->OperationHandle()->released);
    Frames(1);
    world_->LoadSceneNow("Next", engine::LoadMode::Single);
    EXPECT_TRUE(late->OperationHandle()->released);
}

TEST_F(AssetLoading, AnInitHandlerInTheFirstSceneInitialisesAndAgainReplacesTheLoader) {
    Content();
    AssetLabelLoader& lazy = Ready();
    world_->LoadSceneNow("Boot", engine::LoadMode::Single);
    // The handler in the Boot scene starts a second initialisation although the first had
    // finished, so callers have to wait again and the labels are looked up anew.
    EXPECT_TRUE(AssetLabelLoader::WaitForInit()->KeepWaiting()) << "a new readiness object";
    EXPECT_NE(&lazy, &AssetLabelLoader::Instance());
    Frames(kLookupFrames);
    EXPECT_THAT(*AssetLabelLoader::Instance().Locations(typeid(Object)),
                ElementsAre("shared/Confetti_1", "shared/Confetti_10"));
}

TEST_F(AssetLoading, MissingAnswersAreSkippedByTheLoaderButEndTheOlderHandlersLookups) {
    // No content: every lookup finds no answer.
    AssetLabelLoader::Init(utilities::AssetLocations::DefaultLabels());
    // The handler looks up the same five labels and writes the same message to the same log, so
    // the count below covers both.
    utilities::LabeledAssetHandler handler(utilities::AssetLocations::DefaultLabels());
    Frames(kLookupFrames);
    EXPECT_FALSE(AssetLabelLoader::WaitForInit()->KeepWaiting());
    size_t lines = 0;
    for (size_t at = log_.find("No resource locations found for"); at != std::string::npos;
         at = log_.find("No resource locations found for", at + 1))
        ++lines;
    // The loader logs a miss for each of its five labels and carries on, while the handler stops
    // after its first: 5 + 1 = 6 lines.
    EXPECT_EQ(5u + 1u, lines) << log_;
    EXPECT_THAT(log_, HasSubstr("No resource locations found for Audios"));
}

TEST_F(AssetLoading, TheOlderHandlerLogsAndReturnsHandlesThatCompleteLater) {
    Content();
    utilities::LabeledAssetHandler handler({{"GamePrefabs", typeid(Object)}, {"Json", typeid(TextAsset)}});
    // Before its lookups finish, the handler gives the same answer as for a kind it has no label
    // for: an empty handle and a "No label found" error.
    EXPECT_FALSE(handler.Load<Object>("Confetti_1")) << "asked before its lookups finished";
    EXPECT_THAT(log_, HasSubstr("error No label found: Object"));
    Frames(3);

    auto one = handler.Load<Object>("Confetti_1");
    EXPECT_THAT(log_, HasSubstr("log Loading asset: shared/Confetti_1"));
    ASSERT_TRUE(one);
    EXPECT_FALSE(one.IsDone());
    Frames(1);
    EXPECT_TRUE(one.IsDone());
    EXPECT_EQ("Confetti_1", one.Result()->Name());

    // In a list, each name brings in all its matches, in request order and with repeats kept.
    // "Confetti_10" gives one, "Confetti" gives both and "Nothing" adds none, which makes three
    // results.
    auto many = handler.Load<Object>(std::vector<std::string>{"Confetti_10", "Confetti", "Nothing"});
    Frames(1);
    std::vector<std::string> names;
    for (auto& o : many.Results()) names.push_back(o->Name());
    EXPECT_THAT(names, ElementsAre("Confetti_10", "Confetti_1", "Confetti_10"));

    EXPECT_FALSE(handler.Load<Object>("Unlabelled"));
    EXPECT_THAT(log_, HasSubstr("error No asset found: Unlabelled"));
    EXPECT_FALSE(handler.Load<Unlisted>(std::vector<std::string>{"x"}));
    EXPECT_THAT(log_, HasSubstr("error No label found: Unlisted"));
}

TEST_F(AssetLoading, TheContentCheckRefusesALabelledNameContainedInAnother) {
    Content();
    EXPECT_THAT(
        utilities::CheckLabelledNames(),
        ElementsAre(HasSubstr("label GamePrefabs: \"shared/Confetti_1\" is contained in \"shared/Confetti_10\"")));
    // With the longer name gone nothing contains the shorter one. The check is run again on the
    // same content, so it follows the files as they are now.
    std::filesystem::remove(folder_ / "shared/Confetti_10.yaml");
    EXPECT_THAT(utilities::CheckLabelledNames(), ::testing::IsEmpty());
}

TEST_F(AssetLoading, SpritesAndSoundsAreListedFromWhatTheBakeLeftBesideTheContent) {
    // An assets folder as the bake lays it out: content/, sprites/, sounds/ and music/ side by side.
    const auto assets = folder_ / "assets";
    for (const char* baked :
         {"sprites/emoji/pizza.png", "sprites/shared/panel.png", "sprites/shared/panel_header.png",
          "sprites/shared/notes.txt", "sounds/shared/click.wav", "music/shared/home.wav", "music/shared/click.wav"})
        File("assets/" + std::string(baked), "");
    File("assets/content/s/Start.scene.yaml", "name: Start\n");
    // The content root is set to the inner folder by hand, because the sprite and sound folders
    // are found beside it rather than inside it.
    content_ = std::make_unique<engine::Content>(assets / "content");

    using utilities::AssetLocations;
    // Locations drop the top folder and the extension, and notes.txt is left out because it is not
    // an image.
    EXPECT_THAT(*AssetLocations::Find("Sprites", typeid(engine::Sprite)),
                ElementsAre("emoji/pizza", "shared/panel", "shared/panel_header"));
    // Three sound files give two locations: click exists in both sounds and music and is merged,
    // while home comes from music alone.
    EXPECT_THAT(*AssetLocations::Find("Audios", typeid(engine::AudioClip)), ElementsAre("shared/click", "shared/home"))
        << "a sound and a score of one name are one location";
    EXPECT_THAT(*AssetLocations::Find("SpriteAtlas", typeid(utilities::SpriteAtlasKind)), ::testing::IsEmpty());
    EXPECT_THAT(utilities::CheckLabelledNames(),
                ElementsAre(HasSubstr("label Sprites: \"shared/panel\" is contained in \"shared/panel_header\"")));
}

}  // namespace
