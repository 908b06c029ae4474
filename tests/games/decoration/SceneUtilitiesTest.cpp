// The cooking scenes' shared utilities on their own: named sounds and the sound switch, the scene's own music in
// place of the app's, the sparkle, the finger follower's top band, the blinking hint, the pop-in panel and the
// button panels.

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "engine/audio/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "games/Families.h"
#include "games/decoration/FollowMouse.h"
#include "games/decoration/GetAllButtonsInChildren.h"
#include "games/decoration/HandTutoUI.h"
#include "games/decoration/HomeDesignButtonHandler.h"
#include "games/decoration/ParticleController.h"
#include "games/decoration/SceneAudio.h"
#include "games/decoration/SetAllButtonOff.h"
#include "games/decoration/SwitchSpriteProperties.h"
#include "games/decoration/UIPannelTweening.h"

namespace {

using engine::Handle;
using engine::Object;
using Prefs = Quibbo::PlayerPrefsHandler::PrefsAttribute;
using Quibbo::Modules::AudioHandler::AudioHandler;
using Quibbo::Modules::AudioHandler::CommonSound;

// One channel at 48000 samples a second, so 1 s is 48000 samples and 4 s is 192000. The name is
// what the play observer notes down, so tests recognise a sound by it.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float seconds = 1) {
    return engine::audio::Clip::FromSamples(name, 48000, 1, std::vector<float>(size_t(48000 * seconds), 0.1f));
}

// The input, the audio device and the stored switches are shared by the whole process, so the
// fixture sets them before a test and puts them back after it. Sounds are checked through played_,
// which the device's observer fills with clip names in the order they start.
class SceneUtilities : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::decoration::Register();
        // Input moves on once per frame in its own stage, so a press made between frames is seen
        // by the parts that run in the next one.
        world_->AddStage(engine::Stage::Input, [] { engine::Input::Instance().BeginFrame(); });
        engine::Input::Instance().Reset();
        // The observer holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is gone.
        engine::audio::Device::Instance().SetPlayObserver(
            [this](const engine::audio::Clip& clip, float) { played_.push_back(clip.Name()); });
        Switches(1, 1);
    }
    void TearDown() override {
        engine::audio::Device::Instance().SetPlayObserver(nullptr);
        engine::Input::Instance().Reset();
        Switches(1, 1);
        EngineFixture::TearDown();
    }
    // 1 is on and 0 is off. The values go into the preferences, where the components read them, so
    // a test can flip a switch halfway through.
    static void Switches(int music, int sounds) {
        Quibbo::PlayerPrefsHandler::SetPrefValue(Prefs::MusicStatus, music);
        Quibbo::PlayerPrefsHandler::SetPrefValue(Prefs::SoundsStatus, sounds);
    }
    Object& Make(const std::string& name, Object* parent = nullptr) {
        return world_->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    /// The app's audio handler with its music and effects sources and its default tune.
    AudioHandler& App() {
        Object& root = Make("Plugin Root");
        // The two sources go on before the handler, which finds them on its own object; nothing
        // here assigns them.
        root.AddComponent<engine::AudioSource>();
        root.AddComponent<engine::AudioSource>();
        auto& audio = root.AddComponent<AudioHandler>();
        audio.commonSounds.push_back({CommonSound::MainAppBgMusic, Clip("home tune", 4)});
        return audio;
    }
    AudioManager& Manager(const std::string& name) {
        Object& o = Make(name);
        o.AddComponent<engine::AudioSource>();
        auto& manager = o.AddComponent<AudioManager>();
        // "pop" is listed twice with another entry between, to show which of two equal names wins.
        // The clips have names of their own, so played_ tells the two apart.
        manager.audioClipsList = {{"pop", Clip("first pop")}, {"squish", Clip("squish")}, {"pop", Clip("last pop")}};
        return manager;
    }
    bool Logged(const std::string& text) const { return log_.find(text) != std::string::npos; }
    std::vector<std::string> played_;
};

// For a name listed twice the later entry is used, so "pop" plays "last pop". Looping and stopping
// go through the same single source.
TEST_F(SceneUtilities, NamedSoundsPlayTheLastEntryOfTheirNameAndAnUnknownNameIsLogged) {
    auto& manager = Manager("Sounds");
    manager.PlaySoundOnce("pop");
    manager.PlaySoundOnce("squish");
    EXPECT_EQ((std::vector<std::string>{"last pop", "squish"}), played_);
    manager.PlaySoundOnce("Pop");  // names compare exactly
    EXPECT_TRUE(Logged("Clip not found: Pop")) << log_;
    // Still two, so the unknown name was logged without falling back on some other clip.
    EXPECT_EQ(2u, played_.size());

    manager.PlaySoundLoop("squish");
    auto* source = manager._audioSource.TryGet();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->loop);
    manager.StopSound("squish");
    EXPECT_FALSE(source->IsPlaying());
    // Stopping also clears the loop flag, so a sound played once afterwards does not repeat.
    EXPECT_FALSE(source->loop);
}

