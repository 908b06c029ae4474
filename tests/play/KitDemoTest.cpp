// The kit's demonstration screen by touch: a wrong drop comes back, fruit goes into the basket, the hint hand moves
// on, three taps on the cupcake open the photo frame, a photo is taken and saved as a real picture in the album, and
// a swipe sends the butterfly.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "engine/render/gfx/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "platform/Settings.h"
#include "play/Driver.h"

namespace kitplay {
namespace kitdemotest {
namespace {

using namespace BexaBase::GameUtils;
namespace fs = std::filesystem;

// Both the frame's name and its path end in "(Clone)", so the path resolves only while a shown
// frame exists. The tests append "/Buttons/..." or "/Print/..." to reach its parts.
constexpr const char* kFrame = "KitDemo/Photo Moment/Photo Frame(Clone)";
constexpr const char* kPopUpTitle = "PluginManager/Common Canvas/PopUp Dialog/Ribbon/Title";

// Nothing is launched in SetUp: each test calls Start itself, so one test can run the screen
// several times with different sizes and languages.
class KitDemo : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart, and the counter keeps apart the
        // tests within one process.
        folder_ = fs::temp_directory_path() / fmt::format("gilvo-kit-{}-{}", ::getpid(), counter_++);
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
    }
    void TearDown() override {
        // There is no driver when a test is skipped before Start. The fault check is an EXPECT
        // because an ASSERT would return here and leave the folder behind.
        if (driver_) {
            EXPECT_EQ(0, driver_->Faults()) << Output();
        }
        // The driver goes first, since its data, gallery and configuration all lie in the folder
        // removed next.
        driver_.reset();
        fs::remove_all(folder_);
    }
    // A second Start in the same test ends the old driver before building the new one and forgets
    // its output, so Saw answers for the current run only. The folder is not emptied, so data and
    // album carry over.
    void Start(glm::ivec2 size = {1280, 720}, const std::string& language = "en") {
        driver_.reset();
        lines_.clear();
        play::DriverOptions options;
        options.assets = GILVO_ASSETS_DIR;
        options.dataDir = folder_ / "data";
        options.size = size;
        options.configFile = folder_ / "config.yaml";
        // The unnamed stream closes at the end of this statement, so the configuration is fully
        // written before the driver is built.
        std::ofstream(options.configFile)
            << "galleryDir: " << (folder_ / "gallery").string() << "\nlanguage: " << language << "\n";
        // The callback holds this fixture's address, so the driver must not outlive the fixture;
        // every printed line lands in lines_, which Saw and Output read.
        options.print = [this](const std::string& line) { lines_.push_back(line); };
        driver_ = std::make_unique<play::Driver>(options);
        ASSERT_TRUE(driver_->Start()) << Output();
        ASSERT_TRUE(driver_->Switch("KitDemo")) << Output();
    }
    play::Driver& Driver() { return *driver_; }
    engine::Object& Find(const std::string& path) {
        engine::Object* o = Driver().World().Find(path);
        // ASSERT macros need a void function, and this one returns a reference, so a missing
        // object throws instead; GoogleTest by default reports that as a failure of the test, with
        // the output so far.
        if (!o) throw std::runtime_error("no " + path + "\n" + Output());
        return *o;
    }
    glm::vec3 At(const std::string& path) { return Find(path).GetTransform().Position(); }
    /// Press, carry for a while, rest until the piece has caught up, lift: as a child does.
    void Carry(const std::string& from, const std::string& to) {
        // A failed ASSERT leaves Carry only, not the test that called it.
        ASSERT_TRUE(Driver().Press(from)) << Output();
        ASSERT_TRUE(Driver().Move(to, 0.8)) << Output();
        Driver().Wait(0.4);
        ASSERT_TRUE(Driver().Release()) << Output();
    }
    // This searches everything printed since Start, not just since the last action, so a sound
    // heard earlier also counts.
    bool Saw(const std::string& text) const {
        for (auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::string Output() const {
        std::string all;
        for (auto& l : lines_) all += l + "\n";
        return all;
    }
    std::vector<fs::path> Album() const {
        std::vector<fs::path> files;
        // With the error code, a gallery folder that does not exist yet gives an empty list
        // instead of an exception.
        std::error_code ec;
        for (auto& e : fs::directory_iterator(folder_ / "gallery" / "Gilvo Cooking", ec)) files.push_back(e.path());
        // Directory order is unspecified; sorting makes the result repeatable.
        std::sort(files.begin(), files.end());
        return files;
    }
    void Picture(const std::string& name) {
        if (const char* shots = std::getenv("GILVO_KIT_SHOTS")) {
            ASSERT_TRUE(Driver().Shot(fs::path(shots) / (name + ".png"))) << Output();
        }
    }

    fs::path folder_;
    std::unique_ptr<play::Driver> driver_;
    std::vector<std::string> lines_;
    // Static because GoogleTest builds a new fixture object for each test; a plain member would
    // start at 0 every time.
    static inline int counter_ = 0;
};

TEST_F(KitDemo, FruitGoesIntoTheBasketTheBearComesBackAndTheHandMovesOn) {
    Start();
    auto& hint = *Find("Hint Hand").GetComponent<HandTutorialHandler>();
    Driver().Wait(1.2);
    EXPECT_TRUE(hint.Dragging()) << "the hand shows the drag first";
    Picture("kit-hint-drag");

    const glm::vec3 teddyHome = At("Teddy");
    Carry("Teddy", "Basket");
    EXPECT_FALSE(hint.Showing()) << "the hand hides when the child acts";
    EXPECT_TRUE(Saw("sound wrong")) << Output();
    Driver().Wait(1.2);
    EXPECT_NEAR(teddyHome.x, At("Teddy").x, 1e-3) << "a wrong drop comes back";
    EXPECT_TRUE(Find("Teddy").GetComponent<Draggable>()->isDraggable);

    Carry("Apple", "Basket");
    EXPECT_TRUE(Saw("sound right")) << Output();
    Driver().Wait(0.5);
    // A right drop hangs the fruit under the basket's Slots, so it is now found by that path; the
    // parents are compared by address.
    EXPECT_EQ(&Find("KitDemo/Basket/Slots").GetTransform(), Find("KitDemo/Basket/Slots/Apple").GetTransform().Parent());
    EXPECT_TRUE(hint.Showing()) << "then it shows the tap";
    EXPECT_FALSE(hint.Dragging());
    EXPECT_NEAR(At("Cupcake").x, At("Hint Hand").x, 1e-3);
    Picture("kit-hint-tap");

    Carry("Banana", "Basket");
    Driver().Wait(0.5);
    EXPECT_FALSE(hint.Showing()) << "no steps left";

    // Every release of a carried piece is a swipe too; the butterfly keeps to its two perches.
    auto swipe = [&](const char* from, const char* to) {
        ASSERT_TRUE(Driver().Press(from)) << Output();
        ASSERT_TRUE(Driver().Move(to, 0.25)) << Output();
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(1);
    };
    swipe("0.3,0.25", "0.6,0.27");
    EXPECT_NEAR(2.5f, At("Butterfly").x, 1e-3) << "a swipe to the right";
    swipe("0.6,0.25", "0.3,0.27");
    EXPECT_NEAR(-3.5f, At("Butterfly").x, 1e-3) << "a swipe to the left";
    // The move is 0.0002 of the width, about a quarter of a pixel at 1280. It points right, so if
    // it counted as a swipe the butterfly would leave -3.5 for 2.5.
    swipe("0.5,0.25", "0.5002,0.25");  // a touch that barely moves is no swipe
    EXPECT_NEAR(-3.5f, At("Butterfly").x, 1e-3);
    Picture("kit-basket");
}

TEST_F(KitDemo, ThreeTapsOpenThePhotoFrameAndASavedPhotoIsARealPictureInTheAlbum) {
    Start();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Driver().Tap("Cupcake")) << Output();
        Driver().Wait(0.3);
    }
    EXPECT_EQ(3, Find("Cupcake").GetComponent<Counter>()->currValue);
    Driver().Wait(0.6);
    // The result is dropped on purpose: Find throws when the frame has not opened, and that is the
    // check.
    Find(kFrame);
    Driver().Wait(0.5);
    Picture("kit-frame");

