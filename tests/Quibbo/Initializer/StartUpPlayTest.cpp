// The whole app's start-up against loopback servers: nothing leaves the device by default; a slow, absent or
// garbage-answering network never holds a frame or the quit; parked modules start once the network is back and the
// events logged meanwhile arrive once, in order, "user_type" first; the consent form asks once.

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "../../platform/services/Loopback.h"
#include "../ParentalGate/FrameworkPlay.h"
#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/ConsentFormInitializer.h"
#include "Quibbo/initializer/FirebaseModuleInitializer.h"
#include "Quibbo/initializer/GamingServicesInitializer.h"
#include "Quibbo/initializer/InternetConnectivityInitializer.h"
#include "Quibbo/initializer/Services.h"
#include "Quibbo/initializer/TheInitializer.h"
#include "platform/Settings.h"

namespace frameworkplay {
namespace startupplaytest {
namespace {

using Quibbo::Initializer::ConsentFormInitializer;
using Quibbo::Initializer::FirebaseModuleInitializer;
using Quibbo::Initializer::GamingServicesInitializer;
using Quibbo::Initializer::InternetConnectivityInitializer;
using Quibbo::Initializer::Services;
using Quibbo::Initializer::TheInitializer;

// Each test drives the complete app through driver_, with settings, analytics and configuration
// kept under folder_. Calling Start again in one test therefore acts as a second launch on the
// data that the first one stored.
class StartUp : public FrameworkPlay {
protected:
    /// The app on this test's data folder; drawing only for pictures, since most of these runs are long waits.
    void Start(const std::string& config = "", glm::ivec2 size = {1280, 720}, bool draw = false) {
        // The running app is destroyed before anything is prepared for the next, so two apps never
        // share the data folder, and lines_ is emptied so that it holds the output of this launch
        // alone.
        driver_.reset();
        lines_.clear();
        play::DriverOptions options;
        options.assets = GILVO_ASSETS_DIR;
        options.dataDir = folder_ / "data";
        options.size = size;
        options.draw = draw;
        options.configFile = folder_ / "config.yaml";
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the driver reads it. An empty config still replaces the one from an earlier launch.
        std::ofstream(options.configFile) << config;
        options.print = [this](const std::string& line) { lines_.push_back(line); };
        driver_ = std::make_unique<play::Driver>(options);
        // A failed ASSERT leaves Start only; the calling test carries on with its next statement.
        ASSERT_TRUE(driver_->Start()) << Output();
        ASSERT_TRUE(driver_->Switch("Scene1_HomeScene")) << Output();
    }
    void TearDown() override {
        FrameworkPlay::TearDown();
        Services::Reset();
        // The language is static state that outlives the app, and the picture test changes it, so
        // English is put back for the tests that follow.
        Quibbo::Modules::Localization::LocalizationManager::SetLanguage("en");
    }
    /// The events in the analytics file: name, then the parameter names in order, then their values.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        // If the file does not exist the loop reads nothing, so an empty result means that no
        // event was sent.
        std::ifstream in(folder_ / "data" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            // Each line is one JSON object. ordered_json keeps the parameters in file order, while
            // plain nlohmann::json would sort them by key and hide a wrong order. A malformed line
            // throws and fails the test.
            const auto event = nlohmann::ordered_json::parse(line);
            std::string text = event["name"].get<std::string>();
            // Strings are taken as they are because dump() would add quotes. An event "x" with a
            // set to "b" and n set to 2 becomes "x a=b n=2".
            for (const auto& [key, value] : event["params"].items())
                text += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
            out.push_back(text);
        }
        return out;
    }
    /// Runs frames until `done`, for at most 20 s of real time (network answers come in real time).
    bool Settle(const std::function<bool()>& done) {
        // The condition is tested before the first frame, so no frame runs if it already holds. On
        // running out of time the result is false, which is why callers wrap the call in
        // ASSERT_TRUE.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Driver().Frames(1);
        }
        return true;
    }
    // The four instances are dereferenced unchecked, so this may be asked only after Start has
    // brought the app up.
    bool AllModulesUp() const {
        return InternetConnectivityInitializer::Instance()->IsInitialized() &&
               FirebaseModuleInitializer::Instance()->IsInitialized() &&
               ConsentFormInitializer::Instance()->IsInitialized() &&
               GamingServicesInitializer::Instance()->IsInitialized();
    }
};

TEST_F(StartUp, ByDefaultNothingLeavesTheDeviceNoFormShowsAndTheAppIsOnline) {
    Start();
    Driver().Wait(1);
    // With no probeUrl configured there is no connectivity service at all, and the app then counts
    // as online.
    EXPECT_EQ(nullptr, Services::Connectivity());
    EXPECT_EQ(0, Count("Connectivity probe")) << "no probe, so no probe lines either";
    EXPECT_TRUE(InternetConnectivityInitializer::HasInternet);
    EXPECT_TRUE(AllModulesUp()) << Output();
    EXPECT_FALSE(Find(std::string(kCanvas) + "Consent Form"));
    EXPECT_FALSE(platform::Settings::Instance().HasKey("ConsentAnswer"));
    const auto sent = Sent();
    ASSERT_FALSE(sent.empty()) << Output();
    // The very first event already carries user_type ahead of its own parameters, with the value
    // used when no user type has been set.
    EXPECT_EQ("first_app_open user_type=Free User app_installer_name=unknown install_mode=Unknown", sent[0]);
    // Another 65 s of game time gives a parked module or a retry the chance to show up in the log.
    Driver().Wait(65);
    EXPECT_EQ(0, Count("No internet")) << "nothing is parked, nothing retried";
}

TEST_F(StartUp, ASlowNetworkHoldsNoFrameAndNoQuit) {
    // The start-up's waits are game time and the probe's own timeout is real time: this run holds the first to end
    // first, as it does wherever game time runs faster than the clock, which under the emulator it does not.
    if (std::getenv("GILVO_EMULATOR")) GTEST_SKIP() << "under the emulator game time runs slower than the clock";
    loopback::Server slow;
    // From here the server takes requests and leaves them unanswered; holding counts the ones it
    // has open.
    slow.Hold();
    Start(fmt::format("probeUrl: {}\nremoteConfig: {}\n", slow.Url("/probe"), slow.Url("/config")));
    // The request travels in real time, so this waits by the clock; the 20 s that follow are game
    // time.
    ASSERT_TRUE(Settle([&] { return slow.holding >= 1; })) << Output();
    const double before = Driver().World().Time().time;
    Driver().Wait(20);
    EXPECT_GE(slow.holding.load(), 1) << "frames ran on while the server held the request";
    // The margin of 0.1 s leaves room for time advancing in whole frames.
    EXPECT_GE(Driver().World().Time().time - before, 19.9);
    // The connectivity module timed out and was retried several times meanwhile, on the one probe loop: one probe
    // and the remote values' one fetch are all that were sent.
    EXPECT_GE(Count("Timeout"), 3) << Output();
    EXPECT_EQ(2, slow.requests.load());
    // The quit is forced here, while the server is still alive and holding. Left to TearDown it
    // would come after the local server is destroyed, and would show nothing about quitting with a
    // request open.
    driver_.reset();
    Services::Reset();  // as at exit: aborts what is in flight and joins the workers
    EXPECT_GE(slow.holding.load(), 1) << "the quit did not wait for the server to answer";
}

TEST_F(StartUp, AnAbsentFailingOrGarbageNetworkStillCompletesTheStartUp) {
    loopback::GarbageServer garbage;
    // FreePort gives a port with no server behind it, so this address stands for a network that is
    // not there.
    const std::string absent = "http://127.0.0.1:" + std::to_string(loopback::FreePort()) + "/";
    struct Case {
        const char* what;
        std::string url;
        bool online;
    };
    loopback::Server failing;
    failing.status = 500;  // an error status is an answer: online, though the remote values fail
    // Being online depends on getting a reply of any kind, not on a valid one: the garbage server
    // counts as online, and only the address without a server counts as offline.
    const Case cases[] = {
        {"absent", absent, false}, {"garbage", garbage.Url(), true}, {"error status", failing.Url(), true}};
    for (const auto& c : cases) {
        // The same address serves the probe and the remote values, so the online cases also go
        // through a failed fetch.
        Start(fmt::format("probeUrl: {}\nremoteConfig: {}\n", c.url, c.url));
        ASSERT_TRUE(Settle([&] { return Count("Connectivity probe") > 0; })) << c.what << "\n" << Output();
        // The probe's log line comes before the modules have dealt with its result; the parked
        // count is final only when no pass is running.
        ASSERT_TRUE(Settle([&] { return TheInitializer::Instance()->RunningPasses() == 0; })) << c.what;
        EXPECT_EQ(c.online, InternetConnectivityInitializer::HasInternet) << c.what << "\n" << Output();
        // Offline, three modules stay parked; online, none do.
        EXPECT_EQ(c.online ? 0u : 3u, TheInitializer::Instance()->ParkedCount()) << c.what;
        EXPECT_EQ(c.online, AllModulesUp()) << c.what << "\n" << Output();
        // A failed fetch of the remote values is logged once and still leaves the modules up, as
        // the line before shows. In the offline case that message never appears.
        EXPECT_EQ(c.online ? 1 : 0, Count("Fetch failed for unknown reason")) << c.what;
    }
}

TEST_F(StartUp, ParkedModulesStartWhenTheNetworkIsBackAndQueuedEventsArriveOnceInOrder) {
    // The port is chosen now and served only later, so the configured address stays the same while
    // the network behind it goes from absent to present.
    const int port = loopback::FreePort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
    Start(fmt::format("probeUrl: {}\n", url));
    ASSERT_TRUE(Settle([&] { return Count("Connectivity probe") > 0; })) << Output();
    EXPECT_FALSE(InternetConnectivityInitializer::HasInternet) << Output();
    EXPECT_FALSE(FirebaseModuleInitializer::Instance()->IsInitialized());
    // Pausing and resuming makes the app log events while the analytics module is parked, so they
    // have to wait in the queue behind first_app_open.
    ASSERT_TRUE(Driver().Command("pause"));
    ASSERT_TRUE(Driver().Command("resume"));
    EXPECT_TRUE(Sent().empty()) << "nothing is sent while the analytics module is parked";

    loopback::Server server(port);
    // Had the port been taken in the meantime, the app would be probing an address that this
    // server does not answer.
    ASSERT_EQ(port, server.Port());
    // Nothing tells the app that the server has appeared; it finds out by a later probe, hence the
    // long limit.
    ASSERT_TRUE(Driver().Until("log", "Firebase initialized successfully!", 75)) << Output();
    // The awaited line comes from one module, and those behind it in the chain need some more time
    // before all can be up.
    Driver().Wait(4);
    EXPECT_TRUE(InternetConnectivityInitializer::HasInternet);
    EXPECT_TRUE(AllModulesUp()) << Output();
    const auto sent = Sent();
    // An ASSERT, because the loop below reads names[i] for each sent event and names has five
    // entries.
    ASSERT_EQ(5u, sent.size()) << Output();
    const char* names[] = {"first_app_open", "app_paused", "game_length", "app_resumed", "game_length"};
    for (size_t i = 0; i < sent.size(); ++i) {
        // A find result of 0 means that the text starts with the name followed directly by
        // user_type; the remaining parameters are left unchecked.
        EXPECT_EQ(0u, sent[i].find(std::string(names[i]) + " user_type=Free User")) << sent[i];
    }
    EXPECT_GE(server.requests.load(), 1);
}

TEST_F(StartUp, WithSampleAdsTheConsentFormAsksOnceAndKeepsTheAnswer) {
    Start("ads: sample\n");
    ASSERT_TRUE(Driver().Until("log", "Status 2 : Required")) << Output();
    Driver().Wait(1);
    ASSERT_TRUE(Shown("Consent Form")) << Output();
    // The module counts as initialized only once it has an answer, and that is what holds back the
    // gaming services behind it.
    EXPECT_FALSE(ConsentFormInitializer::Instance()->IsInitialized());
    EXPECT_FALSE(GamingServicesInitializer::Instance()->IsInitialized()) << "the modules behind it wait";
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Consent Form/Buttons/Positive")) << Output();
    Driver().Wait(1);
    EXPECT_FALSE(Find(std::string(kCanvas) + "Consent Form"));
    EXPECT_TRUE(ConsentFormInitializer::Instance()->CanRequestAds);
    EXPECT_TRUE(AllModulesUp()) << Output();
    // The default of -1 tells a missing answer apart from a stored refusal, which is 0.
    EXPECT_EQ(1, platform::Settings::Instance().GetInt("ConsentAnswer", -1));

    Start("ads: sample\n");  // the same data folder
    Driver().Wait(2);
    EXPECT_FALSE(Find(std::string(kCanvas) + "Consent Form")) << "asked once";
    EXPECT_TRUE(ConsentFormInitializer::Instance()->CanRequestAds);
    EXPECT_TRUE(AllModulesUp()) << Output();
}

TEST_F(StartUp, TheBackKeyOnTheConsentFormDeclines) {
    Start("ads: sample\n");
    ASSERT_TRUE(Driver().Until("log", "Status 2 : Required")) << Output();
    Driver().Wait(1);
    ASSERT_TRUE(Shown("Consent Form"));
    Driver().Back();
    Driver().Wait(1);
    EXPECT_FALSE(Find(std::string(kCanvas) + "Consent Form"));
    EXPECT_FALSE(ConsentFormInitializer::Instance()->CanRequestAds);
    // Closing the form with the back key is stored as a real refusal, 0, and not left as
    // unanswered, which would read as -1.
    EXPECT_EQ(0, platform::Settings::Instance().GetInt("ConsentAnswer", -1));
    EXPECT_FALSE(Find(std::string(kCanvas) + "App Quit")) << "the back key closed the form, nothing more";
}

TEST_F(StartUp, TheSettingsPrivacyButtonReopensTheFormAndTheNewAnswerIsTheOneUsed) {
    Start("ads: sample\n");
    ASSERT_TRUE(Driver().Until("log", "Status 2 : Required")) << Output();
    Driver().Wait(1);
    // Declining first makes the later change visible: CanRequestAds has to go from false to true.
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Consent Form/Buttons/Negative")) << Output();
    Driver().Wait(1);
    ASSERT_FALSE(ConsentFormInitializer::Instance()->CanRequestAds);
    std::optional<bool> seenAfterClose;
    // The hook reads the flag while it is being called, so it shows whether the module had taken
    // the new answer by then.
    ConsentFormInitializer::onPrivacyOptionsClosed = [&] {
        seenAfterClose = ConsentFormInitializer::Instance()->CanRequestAds;
    };
    PluginManager::Instance->ShowSettings();
    Driver().Wait(1);
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Privacy Options")) << Output();
    Driver().Wait(1);
    ASSERT_TRUE(Shown("Consent Form")) << Output();
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Consent Form/Buttons/Positive")) << Output();
    Driver().Wait(1);
    // The static hook refers to a local of this test and must not outlive it.
    ConsentFormInitializer::onPrivacyOptionsClosed = nullptr;
    EXPECT_EQ(std::optional<bool>(true), seenAfterClose);
    EXPECT_EQ(1, platform::Settings::Instance().GetInt("ConsentAnswer", -1));
    EXPECT_EQ(1, Count("event settings_ump"));
}

TEST_F(StartUp, WithoutTheFormThereIsNoPrivacyButton) {
    Start();
    PluginManager::Instance->ShowSettings();
    Driver().Wait(1);
    // This makes the next check count: the button could also be missing because the panel never
    // opened.
    EXPECT_TRUE(Shown("Settings Panel"));
    EXPECT_FALSE(Find(std::string(kCanvas) + "Settings Panel/Privacy Options"));
}

TEST_F(StartUp, PicturesOfTheConsentForm) {
    if (!std::getenv("GILVO_GATE_SHOTS")) GTEST_SKIP() << "set GILVO_GATE_SHOTS to a folder to take the pictures";
    // The sizes cover the aspect ratios 16:9, 4:3 and 20:9.
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)})
        for (const char* language : {"en", "ru", "ar"}) {
            // The data folder holds the stored consent answer, and with that in place the form
            // would not show again in the next round.
            std::filesystem::remove_all(folder_ / "data");
            std::filesystem::create_directories(folder_ / "data");
            Start(fmt::format("ads: sample\nlanguage: {}\n", language), size, true);
            ASSERT_TRUE(Driver().Until("log", "Status 2 : Required")) << Output();
            Driver().Wait(1.5);
            Picture(fmt::format("consent-{}-{}x{}", language, size.x, size.y));
            // The form has to be answered before the settings can be opened for the second
            // picture.
            ASSERT_TRUE(TapUi(std::string(kCanvas) + "Consent Form/Buttons/Positive")) << Output();
            Driver().Wait(1);
            PluginManager::Instance->ShowSettings();
            Driver().Wait(1);
            Picture(fmt::format("settings-privacy-{}-{}x{}", language, size.x, size.y));
        }
}

}  // namespace
}  // namespace startupplaytest
}  // namespace frameworkplay