TEST_F(SceneUtilities, WithSoundsOffNoneOfTheNamedSoundOperationsDoesAnything) {
    auto& manager = Manager("Sounds");
    // Started while sounds are still on, so there is something running that the stop could end.
    manager.PlaySoundLoop("squish");
    Switches(1, 0);
    manager.PlaySoundOnce("pop");
    manager.StopSound("squish");
    EXPECT_EQ((std::vector<std::string>{"squish"}), played_);
    EXPECT_TRUE(manager._audioSource->IsPlaying()) << "even the stop waits for the switch";
    EXPECT_FALSE(Logged("Clip not found"));
}

// The component that starts first becomes Instance and a later one removes itself in the first
// frame. Instance empties when its owner is destroyed, which leaves the place free for the next
// scene.
TEST_F(SceneUtilities, ASecondSoundPlayerInTheSceneRemovesOnlyItself) {
    auto& first = Manager("Sounds");
    // The object is kept rather than the component, which will be gone after the next frame.
    Object& second = Manager("More Sounds").GetObject();
    Frames(1);
    EXPECT_EQ(&first, AudioManager::Instance.TryGet());
    EXPECT_FALSE(second.GetComponent<AudioManager>());
    EXPECT_TRUE(second.GetComponent<engine::AudioSource>()) << "its object and source stay";
    first.PlaySoundOnce("squish");
    EXPECT_EQ((std::vector<std::string>{"squish"}), played_);
    world_->Destroy(first.GetObject());
    Frames(1);
    EXPECT_FALSE(AudioManager::Instance);
}

// Both settings of the music switch take the same path: the scene's source plays and the app's is
// paused. The switch changes the volume, 0.6 or 0, and decides whether the app's tune really
// starts again at the end.
TEST_F(SceneUtilities, TheScenesMusicPlaysInPlaceOfTheAppsAndTheAppsComesBackOnTheWayOut) {
    struct Case {
        int music;
        float volume;
    };
    for (const Case c : {Case{1, 0.6f}, Case{0, 0.f}}) {
        SCOPED_TRACE(c.music);
        Switches(c.music, 1);
        auto& app = App();
        Object& scene = Make("Music");
        auto& own = scene.AddComponent<engine::AudioSource>();
        own.clip = Clip("pizzeria tune", 4);
        own.loop = true;
        own.SetVolume(0.6f);
        auto& muter = scene.AddComponent<AudioSourceMuter>();
        // This makes the muter follow the music switch. Left at its default, as in the effects
        // test, it follows the sound switch.
        muter._isSfx = false;
        Frames(2);
        EXPECT_FLOAT_EQ(c.volume, own.volume);
        EXPECT_TRUE(own.IsPlaying()) << "silent when music is off, but in step";
        EXPECT_FALSE(app.Music()->IsPlaying()) << "the app's music stands paused";
        // The app's source has been given the scene's clip although it stands paused, so going
        // back has to restore the clip too and not merely resume.
        EXPECT_EQ(own.clip, app.Music()->clip);

        muter.PlayDefaultBGMusic();
        EXPECT_EQ(app.GetCommonAudioClip(CommonSound::MainAppBgMusic), app.Music()->clip);
        EXPECT_EQ(c.music == 1, app.Music()->IsPlaying());
        // Both objects go before the next round, which builds its own app handler and scene
        // source. The frame lets the destruction take place.
        world_->Destroy(scene);
        world_->Destroy(app.GetObject());
        Frames(1);
    }
}

// The switches are set against each other, music on and sounds off, to show that the muter reads
// the right one. An effects source is stopped as well as silenced, unlike the scene's music, which
// runs on at volume 0.
TEST_F(SceneUtilities, AnEffectsSourceIsSilencedByTheSoundSwitchAndLeavesTheMusicAlone) {
    Switches(1, 0);
    auto& app = App();
    app.ChangeBgMusic(Clip("menu tune"));
    Object& scene = Make("Sizzle");
    auto& own = scene.AddComponent<engine::AudioSource>();
    own.clip = Clip("sizzle");
    own.SetVolume(0.8f);
    scene.AddComponent<AudioSourceMuter>();
    Frames(2);
    EXPECT_FLOAT_EQ(0, own.volume);
    EXPECT_FALSE(own.IsPlaying());
    EXPECT_TRUE(app.Music()->IsPlaying());
    EXPECT_EQ("menu tune", app.Music()->clip->Name());
}

