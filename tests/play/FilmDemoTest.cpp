// The film demo by touch: the intro film covers the screen with its sound, and its play button plays it again.

#include <cmath>

#include "PlayFixture.h"
#include "engine/audio/device/Device.h"
#include "engine/render/gfx/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/video/VideoPlayer.h"

namespace playtest {
namespace filmdemotest {
namespace {

constexpr int kTolerance = 24;  // the film is drawn scaled up, so edges blur a little

class FilmDemo : public Playthrough {
protected:
    /// The scene's own player; the app's root keeps one of its own for the video panel.
    engine::VideoPlayer& Player() {
        std::vector<engine::VideoPlayer*> players;
        for (auto* p : Driver().World().FindComponents<engine::VideoPlayer>()) {
            const engine::Transform* top = &p->GetTransform();
            while (top->Parent()) top = top->Parent();
            if (top->GetObject().Name() != "PluginManager") players.push_back(p);
        }
        EXPECT_EQ(players.size(), 1u);
        return *players.front();
    }
};

TEST_F(FilmDemo, TheIntroCoversTheScreenWithItsSoundAndPlaysAgainOnATap) {
    auto& device = engine::audio::Device::Instance();
    ASSERT_TRUE(Driver().Switch("FilmDemo")) << Output();
    device.StartCapture();
    Driver().Wait(1);
    auto& player = Player();
    ASSERT_TRUE(player.IsPlaying());
    const auto heard = device.TakeCapture();
    double sum = 0, peak = 0;
    for (float s : heard) {
        sum += double(s) * s;
        peak = std::max(peak, double(std::abs(s)));
    }
    EXPECT_GT(std::sqrt(sum / double(heard.size())), 0.01) << "the tune plays";
    EXPECT_LT(peak, 1.0);

    // At 16:9 the film fills the screen exactly: what is drawn is the picture shown, scaled.
    const auto file = std::filesystem::temp_directory_path() / ("gilvo-film-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Driver().Shot(file)) << Output();
    std::string error;
    auto drawn = engine::gfx::Texture::Load(file, &error);
    ASSERT_TRUE(drawn) << error;
    std::filesystem::remove(file);
    const auto& film = *player.FilmSprite()->texture;
    for (const glm::vec2 at : {glm::vec2{0.5f, 0.15f}, glm::vec2{0.3f, 0.5f}, glm::vec2{0.7f, 0.85f}}) {
        SCOPED_TRACE(::testing::Message() << at.x << "," << at.y);
        auto pixel = [&](const engine::gfx::Texture& t) {
            const int x = int(at.x * float(t.Width())), y = int(at.y * float(t.Height()));
            return &t.Pixels()[(std::size_t(t.Height() - 1 - y) * std::size_t(t.Width()) + std::size_t(x)) * 4];
        };
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel(*drawn)[c], pixel(film)[c], kTolerance) << c;
    }

    while (player.IsPlaying()) Driver().Frames(1);
    EXPECT_NEAR(player.Time(), player.Length(), 1e-9);
    Driver().Wait(0.5);
    ASSERT_TRUE(Driver().Tap("0.5,0.5")) << Output();  // the play button that came in at the end
    EXPECT_TRUE(Saw("sound click")) << Output();
    Driver().Wait(0.5);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_LT(player.Time(), 1.0);
}

}  // namespace
}  // namespace filmdemotest
}  // namespace playtest
