// The cross-promotion catalogues against the sample endpoint on loopback: first and later starts, new versions,
// missing files, every failure, and catalogues written to do harm.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "Quibbo/Modules/MoreApps/CatalogueCache.h"
#include "Quibbo/initializer/Services.h"
#include "SampleEndpoint.h"
#include "engine/Engine.h"
#include "engine/data/Type.h"
#include "engine/render/gfx/Texture.h"
#include "engine/scene/World.h"
#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/Url.h"
#include "utilities/StorageManager.h"

namespace promotest {
namespace cataloguecachetest {
namespace {

namespace fs = std::filesystem;
using Quibbo::Initializer::Services;
using namespace Quibbo::Modules::MoreApps;

/// Owns a catalogue and runs its refresh, as a holder does.
class Refresher : public engine::Component {
public:
    static void Describe(engine::Type<Refresher>&) {}
    // Set by Start before Run is called, because Refresh uses it without a null check. It lives as
    // long as this component, so ending the world ends the catalogue too.
    std::unique_ptr<CatalogueCache> cache;
    // Turns true only after CheckVersion has come back, whether or not the catalogue became ready.
    // Start polls it, so a refresh that hangs shows up as this flag still false at the deadline.
    bool finished = false;
    void Run() { StartRoutine(Refresh()); }

private:
    engine::Routine Refresh() {
        co_await cache->CheckVersion();
        finished = true;
    }
};

struct Case {
    std::string label;
    // A function, not a stored kind, so each start builds its own catalogue from a new value.
    CatalogueKind (*kind)();
};

// Order and labels both matter: tests pick entries by index (0 store, 1 more apps, 2 video) and
// compare the labels "store" and "video" to choose files.
const std::vector<Case> kCatalogues = {{"store", GilvoStoreCatalogue},
                                       {"more apps", MoreAppsCatalogue},
                                       {"video", VideoCatalogue},
                                       {"pre-home", PreHomeCatalogue}};

class CatalogueCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running at the same time out of
        // each other's folders.
        folder_ =
            fs::temp_directory_path() / fmt::format("gilvo-promo-{}-{}", ::getpid(),
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
        fs::create_directories(folder_ / "assets");
        platform::Settings::Open(folder_ / "data");
        platform::AppConfig config;
        // The endpoint is a member of the fixture, so it is already listening and knows its port
        // by the time SetUp asks for its address.
        config.catalogueUrl = endpoint_.Base();
        platform::SetCurrentConfig(config);
        utilities::StorageManager::Configure(folder_ / "data", folder_ / "assets");
        Services::Reset();
        // Limits() hands out shared state that outlives a test, so it is reset here before being
        // tightened, and again in TearDown.
        CatalogueCache::Limits() = CatalogueLimits{};
        CatalogueCache::Limits().textSeconds = CatalogueCache::Limits().fileSeconds = 2;
        // The sink holds this fixture's pointer, so TearDown has to remove it before the fixture
        // goes. The collected text is printed when an expectation fails.
        sink_ = platform::AddLogSink(
            [this](platform::LogKind, std::string_view text) { log_ += std::string(text) + "\n"; });
        platform::SetUrlRecorder([this](std::string_view url) { opened_.push_back(std::string(url)); });
    }
    void TearDown() override {
        // The world goes first, so the holder and its catalogue end while the services, settings
        // and folders they were started with are still in place.
        world_.reset();
        Services::Reset();
        platform::SetUrlRecorder({});
        platform::RemoveLogSink(sink_);
        platform::Settings::Instance() = platform::Settings();
        platform::SetCurrentConfig(platform::AppConfig{});
        CatalogueCache::Limits() = CatalogueLimits{};
        fs::remove_all(folder_);
        // Checked after each test: the catalogues carry store links, and filling or reading a
        // cache must not open one.
        EXPECT_TRUE(opened_.empty());
    }