TEST_F(SceneUtilities, TheFirstSparkleControllerStaysAndPlaysWhereItIsTold) {
    Object& sparkle = Make("Sparkle");
    auto& particles = sparkle.AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.loop = false;
    // With no steady rate and a burst of 5, particles appear only when the system is played. Clear
    // then drops any that came before these settings, so IsAlive starts out false.
    particles.rate = 0;
    particles.burst = 5;
    particles.Clear();
    auto& controller = Make("Effects").AddComponent<ParticleController>();
    controller._particleSystem = Handle<engine::ParticleSystem>(&particles);
    // Held by a handle because the whole object is about to go, not just the component as with the
    // second sound player.
    Handle<Object> later(&Make("More Effects"));
    later->AddComponent<ParticleController>();
    Frames(1);
    EXPECT_FALSE(later) << "a second controller takes its whole object with it";
    EXPECT_EQ(&controller, ParticleController::Instance.TryGet());

    EXPECT_FALSE(particles.IsAlive());
    // The particle system's own object is moved to the given point before the burst.
    controller.PlayParticle({1, -2, 0});
    Frames(1);
    EXPECT_EQ(glm::vec3(1, -2, 0), sparkle.GetTransform().Position());
    EXPECT_TRUE(particles.IsAlive());

    // An emptied handle must end in a message, with nothing played.
    controller._particleSystem.Reset();
    controller.PlayParticle({0, 0, 0});
    EXPECT_TRUE(Logged("Particle system not assigned!")) << log_;
    world_->Destroy(controller.GetObject());
    Frames(1);
    EXPECT_FALSE(ParticleController::Instance);
}

// Screen y counts up from the bottom, and the follower ignores a press above h / 1.4. On a screen
// 1400 high the line is at 1000: a press at 1005 leaves the spoon alone and one at 995 moves it.
TEST_F(SceneUtilities, TheFollowerKeepsOutOfTheTopBandOfTheScreen) {
    Object& eye = Make("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>();
    Object& spoon = Make("Spoon");
    spoon.GetTransform().SetPosition({3, 3, 0});
    spoon.AddComponent<FollowMouse>();
    Frames(1);
    const float h = engine::Screen::Height();
    struct Case {
        float screenY;
        bool follows;
    };
    // Above h / 1.4 (the top 28.6 %) is where the panels are.
    for (const Case c : {Case{h - 100, false}, Case{h / 1.4f + 5, false}, Case{h / 1.4f - 5, true}, Case{200, true}}) {
        SCOPED_TRACE(c.screenY);
        // Put back for each case, so a spoon moved by the case before cannot be taken for one that
        // followed this press.
        spoon.GetTransform().SetPosition({3, 3, 0});
        const glm::vec2 at{500, c.screenY};
        engine::Input::Instance().Press(0, at);
        Frames(1);
        // The expected place comes from the camera itself, so the check holds for any screen size
        // and view.
        const glm::vec3 expected = c.follows ? engine::Camera::Main()->ScreenToWorld(at) : glm::vec3(3, 3, 0);
        EXPECT_NEAR(expected.x, spoon.GetTransform().Position().x, 1e-4f);
        EXPECT_NEAR(expected.y, spoon.GetTransform().Position().y, 1e-4f);
        EXPECT_NEAR(0, spoon.GetTransform().Position().z, 1e-4f) << "ten units in front of the camera";
        // The release and the two frames end this press completely, so the next case begins with a
        // new one.
        engine::Input::Instance().Release(0, at);
        Frames(2);
    }
}

TEST_F(SceneUtilities, TheHintBlinksBetweenItsTwoHandsEveryHalfSecond) {
    Object& hint = Make("Hint");
    Object &up = Make("Up", &hint), &down = Make("Down", &hint);
    hint.AddComponent<HandTutoUI>().hands = {Handle<Object>(&up), Handle<Object>(&down)};
    Frames(16);  // a quarter of a second in, then once in the middle of each half second
    // The samples fall at frames 16, 46, 76 and 106, well away from the changes at about 30, 60
    // and 90, so a frame more or less does not matter.
    std::vector<bool> upShown;
    for (int i = 0; i < 4; ++i) {
        upShown.push_back(up.ActiveSelf());
        // Exactly one hand shows at a time, never both and never neither.
        EXPECT_NE(up.ActiveSelf(), down.ActiveSelf());
        Frames(30);
    }
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), upShown);
}

