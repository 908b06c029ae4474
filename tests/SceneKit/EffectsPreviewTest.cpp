// The effects in the real app: the preview screen loads, its buttons bob about their places and keep their shadows.

#include <fmt/format.h>

#include <cstdlib>

#include "../play/PlayFixture.h"
#include "SceneKit/ButtonEffects.h"
#include "SceneKit/FloatingEffects.h"
#include "engine/ui/UIRect.h"

namespace effectspreviewtest {
namespace effectspreviewtest {
namespace {

// Loads the preview screen and follows one button and its shadow frame by frame. With an
// environment variable set, it also saves pictures at three screen sizes.
class EffectsPreview : public playtest::Playthrough {};

TEST_F(EffectsPreview, ButtonsBobAboutTheirPlacesWithTheirShadowsBeneath) {
    ASSERT_TRUE(Driver().Switch("EffectsPreview")) << Output();
    Driver().Wait(0.1);
    engine::Object* play = Driver().World().Find("EffectsPreview/UI/Play");
    ASSERT_NE(nullptr, play);
    auto& rect = *play->GetComponent<engine::UIRect>();
    auto& shadow = *play->GetComponent<UIShadowEffect>();
    ASSERT_TRUE(shadow.Shadow());
    float low = 1e9f, high = -1e9f;
    // The run has to be long enough to meet both the top and the bottom of the wave, since the
    // extremes are checked afterwards.
    for (int i = 0; i < 200; ++i) {
        Driver().Frames(1);
        EXPECT_EQ(0, rect.anchoredPosition.x);
        low = std::min(low, rect.anchoredPosition.y);
        high = std::max(high, rect.anchoredPosition.y);
        const auto& under = *shadow.Shadow()->GetObject().GetComponent<engine::UIRect>();
        // Compared exactly on each frame, so a shadow that trails its button by one frame fails. A
        // button at y -120 needs its shadow at -125.
        EXPECT_EQ(rect.anchoredPosition + glm::vec2(5, -5), under.anchoredPosition);
    }
    // The two limits put the resting height at -120, with a swing of 18 either way.
    EXPECT_NEAR(-138, low, 1);
    EXPECT_NEAR(-102, high, 1);
    if (const char* shots = std::getenv("GILVO_EFFECTS_SHOTS"))  // pictures to look at by eye
        for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
            // Each size starts the app anew, so rect and shadow from above must not be used from
            // here on.
            Start(size);
            ASSERT_TRUE(Driver().Switch("EffectsPreview")) << Output();
            Driver().Wait(0.6);
            ASSERT_TRUE(Driver().Shot(std::filesystem::path(shots) / fmt::format("effects_{}x{}.png", size.x, size.y)))
                << Output();
        }
}

}  // namespace
}  // namespace effectspreviewtest
}  // namespace effectspreviewtest