    /// One start of the app for this catalogue: a fresh world and holder, run until its refresh ends.
    CatalogueCache& Start(CatalogueKind (*kind)()) {
        // Destroys the previous holder and its catalogue, so a reference returned by an earlier
        // Start dangles from here on. Callers copy what they need, such as VersionPath, before
        // starting again.
        world_.reset();
        world_ = std::make_unique<engine::World>();
        engine::InstallStages(*world_);
        auto& refresher = world_->CreateObject("Holder").AddComponent<Refresher>();
        refresher.cache = std::make_unique<CatalogueCache>(kind());
        refresher.Run();
        // The limit is wall time, while each step advances the world by 1/60 second without
        // sleeping. A stuck refresh therefore fails the test after 20 seconds instead of hanging
        // it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!refresher.finished && std::chrono::steady_clock::now() < deadline) world_->Step(1.0 / 60);
        // EXPECT, since gtest's ASSERT macros return without a value and can't be used in a
        // function that returns a reference.
        EXPECT_TRUE(refresher.finished) << log_;
        // A failed download has to be handled by the catalogue itself; a fault in the world counts
        // as an error even where the test expects Ready() to be false.
        EXPECT_EQ(0, world_->FaultCount()) << log_;
        return *refresher.cache;
    }
    fs::path Storage() const { return folder_ / "data" / "Storage"; }
    std::string Stored(const CatalogueCache& c) const {
        return platform::Settings::Instance().GetString(c.Kind().versionKey, "<none>");
    }
    /// Every file under the test's folder.
    std::set<std::string> Files() const {
        // Paths are relative to the test's folder, such as "data/settings.json", so two snapshots
        // can be compared. Directories are left out, so an empty folder goes unnoticed here.
        std::set<std::string> out;
        for (auto& e : fs::recursive_directory_iterator(folder_))
            if (!e.is_directory()) out.insert(fs::relative(e.path(), folder_).string());
        return out;
    }
    std::string VersionPath(const CatalogueCache& c) const { return "/versionInfo/" + Decoded(c.Kind().name) + ".txt"; }
    std::string JsonPath(const CatalogueCache& c) const { return "/Json/" + Decoded(c.Kind().name) + ".json"; }
    // The endpoint counts and answers under decoded paths, so "a%20b" has to be looked up as "a
    // b". Only the first "%20" is replaced.
    static std::string Decoded(std::string name) {
        if (auto at = name.find("%20"); at != name.npos) name.replace(at, 3, " ");
        return name;
    }
    // Sums requests since the endpoint was built, across all catalogues started in the test. Only
    // the difference between two calls says what one start fetched.
    int Pictures() const {
        int n = 0;
        for (const char* p :
             {"/images/store_1x1.png", "/images/store_2x1.png", "/images/store_1x2.png", "/images/store_2x2.png",
              "/images/store_big.jpg", "/images/app_1.png", "/images/app_2.png", "/images/app_3.png",
              "/images/app_4.png", "/images/app_5.gif", "/images/icon_1.png", "/videos/clip.mp4"})
            n += endpoint_.Count(p);
        return n;
    }
    glm::ivec2 PictureSize(const fs::path& file) {
        std::string error;
        auto texture = engine::gfx::Texture::Load(file, &error);
        EXPECT_TRUE(texture) << error;
        // A picture that fails to load gives 0 by 0, so the caller's size comparison fails as well
        // and no null texture is touched.
        return texture ? glm::ivec2(texture->Width(), texture->Height()) : glm::ivec2(0);
    }