TEST_F(SceneUtilities, APanelPopsInWhenShownAndShrinksAwayWhenHidden) {
    Object& panel = Make("Panel");
    panel.AddComponent<UIPannelTweening>();
    // Already 0 before the first frame, so the panel does not flash up at full size.
    EXPECT_EQ(glm::vec3(0), panel.GetTransform().LocalScale());
    Frames(15);
    // A quarter of a second in, the panel is somewhere on its way. The wide limits leave the exact
    // curve of the movement open.
    EXPECT_GT(panel.GetTransform().LocalScale().x, 0.2f);
    EXPECT_LT(panel.GetTransform().LocalScale().x, 0.8f);
    Frames(20);
    EXPECT_EQ(glm::vec3(1), panel.GetTransform().LocalScale());
    panel.SetActive(false);
    // The shrinking has to go on although the panel is inactive. If it stood still with the panel,
    // the scale would stay at 1.
    Frames(35);
    EXPECT_EQ(glm::vec3(0), panel.GetTransform().LocalScale());
    panel.SetActive(true);
    Frames(35);
    EXPECT_EQ(glm::vec3(1), panel.GetTransform().LocalScale());
}

// Two components on one panel treat hidden buttons in opposite ways: GetAllButtonsInChildren
// listens to them too, while SetAllButtonOff disables just those that show.
TEST_F(SceneUtilities, ButtonPanelsBringOutTheFinishAndSwitchTheirButtonsAndHighlightsOff) {
    Object& panel = Make("Panel");
    Object& page = Make("Page", &panel);
    auto& shown = Make("Crown", &page).AddComponent<engine::Button>();
    Object& hiddenPage = Make("Page 2", &panel);
    auto& hidden = Make("Boot", &hiddenPage).AddComponent<engine::Button>();
    hiddenPage.SetActive(false);
    Object& done = Make("Done");
    done.SetActive(false);
    auto& finish = panel.AddComponent<GetAllButtonsInChildren>();
    finish.gameComplete = Handle<Object>(&done);
    // In this frame the component finds the buttons and starts to listen; a click raised earlier
    // would go unheard.
    Frames(1);
    hidden.onClick.Raise();
    EXPECT_TRUE(done.ActiveSelf()) << "buttons on hidden pages count too";

    auto& off = panel.AddComponent<SetAllButtonOff>();
    Object &ring = Make("Ring"), &tabRing = Make("Tab Ring");
    off.blueHighlighter = {Handle<Object>(&ring)};
    off._highlighter = {Handle<Object>(&tabRing)};
    off.DisableAllButtons();
    // The button component is switched off, not its object, so the crown stays in view but cannot
    // be pressed.
    EXPECT_FALSE(shown.Enabled());
    EXPECT_TRUE(hidden.Enabled()) << "only the buttons that show";
    off.PannelHighlighterOff();
    // The two highlight lists are switched off by separate calls, so the tab's ring is still there
    // after the first one.
    EXPECT_FALSE(ring.ActiveSelf());
    EXPECT_TRUE(tabRing.ActiveSelf());
    off.MainPannelHighlighterOff();
    EXPECT_FALSE(tabRing.ActiveSelf());

    auto& icons = Make("Icons").AddComponent<HomeDesignButtonHandler>();
    icons.iconObjects = {Handle<Object>(&page)};
    icons.UIiconObjectsDisable();
    EXPECT_FALSE(page.ActiveSelf());
}

// The switcher collects what it can draw on when it starts, from sprite renderers and UI images
// alike, and works from that collection afterwards. Adding to the list later therefore has no
// effect.
TEST_F(SceneUtilities, AGroupTakesOnePictureOrColourAndObjectsAddedLaterAreLeftAlone) {
    Object &a = Make("A"), &b = Make("B"), &late = Make("Late");
    auto& ra = a.AddComponent<engine::SpriteRenderer>();
    auto& ib = b.AddComponent<engine::Image>();
    auto& switcher = Make("Switcher").AddComponent<SwitchSpriteProperties>();
    switcher._spriteObjects = {Handle<Object>(&a), Handle<Object>(&b)};
    switcher._newColor = {1, 0.5f, 0.2f, 1};
    Frames(1);
    // Late gets a renderer and a place in the list, so the one thing that keeps it unchanged is
    // that it came after the first frame.
    auto& rl = late.AddComponent<engine::SpriteRenderer>();
    switcher._spriteObjects.emplace_back(&late);
    auto picture = std::make_shared<engine::Sprite>();
    switcher.SwitchSpritesInAllSpriteRenderers(picture);
    switcher.SwitchColorsInAllSpriteRenderers();
    EXPECT_EQ(picture, ra.sprite);
    EXPECT_EQ(picture, ib.sprite);
    EXPECT_EQ(glm::vec4(1, 0.5f, 0.2f, 1), ra.color);
    EXPECT_EQ(glm::vec4(1, 0.5f, 0.2f, 1), ib.color);
    EXPECT_FALSE(rl.sprite);
    // White is the renderer's starting colour, so neither call has reached it.
    EXPECT_EQ(glm::vec4(1), rl.color);
}

}  // namespace
