// The home screen as a child meets it: a kitchen, the logo, and a play button that bounces and clicks.

#include <cmath>

#include "PlayFixture.h"
#include "Quibbo/PluginManager.h"
#include "engine/audio/device/Device.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/scene/Transform.h"

namespace playtest {
namespace hometest {
namespace {

double Rms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    to = std::min(to, samples.size());
    for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

struct Pixel {
    int r, g, b;
};

class Home : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        ReachHome();
    }
    /// The splash leads home by itself; home can be touched once the curtain is open.
    void ReachHome() {
        ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
        while (!PluginManager::Instance->IsTouchEnabled()) Driver().Frames(1);
    }
    /// The pixel at fractions of the screen from the top left, from a fresh picture.
    Pixel At(const std::vector<uint8_t>& rgba, glm::ivec2 size, float fx, float fy) {
        const int x = int(fx * float(size.x)), y = int((1 - fy) * float(size.y));
        const size_t i = size_t((y * size.x + x) * 4);
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

TEST_F(Home, TheFirstPictureIsTheKitchenWithABouncingPlayButton) {
    Driver().Wait(0.5);
    const auto file = std::filesystem::temp_directory_path() / ("gilvo-home-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Driver().Shot(file)) << Output();
    std::string error;
    auto picture = engine::gfx::Texture::Load(file, &error);
    ASSERT_TRUE(picture) << error;
    std::filesystem::remove(file);
    const glm::ivec2 size{picture->Width(), picture->Height()};
    EXPECT_EQ(glm::ivec2(1280, 720), size);

    // The play button is green in the middle; the wall above it is a light tile; the counter below is wood.
    glm::vec2 play;
    std::string why;
    ASSERT_TRUE(Driver().Resolve("Play", play, nullptr, &why)) << why;
    const float px = play.x / engine::Screen::Width(), py = 1 - play.y / engine::Screen::Height();
    const Pixel button = At(picture->Pixels(), size, px - 0.04f, py);
    EXPECT_GT(button.g, button.r + 40) << "green button";
    const Pixel wall = At(picture->Pixels(), size, 0.5f, 0.05f);
    EXPECT_GT(wall.r + wall.g + wall.b, 600) << "light wall tiles";
    const Pixel wood = At(picture->Pixels(), size, 0.5f, 0.97f);
    EXPECT_GT(wood.r, wood.b + 40) << "a wooden counter";

    // It bounces by itself.
    auto* t = &Driver().World().Find("Home/Play")->GetTransform();
    float smallest = 10, largest = 0;
    for (int i = 0; i < 90; ++i) {
        Driver().Frames(1);
        smallest = std::min(smallest, t->LocalScale().x);
        largest = std::max(largest, t->LocalScale().x);
    }
    EXPECT_LT(smallest, 1.01f);
    EXPECT_GT(largest, 1.06f);
}

TEST_F(Home, TappingPlayClicksOverTheMusic) {
    // The same seed and script give the same run, so the mix with the tap less the mix without it is the click.
    auto listen = [&](const std::string& target) {
        auto& device = engine::audio::Device::Instance();
        device.StartCapture();
        Driver().Wait(1);
        EXPECT_TRUE(Driver().Tap(target)) << Output();
        Driver().Wait(0.1);
        return device.TakeCapture();
    };
    const auto withClick = listen("Play");
    EXPECT_TRUE(Saw("sound click")) << Output();
    Start();
    ReachHome();
    const auto without = listen("0.5,0.1");
    ASSERT_EQ(withClick.size(), without.size());

    std::vector<float> difference(withClick.size());
    for (size_t i = 0; i < difference.size(); ++i) difference[i] = withClick[i] - without[i];
    const size_t tap = size_t(2 * 48000 * 1.0);  // the tap comes after one second of stereo samples
    EXPECT_LT(Rms(difference, 0, tap), 1e-6) << "identical until the tap";
    EXPECT_GT(Rms(without, 0, tap), 0.01) << "the home music is playing";
    EXPECT_GT(Rms(difference, tap, difference.size()), 0.03) << "the click is in the mix";
    for (float s : withClick) ASSERT_LE(std::fabs(s), 1.0f) << "no clipping";
}

TEST_F(Home, ATapBesideTheButtonDoesNotClick) {
    ASSERT_TRUE(Driver().Tap("0.5,0.12")) << Output();
    Driver().Wait(0.2);
    EXPECT_FALSE(Saw("sound click"));
}

}  // namespace
}  // namespace hometest
}  // namespace playtest