    // gtest builds a new fixture for each test, so request counts begin at zero and no replaced
    // answer carries over.
    SampleEndpoint endpoint_;
    fs::path folder_;
    std::unique_ptr<engine::World> world_;
    std::string log_;
    std::vector<std::string> opened_;
    int sink_ = 0;
};

TEST_F(CatalogueCacheTest, AFirstStartFillsTheCacheAndASecondFetchesOnlyTheVersion) {
    for (const auto& c : kCatalogues) {
        SCOPED_TRACE(c.label);
        auto& first = Start(c.kind);
        EXPECT_TRUE(first.Ready()) << log_;
        EXPECT_EQ("1", Stored(first));
        EXPECT_EQ(1, endpoint_.Count(JsonPath(first)));
        EXPECT_TRUE(fs::is_regular_file(Storage() / first.JsonLocalPath()));
        const int pictures = Pictures();
        EXPECT_GT(pictures, 0);
        if (!first.Kind().versioned) {
            // ASSERT, because the lines below dereference the list and index up to its fifth
            // entry.
            ASSERT_TRUE(first.MoreApps());
            ASSERT_EQ(5u, first.MoreApps()->size());
            EXPECT_EQ("app_5.gif", first.MoreApps()->at(4).spriteName);
            EXPECT_EQ("https://example.org/apps/more1", first.MoreApps()->at(0).storeLink);
            // Side by side with the catalogue, PNG whatever the link says, 256 pixels square.
            EXPECT_EQ(glm::ivec2(256, 256), PictureSize(Storage() / first.Kind().folder / "app_5.gif"));
            // The plain + works because the kind's folder ends in a slash. The path is relative to
            // the storage folder, like the one joined to Storage() above.
            EXPECT_TRUE(CatalogueCache::LoadSprite(first.Kind().folder + "app_1.png"));
        }

        // From here `first` is gone; the comparisons below use the numbers taken before this
        // start.
        auto& second = Start(c.kind);
        EXPECT_TRUE(second.Ready()) << log_;
        // Still one request in total: the second start read the catalogue from its local copy.
        EXPECT_EQ(1, endpoint_.Count(JsonPath(second)));
        EXPECT_EQ(pictures, Pictures());
        EXPECT_EQ(2, endpoint_.Count(VersionPath(second)));
        if (!second.Kind().versioned) {
            EXPECT_EQ(5u, second.MoreApps()->size());
        }
    }
    // The store's tiles take the size of their shape.
    const fs::path store = Storage() / "GilvoStore" / "1";
    EXPECT_EQ(glm::ivec2(512, 256), PictureSize(store / "store_2x1.png"));
    EXPECT_EQ(glm::ivec2(256, 512), PictureSize(store / "store_1x2.png"));
    EXPECT_EQ(glm::ivec2(256, 256), PictureSize(store / "store_big.jpg"));
    // The video catalogue's own text sits beside the version folders, not inside one, so it isn't
    // lost when an old version folder is dropped.
    EXPECT_TRUE(fs::is_regular_file(Storage() / "VideoMoreApp" / "Vexamo-Farm-MoreApps-Andriod.txt"));
    EXPECT_EQ(fs::file_size(fs::path(GILVO_PROMO_SAMPLE) / "videos" / "clip.mp4"),
              fs::file_size(Storage() / "VideoMoreApp" / "1" / "clip.mp4"));
}

TEST_F(CatalogueCacheTest, ANewVersionFillsANewFolderAndDropsTheOldOnlyOnceAllIsInPlace) {
    // These two keep their files in a folder per version, which is what the checks on "1" and "2"
    // look at.
    for (const auto& c : std::vector<Case>{kCatalogues[0], kCatalogues[2]}) {
        SCOPED_TRACE(c.label);
        auto& first = Start(c.kind);
        ASSERT_TRUE(first.Ready()) << log_;
        const fs::path folder = Storage() / first.Kind().folder;
        const std::string version = VersionPath(first);  // the next start ends the first catalogue
        // Only the version text changes; the catalogue behind it stays the same, so the new number
        // alone must cause the refill.
        endpoint_.Set(version, {200, "2"});
        // Version 2 with its icon missing on the server: the old version stays whole and stored.
        endpoint_.Set(c.label == "store" ? "/images/store_1x2.png" : "/images/icon_1.png", {404, ""});
        auto& broken = Start(c.kind);
        EXPECT_FALSE(broken.Ready());
        // Keeping "1" stored is what lets the next start see that "2" is still to be fetched.
        EXPECT_EQ("1", Stored(broken));
        EXPECT_TRUE(fs::is_directory(folder / "1"));
        // Both paths are restored whichever was broken, as restoring a path with no replaced
        // answer does nothing.
        endpoint_.Restore("/images/store_1x2.png");
        endpoint_.Restore("/images/icon_1.png");
        auto& mended = Start(c.kind);
        EXPECT_TRUE(mended.Ready()) << log_;
        EXPECT_EQ("2", Stored(mended));
        EXPECT_FALSE(fs::exists(folder / "1"));
        EXPECT_TRUE(fs::is_directory(folder / "2"));
        endpoint_.Restore(version);
    }
}

TEST_F(CatalogueCacheTest, AMissingPictureIsFetchedAgain) {
    for (const auto& c : kCatalogues) {
        SCOPED_TRACE(c.label);
        auto& first = Start(c.kind);
        ASSERT_TRUE(first.Ready()) << log_;
        const std::string name = c.label == "store" ? "store_2x2.png" : c.label == "video" ? "clip.mp4" : "app_3.png";
        const fs::path file = Storage() / first.PathOf(name);
        // remove returns false if nothing was there, so this also proves that PathOf names the
        // file really written.
        ASSERT_TRUE(fs::remove(file));
        auto& again = Start(c.kind);
        EXPECT_TRUE(again.Ready()) << log_;
        EXPECT_TRUE(fs::is_regular_file(file));
        // One request per start: a missing file makes the catalogue be fetched again although the
        // version text is unchanged.
        EXPECT_EQ(2, endpoint_.Count(JsonPath(again)));
        EXPECT_EQ("1", Stored(again));
    }
}

TEST_F(CatalogueCacheTest, EveryFailureLeavesTheOldVersionAndShowsNothingIncomplete) {
    struct Fault {
        std::string label;
        std::string path;  // what breaks, "%s" for the catalogue's own name
        SampleEndpoint::Answer answer;
    };
    const std::vector<Fault> faults = {
        {"not JSON", "/Json/%s.json", {200, "{\"moreApps\": [ {"}},
        {"empty list", "/Json/%s.json", {200, "{\"moreApps\": [], \"data\": []}"}},
        {"catalogue 500", "/Json/%s.json", {500, "oops"}},
        {"picture gone", "/images/app_2.png", {404, ""}},
        {"picture not a picture", "/images/app_2.png", {200, "<html>hello</html>"}},
        {"film gone", "/videos/clip.mp4", {404, ""}},
    };
    for (const auto& c : std::vector<Case>{kCatalogues[1], kCatalogues[2]}) {
        for (const auto& f : faults) {
            SCOPED_TRACE(c.label + ": " + f.label);
            // Files and stored versions both go, so each fault meets a true first start and can't
            // be hidden by the cache of the round before.
            fs::remove_all(Storage());
            platform::Settings::Instance().DeleteAll();
            std::string path = f.path;
            // For the more apps catalogue "/Json/%s.json" becomes
            // "/Json/Gilvo-Tobrel_Andriod.json". Picture and film paths hold no "%s" and stay as
            // they are.
            if (auto at = path.find("%s"); at != path.npos) path.replace(at, 2, Decoded(c.kind().name));
            // A first start with the fault: never ready, nothing stored.
            endpoint_.Set(path, f.answer);
            auto& first = Start(c.kind);
            const std::string version = VersionPath(first);  // the next start ends the first catalogue
            // Whether the fault hits something this catalogue fetches. The video catalogue doesn't
            // use app_2.png and the more apps catalogue doesn't use clip.mp4, so in those pairs
            // the start must succeed, which shows that a fault elsewhere does no harm.
            const bool touched = c.label == "video" ? f.path != "/images/app_2.png" : f.path != "/videos/clip.mp4";
            EXPECT_EQ(!touched, first.Ready()) << log_;
            if (touched) {
                EXPECT_EQ("<none>", Stored(first));
            }
            // A complete earlier version stays stored and, with the new one broken, is not shown as the new one.
            endpoint_.Restore(path);
            // With the sample back, this start leaves a complete version 1 for the second half to
            // protect.
            ASSERT_TRUE(Start(c.kind).Ready()) << log_;
            endpoint_.Set(version, {200, "2"});
            endpoint_.Set(path, f.answer);
            auto& broken = Start(c.kind);
            if (touched) {
                EXPECT_FALSE(broken.Ready());
                EXPECT_EQ("1", Stored(broken));
            }
            endpoint_.Restore(path);
            endpoint_.Restore(version);
        }
    }
}

TEST_F(CatalogueCacheTest, WithTheServerGoneTheCacheServesAndWithoutAnAddressNothingIsAsked) {
    for (const auto& c : kCatalogues) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(Start(c.kind).Ready());
    }
    // Taken once all caches are full. Later starts point elsewhere or nowhere, so this total must
    // not move again.
    const int asked = endpoint_.Total();
    auto config = platform::CurrentConfig();
    config.catalogueUrl = "http://127.0.0.1:1/";  // nothing listens there
    platform::SetCurrentConfig(config);
    for (const auto& c : kCatalogues) {
        SCOPED_TRACE(c.label);
        auto& offline = Start(c.kind);
        EXPECT_TRUE(offline.Ready()) << log_;
        EXPECT_EQ("1", Stored(offline));
    }
    // The settings still say "1", but without the files a stored version must not count as ready.
    fs::remove_all(Storage());
    for (const auto& c : kCatalogues) EXPECT_FALSE(Start(c.kind).Ready());