    ASSERT_TRUE(Driver().Tap(std::string(kFrame) + "/Buttons/Camera")) << Output();
    Driver().Wait(1.2);
    EXPECT_TRUE(Saw("event Screenshot button clicked")) << Output();
    // The photo is written to the data folder as soon as it is taken; the album is looked at only
    // after Save is tapped.
    const fs::path temp = folder_ / "data" / "ScreenShots" / "TempScreenShot.png";
    ASSERT_TRUE(fs::exists(temp));
    EXPECT_TRUE(Find(std::string(kFrame) + "/Print").ActiveSelf());
    Picture("kit-print");

    ASSERT_TRUE(Driver().Tap(std::string(kFrame) + "/Print/Save")) << Output();
    Driver().Wait(0.8);
    const auto album = Album();
    ASSERT_EQ(1u, album.size()) << Output();
    // MatchesRegex must match the whole name, so extra characters before or after the fourteen
    // digits fail.
    EXPECT_THAT(album[0].filename().string(), testing::MatchesRegex("Screenshot[0-9]{14}\\.png"));
    std::string error;
    // Loading decodes the file, so an empty or broken one fails here. The expected 1280 by 720 is
    // Start's default size and must change with it.
    auto picture = engine::gfx::Texture::Load(album[0], &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(1280, picture->Width());
    EXPECT_EQ(720, picture->Height());
    EXPECT_EQ("Saved Successfully", Find(kPopUpTitle).GetComponent<engine::Text>()->text);
    Picture("kit-saved");
}

TEST_F(KitDemo, AFrameShownAgainReplacesTheOldOneAndClosingLeavesNone) {
    Start();
    for (int i = 0; i < 4; ++i) {  // the fourth tap reaches the target again
        ASSERT_TRUE(Driver().Tap("Cupcake")) << Output();
        Driver().Wait(0.25);
    }
    Driver().Wait(1);
    int frames = 0;
    // Find gives back a single object and could not reveal a duplicate, so the children are
    // counted by name, each match adding 1.
    for (auto* o : Find("KitDemo/Photo Moment").GetTransform().ChildObjects())
        frames += o->Name() == "Photo Frame(Clone)";
    EXPECT_EQ(1, frames);
    ASSERT_TRUE(Driver().Tap(std::string(kFrame) + "/Buttons/Close")) << Output();
    Driver().Wait(0.2);
    // The world's own Find is used because it returns null for a missing object, where the
    // fixture's Find would throw.
    EXPECT_EQ(nullptr, Driver().World().Find(kFrame));
}

// Pictures to look at by eye, when GILVO_KIT_SHOTS names a folder: the frame and the saved popup in three languages
// and three shapes of screen.
TEST_F(KitDemo, Pictures) {
    const char* shots = std::getenv("GILVO_KIT_SHOTS");
    // Skipping returns before Start, so TearDown meets an empty driver_.
    if (!shots) GTEST_SKIP() << "set GILVO_KIT_SHOTS to a folder to take pictures";
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)})
        for (const char* language : {"en", "ru", "ar"}) {
            Start(size, language);
            // The tag, such as 1024x768-ru, keeps the nine runs from overwriting each other's
            // pictures.
            const std::string tag = fmt::format("{}x{}-{}", size.x, size.y, language);
            Driver().Wait(1.4);
            Picture("kit-demo-" + tag);
            for (int i = 0; i < 3; ++i) {
                ASSERT_TRUE(Driver().Tap("Cupcake")) << Output();
                Driver().Wait(0.3);
            }
            Driver().Wait(1.2);
            Picture("kit-frame-" + tag);
            ASSERT_TRUE(Driver().Tap(std::string(kFrame) + "/Buttons/Camera")) << Output();
            Driver().Wait(1.2);
            Picture("kit-print-" + tag);
            ASSERT_TRUE(Driver().Tap(std::string(kFrame) + "/Print/Save")) << Output();
            Driver().Wait(0.8);
            Picture("kit-saved-" + tag);
        }
}

}  // namespace
}  // namespace kitdemotest
}  // namespace kitplay
