// Films play into textures on the game clock: the recipe's colours at known times, its sound on the loopback
// device, errors that count as the end, and workers that are joined whenever the player goes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../EngineFixture.h"
#include "engine/audio/device/Device.h"
#include "engine/data/Content.h"
#include "engine/render/gfx/Texture.h"
#include "engine/video/Film.h"
#include "engine/video/FilmDecoder.h"
#include "engine/video/FilmModule.h"
#include "engine/video/VideoPlayer.h"

namespace {

using engine::VideoPlayer;
using engine::audio::Device;
using engine::audio::DeviceMode;

constexpr double kStep = 0.02;  // the driver's kind of fixed step
constexpr double kFps = 25;
constexpr int kWidth = 320, kHeight = 180, kSquareRow = 50;
constexpr int kTolerance = 12;  // what H.264's 4:2:0 colour leaves of a flat colour
const std::string kAssets = GILVO_VIDEO_TEST_ASSETS;
const std::filesystem::path kColours = kAssets + "/films/test/films/colours.mp4";

struct Rgb {
    int r, g, b;
};
constexpr Rgb kRed{0xF2, 0x54, 0x40}, kBlue{0x5C, 0xB6, 0xF2}, kGreen{0x5C, 0xB8, 0x48};

/// Plays films in a fresh world with the loopback device, one fixed step at a time.
class VideoTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(Device::Instance().Open(DeviceMode::Loopback));
        VideoPlayer::SetLockstep(true);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        VideoPlayer::SetLockstep(false);
        Device::Instance().Close();
    }

    /// A player of `url` (a file:// path), with its events counted in order into `events_`.
    VideoPlayer& Player(const std::string& url, bool loop = false) {
        auto& player = world_->CreateObject("Film").AddComponent<VideoPlayer>();
        player.url = url;
        player.loop = loop;
        player.started.AddListener([this] { events_ += "started "; });
        player.prepared.AddListener([this] { events_ += "prepared "; });
        player.ended.AddListener([this] { events_ += "ended "; });
        player.error.AddListener([this](const std::string&) { events_ += "error "; });
        return player;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            world_->Step(kStep);
            Device::Instance().Update(float(kStep));
        }
        faults_ = world_->FaultCount();
    }
    /// Steps until the film has started, so that its clock reads 0.
    void UntilStarted(VideoPlayer& player) {
        for (int i = 0; i < 200 && events_.find("started") == std::string::npos; ++i) Steps(1);
        ASSERT_NE(events_.find("started"), std::string::npos) << log_;
        ASSERT_DOUBLE_EQ(player.Time(), 0);
    }
    static Rgb Pixel(const VideoPlayer& player, int x, int yFromTop) {
        const auto& texture = *player.FilmSprite()->texture;
        const auto& pixels = texture.Pixels();
        const std::size_t at =
            (std::size_t(texture.Height() - 1 - yFromTop) * std::size_t(texture.Width()) + std::size_t(x)) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }
    static bool Near(Rgb a, Rgb b) {
        return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
               std::abs(a.b - b.b) <= kTolerance;
    }
    /// The frame times shown at each step of a run of `steps` steps from the start.
    std::vector<double> ShownTimes(int steps) {
        auto& player = Player("file://" + kColours.string());
        UntilStarted(player);
        std::vector<double> shown;
        for (int i = 0; i < steps; ++i) {
            Steps(1);
            shown.push_back(player.FrameTime());
        }
        world_->DestroyImmediate(player.GetObject());
        events_.clear();
        return shown;
    }

    std::string events_;
};