    config.catalogueUrl.reset();
    platform::SetCurrentConfig(config);
    log_.clear();
    for (const auto& c : kCatalogues) EXPECT_FALSE(Start(c.kind).Ready());
    EXPECT_EQ(asked, endpoint_.Total());
    // The failed starts since the wipe must not leave even an empty folder behind.
    EXPECT_FALSE(fs::exists(Storage() / "MoreApps"));
}

TEST_F(CatalogueCacheTest, AHostileCatalogueWritesNothingOutsideTheCacheFolders) {
    CatalogueCache::Limits().imageBytes = 1 << 20;
    // Ends the endless picture: at 8 bytes every 20 ms it sends about 400 bytes a second and would
    // not reach the 1 MiB limit within Start's deadline, so the time limit has to stop it.
    CatalogueCache::Limits().fileSeconds = 1;
    const std::string base = endpoint_.Base();
    auto apps = [&](std::vector<std::string> links) {
        std::string json = "{\"moreApps\":[";
        for (size_t i = 0; i < links.size(); ++i)
            json +=
                (i ? "," : "") + fmt::format("{{\"imageLink\":\"{}\",\"storeLink\":\"file:///etc/passwd\"}}", links[i]);
        return json + "]}";
    };
    // Pictures big in bytes, big in pixels, never ending; names that climb, are empty, hold NUL, are absolute or the
    // catalogue itself; addresses of other kinds.
    std::string huge(2 << 20, 'x');
    endpoint_.Set("/images/huge.png", {200, huge});
    endpoint_.Set("/images/endless.png", {200, "", true});
    // The explicit lengths keep the NUL bytes; built from the bare literals, each string would end
    // at its first NUL.
    std::string wide = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string("\0\x01\x86\xa0\0\0\0\x10", 8);
    endpoint_.Set("/images/wide.png", {200, wide});
    // A local name is whatever follows the last slash, so "images/.." gives ".." and "images/"
    // gives an empty name. The one ending in "Gilvo-Tobrel_Andriod.json" would overwrite the saved
    // catalogue itself.
    const std::vector<std::string> bad = {
        base + "images/..",
        base + "images/",
        base + "images/.",
        base + "images/a\\u0000b.png",
        base + "images/Gilvo-Tobrel_Andriod.json",
        "file:///etc/hostname",
        "ftp://127.0.0.1/x.png",
        "/etc/hostname",
        "../../../../../../tmp/promo-escape.png",
        base + "images/huge.png",
        base + "images/wide.png",
        base + "images/endless.png",
    };
    const auto before = Files();
    for (const auto& link : bad) {
        SCOPED_TRACE(link);
        // A good picture comes first, so one bad link must fail the whole catalogue even after
        // another picture could be fetched.
        endpoint_.Set("/Json/Gilvo-Tobrel_Andriod.json", {200, apps({base + "images/app_1.png", link})});
        auto& more = Start(MoreAppsCatalogue);
        EXPECT_FALSE(more.Ready()) << log_;
        EXPECT_EQ("<none>", Stored(more));
    }
    endpoint_.Restore("/Json/Gilvo-Tobrel_Andriod.json");
    // This target lies outside the test's folder, where Files() can't see it, so it is looked up
    // by name.
    EXPECT_FALSE(fs::exists("/tmp/promo-escape.png"));

    // Tile shapes out of bounds or repeated end the store's download.
    for (const std::string& dims : std::vector<std::string>{
             R"([{"block":"1x1","width":-5,"height":256}])", R"([{"block":"1x1","width":100000,"height":256}])",
             R"([{"block":"1x1","width":256,"height":256},{"block":"1x1","width":9,"height":9}])",
             R"([{"width":256,"height":256},{"block":"1x1","width":256,"height":256}])"}) {
        SCOPED_TRACE(dims);
        endpoint_.Set("/Json/GilvoStore_ Tobrel_Andriod.json",
                      {200, fmt::format(R"({{"blockDimensions":{},"data":[{{"imageURL":"{}images/app_1.png",)"
                                        R"("appLink":"x","blockWidth":1,"blockHeight":1}}]}})",
                                        dims, base)});
        EXPECT_FALSE(Start(GilvoStoreCatalogue).Ready()) << log_;
    }
    endpoint_.Restore("/Json/GilvoStore_ Tobrel_Andriod.json");

    // Version texts that are not folder names become one folder inside the catalogue's own, and are kept as sent.
    for (const std::string& version :
         std::vector<std::string>{".", "..", "a/b", "", "../../outside", std::string(300, 'v')}) {
        SCOPED_TRACE(version);
        endpoint_.Set("/versionInfo/Vexamo-Farm-MoreApps-Andriod.txt", {200, version});
        auto& video = Start(VideoCatalogue);
        EXPECT_TRUE(video.Ready()) << log_;
        EXPECT_EQ(version, Stored(video));
        const auto inside = Storage() / "VideoMoreApp" / CatalogueCache::VersionFolder(version);
        EXPECT_TRUE(fs::is_regular_file(inside / "clip.mp4"));
        // Exactly one level is added: "a/b" used as it stands would have "VideoMoreApp/a" as its
        // parent.
        EXPECT_EQ(Storage() / "VideoMoreApp", inside.parent_path());
        // Common file systems allow 255 bytes in a name, so the 300-character version must be
        // shortened.
        EXPECT_LT(CatalogueCache::VersionFolder(version).size(), 100u);
    }
    // Only the catalogue folders changed.
    for (const auto& file : Files()) {
        if (before.contains(file)) continue;
        // The settings file is allowed to change because the versions are stored there.
        EXPECT_TRUE(file.starts_with("data/Storage/MoreApps/") || file.starts_with("data/Storage/GilvoStore/") ||
                    file.starts_with("data/Storage/VideoMoreApp/") || file == "data/settings.json")
            << file;
    }
}

TEST_F(CatalogueCacheTest, FileNamesAreTakenLiterallyAndVersionFoldersNeverCollide) {
    // The query stays part of the name; nothing after the last slash is parsed or cut.
    EXPECT_EQ("b.png?x=1", CatalogueCache::GetFileName("http://h/a/b.png?x=1"));
    EXPECT_EQ("plain", CatalogueCache::GetFileName("plain"));
    EXPECT_EQ("", CatalogueCache::GetFileName("http://h/a/"));
    // Needs no world or start, as only names are checked. This kind is used because its own file
    // name is among those refused.
    CatalogueCache cache(MoreAppsCatalogue());
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", std::string("a\0b", 3), "Gilvo-Tobrel_Andriod.json"})
        EXPECT_FALSE(cache.IsUsableFileName(name)) << platform::Printable(name);
    // Dots are refused only as a whole name; at the start of a longer one they are harmless.
    EXPECT_TRUE(cache.IsUsableFileName("..png"));
    std::set<std::string> folders;
    // Pairs that a simple mapping would merge. Escaping just the slash turns "a/b" into "a%2Fb",
    // which is also listed, so the percent sign needs escaping too. "1.0" and "1_0" would meet if
    // dots became underscores, and the two 300-character texts differ only in their last
    // character, so cutting them short is not enough.
    for (const std::string& v : std::vector<std::string>{"", ".", "..", "%", "%25", "a/b", "a%2Fb", "1", "1.0", "1_0",
                                                         std::string(300, 'a'), std::string(299, 'a') + "b"})
        EXPECT_TRUE(folders.insert(CatalogueCache::VersionFolder(v)).second) << v;
    // Each result must be a single real path part, or joining it to the catalogue's folder would
    // name that folder, its parent or something deeper.
    for (const auto& f : folders) {
        EXPECT_FALSE(f.empty());
        EXPECT_EQ(std::string::npos, f.find('/'));
        EXPECT_NE(".", f);
        EXPECT_NE("..", f);
    }
}

}  // namespace
}  // namespace cataloguecachetest
}  // namespace promotest
