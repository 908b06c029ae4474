// The facade on the root object: one for the whole run, its scene map, its log switch, the build settings.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "Quibbo/Log.h"
#include "Quibbo/Modules/Platform/BuildConfiguration.h"
#include "Quibbo/Modules/Platform/Platform.h"
#include "Quibbo/PluginManager.h"
#include "play/Driver.h"

namespace {

// Starts a full driver without drawing for each test and collects what it prints, so that tests
// can check both the world and the log.
class Facade : public ::testing::Test {
protected:
    void SetUp() override {
        play::DriverOptions options;
        options.assets = GILVO_ASSETS_DIR;
        options.draw = false;
        options.print = [this](const std::string& line) { lines_.push_back(line); };
        driver_ = std::make_unique<play::Driver>(options);
        // A fatal failure here skips the test body, but googletest still calls TearDown(), which
        // relies on driver_ having been created above.
        ASSERT_TRUE(driver_->Start());
    }
    void TearDown() override {
        EXPECT_EQ(0, driver_->Faults());
        // The print callback writes to lines_, which is declared after driver_ and so would be
        // destroyed before it. Resetting the driver here ends it while the vector still exists.
        driver_.reset();
    }
    int Count(const std::string& text) const {
        int n = 0;
        // Adds 1 for each line that contains the text, however often it occurs in that line.
        for (auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }
    std::unique_ptr<play::Driver> driver_;
    std::vector<std::string> lines_;
};

// Entering the first scene again must not bring a second facade: the pointer, the scene map and
// the component count are compared across the reload.
TEST_F(Facade, OneFacadeForTheWholeRunWithTheSceneMapOfTheBuildList) {
    ASSERT_TRUE(PluginManager::Instance);
    EXPECT_EQ(0, PluginManager::SceneDictionary.at("Scene0_SplashScene"));
    EXPECT_EQ(1, PluginManager::SceneDictionary.at("Scene1_HomeScene"));
    PluginManager* first = PluginManager::Instance.TryGet();
    // auto makes a copy, so the later comparison is against the old contents and not the map with
    // itself.
    const auto map = PluginManager::SceneDictionary;
    driver_->World().LoadScene("Scene0_SplashScene", engine::LoadMode::Single);  // the first scene entered again
    ASSERT_TRUE(driver_->Until("scene", "Scene0_SplashScene"));
    driver_->Frames(2);
    EXPECT_EQ(first, PluginManager::Instance.TryGet());
    EXPECT_EQ(map, PluginManager::SceneDictionary);
    EXPECT_EQ(1u, driver_->World().FindComponents<PluginManager>().size());
}

TEST_F(Facade, TheLogSwitchSilencesFrameworkLines) {
    driver_->Frames(1);  // the facade writes its handler line before the first frame
    Quibbo::Log::Print("first line");
    // The switch is read at each call, so it affects the next Print and PrintError alike, errors
    // included.
    PluginManager::Instance->showLog = false;
    Quibbo::Log::Print("second line");
    Quibbo::Log::PrintError("third line");
    PluginManager::Instance->showLog = true;
    EXPECT_EQ(1, Count("Plugin Manager: first line"));
    EXPECT_EQ(0, Count("second line") + Count("third line"));
    EXPECT_EQ(1, Count("GameQuitHandler")) << "written whatever the switch says";
}

// The stored field and the KeyStorePassword() call are separate: the field holds what ships, while
// the call looks at the environment.
TEST_F(Facade, KeyStorePasswordsShipEmptyAndComeFromTheEnvironment) {
    auto config =
        driver_->Runtime().GetContent().Find<Quibbo::Modules::AndroidBuildConfiguration>("framework/build/android");
    ASSERT_TRUE(config);
    EXPECT_EQ("", config->keyStorePassword);
    EXPECT_EQ("Bexa Digital", config->companyName);
    ::setenv(Quibbo::Modules::KeyStoreSecrets::kPassword, "from-the-environment", 1);
    EXPECT_EQ("from-the-environment", config->KeyStorePassword());
    ::unsetenv(Quibbo::Modules::KeyStoreSecrets::kPassword);
    // With the variable gone the result is empty again, so the earlier value was not cached.
    EXPECT_EQ("", config->KeyStorePassword());
}

TEST_F(Facade, PlatformObjectsShowOnlyWhereThisBuildsStoreIsNamed) {
    struct Case {
        bool android, ios, amazon;
    };
    for (const Case& c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.android << c.ios << c.amazon);
        engine::Object& o = driver_->World().CreateObject("Store Badge");
        // The object is inactive while the component is added and its flags are set, so they are
        // in place when SetActive(true) lets the component decide.
        o.SetActive(false);
        auto& only = o.AddComponent<Quibbo::Modules::Utils::PlatformSpecificSceneObject>();
        only.showOnAndroid = c.android;
        only.showOnIOS = c.ios;
        only.showOnAmazon = c.amazon;
        o.SetActive(true);
        // With {false, true, true} the object switches itself off again although two other stores
        // are named.
        EXPECT_EQ(c.android, o.ActiveSelf()) << "this build is for the first store; the other flags are not asked";
        driver_->World().DestroyImmediate(o);
    }
    // The expectations above depend on this: showOnAndroid is the flag that counts for this
    // platform.
    EXPECT_EQ(Quibbo::Modules::PlatformType::Google, Quibbo::Modules::Platform::CurrentPlatform());
}

}  // namespace