TEST_F(VideoTest, FramesShowTheRecipesColoursAtTheirTimes) {
    auto& player = Player("file://" + kColours.string());
    UntilStarted(player);
    EXPECT_EQ(events_, "prepared started ");
    EXPECT_DOUBLE_EQ(player.Length(), 2.0);
    ASSERT_TRUE(player.FilmSprite());
    EXPECT_EQ(player.FilmSprite()->texture->Width(), kWidth);
    EXPECT_EQ(player.FilmSprite()->texture->Height(), kHeight);

    struct Moment {
        double time;
        Rgb background;
    };
    // Before and after the cut to blue; the square's centre is at 40 + 120 x time, 50 pixels from the top (so a
    // picture upside down would show it 50 pixels from the bottom).
    for (const Moment& m : {Moment{0.5, kRed}, Moment{0.96, kRed}, Moment{1.2, kBlue}, Moment{1.8, kBlue}}) {
        SCOPED_TRACE(m.time);
        while (player.Time() < m.time - 1e-9) Steps(1);
        const double shown = std::floor(player.Time() * kFps + 1e-6) / kFps;
        EXPECT_NEAR(player.FrameTime(), shown, 1e-6);
        const int square = int(std::lround(40 + 120 * shown));
        EXPECT_TRUE(Near(Pixel(player, square, kSquareRow), kGreen));
        EXPECT_TRUE(Near(Pixel(player, square, kHeight - kSquareRow), m.background));
        EXPECT_TRUE(Near(Pixel(player, square + 40, kSquareRow), m.background));  // past its right edge
    }
    Steps(int(std::ceil((2.0 - player.Time()) / kStep)) + 1);
    EXPECT_EQ(events_, "prepared started ended ");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 2.0);
    Steps(10);
    EXPECT_EQ(events_, "prepared started ended ") << "ended is raised once";
}

TEST_F(VideoTest, TheSameStepsShowTheSameFramesAndTheClockIsTheGamesOwn) {
    const auto first = ShownTimes(60);
    EXPECT_EQ(ShownTimes(60), first);
    // Steps of 0.02 s over 25 fps: each step shows the frame due at its time, none waits, none is skipped.
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NEAR(first[i], std::floor(double(i + 1) * kStep * kFps + 1e-6) / kFps, 1e-6) << i;

    auto& player = Player("file://" + kColours.string());
    UntilStarted(player);
    Steps(10);
    player.Pause();
    const double paused = player.FrameTime();
    Steps(20);
    EXPECT_NEAR(player.Time(), 10 * kStep, 1e-6);
    EXPECT_DOUBLE_EQ(player.FrameTime(), paused);
    player.Play();
    player.SetSpeed(2);
    Steps(10);
    EXPECT_NEAR(player.Time(), 30 * kStep, 1e-6);
    player.SetSpeed(-5);  // clamped: a film never runs backwards
    Steps(5);
    EXPECT_NEAR(player.Time(), 30 * kStep, 1e-6);
}

TEST_F(VideoTest, ALoopingFilmGoesOnPastItsEndWithoutEnding) {
    auto& player = Player("file://" + kColours.string(), true);
    UntilStarted(player);
    Steps(125);  // 2.5 s
    EXPECT_EQ(events_, "prepared started ");
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.5, 1e-6);
    EXPECT_NEAR(player.FrameTime(), 2.48, 1e-6) << "frame times add up over the passes";
    EXPECT_TRUE(Near(Pixel(player, 40 + 60, kSquareRow), kGreen)) << "the second pass starts again from red";
    EXPECT_TRUE(Near(Pixel(player, 100, kHeight - kSquareRow), kRed));
}

TEST_F(VideoTest, TheFilmsSoundReachesTheLoopbackCapture) {
    auto& player = Player("file://" + kColours.string());
    UntilStarted(player);
    Device::Instance().StartCapture();
    Steps(50);
    const auto playing = Device::Instance().TakeCapture();
    ASSERT_NEAR(double(playing.size()), 50 * kStep * 48000 * 2, 4);
    double sum = 0, peak = 0;
    for (float s : playing) {
        sum += double(s) * s;
        peak = std::max(peak, double(std::abs(s)));
    }
    const double rms = std::sqrt(sum / double(playing.size()));
    EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.06) << "a -6 dBFS sine";
    EXPECT_LT(peak, 1.0);
    player.Pause();
    Steps(5);
    Device::Instance().TakeCapture();
    Steps(10);
    for (float s : Device::Instance().TakeCapture()) ASSERT_EQ(s, 0.0f) << "paused films are silent";
}

TEST_F(VideoTest, AnUnplayableFilmRaisesErrorThenEndedOnce) {
    const auto corrupt = folder_ / "corrupt.mp4";
    std::ofstream(corrupt, std::ios::binary) << std::string(4096, '\x5a');
    const auto truncated = folder_ / "truncated.mp4";
    {
        std::ifstream in(kColours, std::ios::binary);
        std::string head(2000, '\0');
        in.read(head.data(), std::streamsize(head.size()));
        std::ofstream(truncated, std::ios::binary) << head;
    }
    const auto fifo = folder_ / "fifo.mp4";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string cases[] = {
        "file://" + (folder_ / "missing.mp4").string(),
        "file://" + fifo.string(),  // would block a reader for ever
        "file://" + corrupt.string(),
        "file://" + truncated.string(),
        "file://" + folder_.string(),                                    // a folder
        "http://127.0.0.1:9/film.mp4",                                   // not a file: no other protocol is opened
        "file://concat:" + kColours.string() + "|" + kColours.string(),  // no protocol hides in a path either
        "",
    };
    for (const auto& url : cases) {
        SCOPED_TRACE(url);
        events_.clear();
        auto& player = Player(url);
        Steps(30);
        EXPECT_EQ(events_, "error ended ");
        EXPECT_FALSE(player.IsPlaying());
        world_->DestroyImmediate(player.GetObject());
    }
    EXPECT_NE(log_.find("Video: "), std::string::npos);
}

TEST_F(VideoTest, ABakedFilmIsFoundByNameAndItsRecipeIsNoTemplate) {
    engine::Content content(kAssets + "/content");
    engine::AddFilmKind(content, kAssets);
    std::vector<std::string> unused;
    EXPECT_TRUE(content.CheckAll(&unused).empty());
    auto film = content.Find<engine::Film>("test/films/colours");
    ASSERT_TRUE(film);
    EXPECT_TRUE(std::filesystem::equivalent(film->file, kColours));
    std::string why;
    EXPECT_FALSE(content.Find<engine::Film>("test/films/none", &why));
    EXPECT_NE(why.find("no film named"), std::string::npos);
}

// Whether the video libraries are mapped into this process.
bool VideoLibrariesMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libavcodec") != std::string::npos) return true;
    return false;
}

TEST_F(VideoTest, TheVideoLibrariesAreLoadedOnlyWhileAFilmIsOpen) {
    ASSERT_FALSE(engine::video::FilmModule::IsLoaded());
    EXPECT_FALSE(VideoLibrariesMapped());
    {
        engine::video::FilmDecoder first(kColours, false);
        engine::video::FilmDecoder second(kColours, true);
        first.WaitForPicture(std::chrono::milliseconds(2000));
        EXPECT_TRUE(first.HasFrame());
        EXPECT_TRUE(VideoLibrariesMapped());
    }
    EXPECT_FALSE(engine::video::FilmModule::IsLoaded());
    if (engine::video::FilmModule::UnloadsWhenLetGo()) {
        EXPECT_FALSE(VideoLibrariesMapped()) << "nothing the module brought may hold it in memory";
    }
    engine::video::FilmDecoder again(kColours, false);  // and it comes back
    again.WaitForPicture(std::chrono::milliseconds(2000));
    EXPECT_TRUE(again.HasFrame());
}

TEST_F(VideoTest, DestroyingAPlayerOrDecoderMidFilmJoinsItsWorker) {
    // Opening, decoding ahead into a full queue, and waiting at the end: each is left at once.
    { engine::video::FilmDecoder opening(kColours, true); }
    {
        engine::video::FilmDecoder full(kColours, true);
        full.WaitForPicture(std::chrono::milliseconds(2000));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(full.HasFrame());
    }
    auto& player = Player("file://" + kColours.string(), true);
    UntilStarted(player);
    Steps(5);
    world_->DestroyImmediate(player.GetObject());
    auto& deferred = Player("file://" + kColours.string());
    UntilStarted(deferred);
    world_->Destroy(deferred.GetObject());
    Steps(2);
    EXPECT_EQ(events_, "prepared started prepared started ") << "destroyed films do not end";
}

}  // namespace
