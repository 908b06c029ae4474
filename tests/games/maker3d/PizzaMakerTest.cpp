// The pizza maker's rules, on small hand-built scenes: the pointer offer order, the turntable drag, the camera glide,
// the topping's drop and tongs, the palette's pages, the ending's guards and the hints' timing.

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "games/Families.h"
#include "games/maker3d/Hints.h"
#include "games/maker3d/IEPalette.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/InteractiveSystem.h"
#include "games/maker3d/SoundManager.h"
#include "games/maker3d/Swatches.h"
#include "games/maker3d/Toppings.h"
#include "games/maker3d/Turntable.h"
#include "games/maker3d/UITween.h"
#include "games/maker3d/finalsceneManager.h"

namespace pizzatest {
namespace pizzamakertest {
namespace {

using namespace pizzaMaker;

/// Records the offers it gets and claims presses when told to.
class Probe : public IObject {
public:
    // The name is noted before the claim is decided, so the list shows the offers made, including
    // the one that ended the search. The list pointer is not checked; AddProbe sets it before any
    // press.
    IObject* OnPointerDown(const PointerData&) override {
        order->push_back(GetObject().Name());
        return claims ? this : nullptr;
    }
    IObject* OnPointerUp(const PointerData&) override { return nullptr; }
    std::vector<std::string>* order = nullptr;
    bool claims = false;
};

// Builds the smallest scene the pointer rules need: a root with an InteractiveSystem and a camera
// below it. Tests add colliders in front of the camera and then call the dispatcher or the objects
// directly.
class PizzaMaker : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SetUp runs for each test but the flag is static, so the game's types are registered once
        // in the whole process.
        static bool registered = false;
        if (!registered) games::maker3d::Register();
        registered = true;
        engine::Screen::SetWindowSize({1280, 720});
        root = &world_->CreateObject("Root");
        engine::Object& cam = world_->CreateObject("Camera", &root->GetTransform());
        camera = &cam.AddComponent<engine::Camera>();
        // Without perspective the pointer's rays run parallel, so a press at the screen's centre
        // meets probes at x = y = 0 whatever their depth.
        camera->projection = engine::Projection::Orthographic;
        camera->orthographicSize = 5;
        system = &AddSystem(*root);
    }
    InteractiveSystem& AddSystem(engine::Object& o) {
        auto& s = o.AddComponent<InteractiveSystem>();
        // The system is kept from spawning objects of its own, so that a scene holds what its test
        // put there.
        s.shouldSpawn = false;
        return s;
    }
    // A two-unit cube straight ahead of the camera, z units away. It is under the root like the
    // system, and its collider is what a press can hit.
    Probe& AddProbe(const std::string& name, float z, bool claims = false) {
        engine::Object& o = world_->CreateObject(name, &root->GetTransform());
        o.GetTransform().SetLocalPosition({0, 0, z});
        o.AddComponent<engine::physics3d::BoxCollider>().size = glm::vec3(2);
        auto& p = o.AddComponent<Probe>();
        p.order = &order;
        p.claims = claims;
        return p;
    }
    /// A listener for unclaimed presses, as the root makes one at its start.
    IOScrollingObject& Listener() {
        Frames(1);
        return *system->ScrollingListner();
    }
    // The id picks the dispatcher's slot and the position is the middle of the screen, over the
    // probes.
    static PointerData Centre(int id = 0) { return {id, {engine::Screen::Width() / 2, engine::Screen::Height() / 2}}; }

    engine::Object* root = nullptr;
    engine::Camera* camera = nullptr;
    InteractiveSystem* system = nullptr;
    std::vector<std::string> order;
};

// Probes that do not claim pass the press on, so the list shows the whole order and the
// turntable's listener gets it in the end. With depths 5 and 10 the far one is asked first; once
// an object named "Pallete" lies under the pointer the order turns round to nearest first.
TEST_F(PizzaMaker, PressesAreOfferedFarthestFirstExceptThroughThePaletteAndTheTurntableLast) {
    AddProbe("Near", 5);
    AddProbe("Far", 10);
    IOScrollingObject& listener = Listener();
    EXPECT_EQ(&listener, system->Dispatcher()->OnPointerDown(Centre()));
    EXPECT_EQ((std::vector<std::string>{"Far", "Near"}), order);

    order.clear();
    AddProbe("Pallete", 20);
    // Ends the press from above before the same pointer presses again.
    system->Dispatcher()->OnPointerUp(Centre());
    EXPECT_EQ(&listener, system->Dispatcher()->OnPointerDown(Centre()));
    EXPECT_EQ((std::vector<std::string>{"Near", "Far", "Pallete"}), order);

    // A claim ends the offer; its release goes back to the claimer first.
    order.clear();
    system->Dispatcher()->OnPointerUp(Centre());
    // The palette is still under the pointer, so the nearest is asked first: Top at depth 2 claims
    // and the other three are not asked. The press uses pointer 3, and that slot remembers the
    // claimer.
    Probe& top = AddProbe("Top", 2, true);
    EXPECT_EQ(&top, system->Dispatcher()->OnPointerDown(Centre(3)));
    EXPECT_EQ((std::vector<std::string>{"Top"}), order);
    EXPECT_EQ(&top, system->Dispatcher()->GetPointerEventListener(3));
}

// There are ten slots, 0 to 9. A press with an id outside them is moved to the nearest slot, -1 to
// 0 and 12 to 9, but a release with such an id is refused and logged. Slot 0 therefore still holds
// its object after the bad release.
TEST_F(PizzaMaker, PointerSlotsClampAndBadReleasesAreRefused) {
    Probe& top = AddProbe("Top", 2, true);
    // Called for the frame it runs; the listener itself is not needed here.
    Listener();
    EXPECT_EQ(&top, system->Dispatcher()->OnPointerDown(Centre(-1)));
    EXPECT_EQ(&top, system->Dispatcher()->GetPointerEventListener(0));
    EXPECT_EQ(nullptr, system->Dispatcher()->OnPointerUp(Centre(-1)));
    EXPECT_NE(std::string::npos, log_.find("Invalid pointer id: -1"));
    EXPECT_EQ(&top, system->Dispatcher()->GetPointerEventListener(0));  // still held
    // A release without data has its own message, apart from the one for a bad id.
    EXPECT_EQ(nullptr, system->Dispatcher()->OnPointerUp(std::nullopt));
    EXPECT_NE(std::string::npos, log_.find("PointerEventData is null."));
    system->Dispatcher()->OnPointerDown(Centre(12));
    EXPECT_EQ(&top, system->Dispatcher()->GetPointerEventListener(9));
}

// The probe is in the registry as soon as AddProbe returns, so registering it by hand is the
// second time and must not add it again. The second removal finds nothing and must not take out
// another object.
TEST_F(PizzaMaker, RegistryKeepsTheFirstEntryAndScrollOffDoesNothing) {
    Probe& p = AddProbe("One", 5);
    const size_t before = system->Objects().size();
    system->RegisterIObject(p);
    EXPECT_EQ(before, system->Objects().size());
    system->RemoveIObject(p);
    system->RemoveIObject(p);
    EXPECT_EQ(before - 1, system->Objects().size());

    engine::Object& other = world_->CreateObject("Other root");
    auto& off = AddSystem(other);
    // Switched off before the first frame, which is when the listener would be made.
    off.scroll = false;
    Frames(2);
    EXPECT_FALSE(off.ScrollingListner());
}

// A pixel to the right turns the pizza by one degree the negative way, and Euler angles read back
// from 0 to 360. 30 pixels are cut to 8 degrees, so 0 becomes 352; 2 pixels then give 350. The
// last two drags must leave that angle alone.
TEST_F(PizzaMaker, SidewaysDragTurnsThePizzaAtMostEightDegreesAFrameAndVerticalStartsNever) {
    IOScrollingObject& listener = Listener();
    engine::Object& pizza = world_->CreateObject("Pizza");
    listener.SetTargetObj(&pizza);
    // One complete drag in a single step: the press creates targetData, the new position is
    // written into it as the moving finger would, and one IUpdate applies the turn before the
    // release.
    auto drag = [&](glm::vec2 from, glm::vec2 to) {
        PointerData e{0, from};
        listener.OnPointerDown(e);
        listener.targetData->position = to;
        listener.IUpdate();
        listener.OnPointerUp(e);
    };
    drag({400, 400}, {430, 400});  // 30 px right in one frame
    EXPECT_NEAR(pizza.GetTransform().LocalEuler().y, 352, 1e-3);
    drag({400, 400}, {402, 400});
    EXPECT_NEAR(pizza.GetTransform().LocalEuler().y, 350, 1e-3);
    drag({400, 400}, {400, 460});  // vertical: no turn
    EXPECT_NEAR(pizza.GetTransform().LocalEuler().y, 350, 1e-3);
    // A sideways drag of 50 pixels would turn the pizza elsewhere, but this one starts 100 pixels
    // below the top edge. Screen y counts upward, so that is Height() - 100.
    drag({400, engine::Screen::Height() - 100}, {450, engine::Screen::Height() - 100});  // the top band
    EXPECT_NEAR(pizza.GetTransform().LocalEuler().y, 350, 1e-3);
}

// The camera goes to the second view first, so the way back to the default view is a real glide
// over all its angles. 120 frames are enough for each of the two to land.
TEST_F(PizzaMaker, CameraPresetsGlideOnRawAnglesAndLandExactlyWithoutWrapping) {
    IOScrollingObject& listener = Listener();
    listener.OnTapCameraButton();  // the second view first
    Frames(120);
    EXPECT_NEAR(camera->GetTransform().LocalEuler().x, 35, 1e-3);
    EXPECT_NEAR(glm::length(camera->GetTransform().LocalPosition() - listener.posD), 0, 1e-4);
    listener.setCamtoDefaultView();
    Frames(120);
    const glm::vec3 e = camera->GetTransform().LocalEuler();
    EXPECT_NEAR(e.x, 17.132, 1e-3);
    // An error just below zero would read back as nearly 360, so a plain upper bound catches both
    // an overshoot and a wrap.
    EXPECT_LT(e.y, 1e-3);  // 0, not 359.99
    EXPECT_LT(e.z, 1e-3);
}

TEST_F(PizzaMaker, ColourTableAndHexSwatches) {
    EXPECT_FALSE(IOScrollingObject::ParseHex("12345"));
    EXPECT_FALSE(IOScrollingObject::ParseHex("GG0000"));
    // The middle pair, 89, is 137 of 255.
    auto c = IOScrollingObject::ParseHex("FF8908");
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->g, 137 / 255.0f, 1e-6);
    IOScrollingObject& listener = Listener();
    engine::Object& o = world_->CreateObject("Swatch", &root->GetTransform());
    o.AddComponent<engine::physics3d::BoxCollider>();
    // swatch.sprite is not assigned by the test: the component finds its picture by itself, so the
    // child with the renderer has to be there before the frame below.
    engine::Object& picture = world_->CreateObject("Picture", &o.GetTransform());
    picture.AddComponent<engine::render3d::MeshRenderer3D>();
    world_->CreateObject("Ring", &o.GetTransform());
    auto& swatch = o.AddComponent<IOTapOnSwitchColorPalObj>();
    // A sprite with nothing but a name, which is what the swatch chooses by.
    auto sprite = [](std::string name) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = std::move(name);
        return std::shared_ptr<const engine::Sprite>(s);
    };
    // Strawberry is offered as well, though it should lose: with both sprites at hand, taking the
    // later of the two matching rows would show in the name.
    swatch.diffSprite = {sprite("brush_Blue"), sprite("brush_Vanilla"), sprite("brush_Strawberry")};
    Frames(1);
    listener.ChangePalBrushColor("FFCAF2");  // two rows share it: the first, Vanilla, wins
    EXPECT_EQ("brush_Vanilla", swatch.sprite->MaterialOf(0).texture->name);
    listener.ChangePalBrushColor("000000");  // not in the table: nothing changes
    EXPECT_EQ("brush_Vanilla", swatch.sprite->MaterialOf(0).texture->name);
}

/// A pizza with a "Cake" collider for toppings to land on, below the camera's view.
class Toppings : public PizzaMaker {
protected:
    // The camera looks along z from -10 to a cake at 10 that is six units wide and high. A topping
    // dropped near the middle has the cake behind it, and one near the screen's corner does not.
    // The cake is known both by its collider's tag and by the system's tempCake.
    void SetUp() override {
        PizzaMaker::SetUp();
        camera->GetTransform().SetLocalPosition({0, 0, -10});
        cake = &world_->CreateObject("Cake", &root->GetTransform());
        cake->GetTransform().SetLocalPosition({0, 0, 10});
        cake->AddComponent<engine::physics3d::BoxCollider>().size = {6, 6, 0.5f};
        cake->AddComponent<ColliderTag>().tag = "Cake";
        system->tempCake = engine::Handle<engine::Object>(cake);
        engine::Object& tongs = world_->CreateObject("Tongs");
        // The tongs' model is in place before the Tong component is added.
        world_->CreateObject("Model", &tongs.GetTransform()).AddComponent<engine::render3d::MeshRenderer3D>();
        tong = &tongs.AddComponent<Tong>();
        // Runs the first frame, so the cake and the tongs have started before a test picks
        // anything up.
        Listener();
    }
    IOProperPlace& Topping(glm::vec3 at) {
        engine::Object& o = world_->CreateObject("Topping", &root->GetTransform());
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::physics3d::BoxCollider>().size = glm::vec3(0.3f);
        return o.AddComponent<IOProperPlace>();
    }
    engine::Object* cake = nullptr;
    Tong* tong = nullptr;
};

// The same steps of press, follow and release end in two ways. Over the cake the topping becomes
// its child, beside it the topping is removed. Either way the tongs show while it is held and are
// hidden on release.
TEST_F(Toppings, ToppingsStickOverThePizzaAndVanishBesideItAndTheTongsReturnEachTime) {
    IOProperPlace& on = Topping({0, 0, 0});
    PointerData e{0, Centre().position};
    ASSERT_EQ(&on, on.OnPointerDown(e));
    EXPECT_TRUE(tong->Shown());
    on.IUpdate();
    ASSERT_EQ(&on, on.OnPointerUp(e));
    EXPECT_FALSE(tong->Shown());
    EXPECT_EQ(&cake->GetTransform(), on.GetTransform().Parent());

    // Picked up again from the pizza: the tongs come back.
    ASSERT_EQ(&on, on.OnPointerDown(e));
    EXPECT_TRUE(tong->Shown());
    on.OnPointerUp(e);

    IOProperPlace& off = Topping({0, 0, 0});
    // Close to the screen's corner, well outside the six units of the cake, and with another
    // pointer id than the first topping's.
    PointerData aside{1, {40, 40}};
    off.OnPointerDown(aside);
    off.IUpdate();
    off.OnPointerUp(aside);
    // The topping is counted after a frame, when its removal is done; the one left is the topping
    // on the cake. The reference off must not be used from here on.
    Frames(1);
    EXPECT_EQ(1u, world_->FindComponents<IOProperPlace>().size());
}

TEST_F(Toppings, WhenOnlyTheSecondRayHitsTheToppingStaysAtTheFingerAndIsKeptNearThePizza) {
    // Beside the pizza's box, so the forward ray misses, but the ray from the camera along the topping's direction
    // from the world origin meets it.
    cake->GetTransform().SetPosition({8, 0, 10});
    IOProperPlace& t = Topping({4, 0, 10});
    PointerData e{0, Centre().position};
    t.OnPointerDown(e);
    // The press may have moved the topping to the pointer, so it is put back where the two rays
    // differ.
    t.GetTransform().SetPosition({4, 0, 10});
    t.OnHover();
    EXPECT_FALSE(t.hitInfo);
    EXPECT_TRUE(t.hitInfo_);
    EXPECT_NEAR(glm::length(t.GetTransform().Position() - glm::vec3(4, 0, 10)), 0, 1e-4);  // not the world origin
    // Without targetData the release has no finger position to go by and must judge from where the
    // topping is, 4 units from the cake's middle.
    t.targetData.reset();  // released without another follow step
    t.OnPointerUp(e);
    EXPECT_EQ(&cake->GetTransform(), t.GetTransform().Parent());  // within 4 units: kept
}

// Two guards of the ending. It does not begin while the turntable plays, and pops the button
// instead; and an eating step that comes once the way back has started must not end it.
TEST_F(PizzaMaker, TheTickWaitsForTheTurntableToStopAndTheEatingStepSparesTheWayBack) {
    engine::Object& o = world_->CreateObject("Ending");
    auto& ending = o.AddComponent<finalsceneManager>();
    engine::Object& turn = world_->CreateObject("Turn");
    auto& turntable = turn.AddComponent<ClickEvent_>();
    engine::Object& button = world_->CreateObject("Play", &turn.GetTransform());
    auto& tween = turn.AddComponent<UITween>();
    tween.playBtn = engine::Handle<engine::Object>(button);
    // The handles are filled before the first frame, so both are there when the ending starts.
    ending._cakeRotateEvent = engine::Handle<ClickEvent_>(turntable);
    ending._uiTween = engine::Handle<UITween>(tween);
    Frames(1);

    turntable.PlayingToggle();
    ending.finalAnim();
    EXPECT_FALSE(ending.finalSet);
    EXPECT_TRUE(tween.Popping());
    tween.rotateBtnPop();  // ignored while it runs
    Frames(60, 0.05);      // 3 s: the pop's four half-second legs are over
    EXPECT_FALSE(tween.Popping());

    // The second toggle stops the turntable, and now the same call is accepted.
    turntable.PlayingToggle();
    ending.finalAnim();
    EXPECT_TRUE(ending.finalSet);
    Frames(90, 0.05);  // 4.5 s: the confetti has started the way back
    ASSERT_TRUE(ending.Returning());
    ending.StartEating();
    // 70 * 0.05 = 3.5 s, so the step has had its chance to act and the way back still goes on.
    Frames(70, 0.05);  // past the eating step's 3 s wait
    EXPECT_TRUE(ending.Returning());
}

TEST_F(PizzaMaker, TheEndingsCheerPlaysOnlyAnEffectTheSceneHasAndTheConfettiOnlyWhenGiven) {
    engine::Object& stage = world_->CreateObject("Stage");
    auto& cheer = stage.AddComponent<soundPlayController>();
    auto& blaster = stage.AddComponent<confettiBlaster>();
    // A cheer leaves one line in the log when it plays, so counting the lines tells a sound that
    // was started from a call that did nothing.
    const auto cheers = [&] {
        int n = 0;
        for (size_t at = log_.find("cheer sound"); at != std::string::npos; at = log_.find("cheer sound", at + 1)) ++n;
        return n;
    };
    cheer.PlaySoundNo(0);  // no sound manager in the scene yet: nothing, and no fault
    blaster.confettiBlast();
    EXPECT_EQ(0, cheers());

    engine::Object& sound = world_->CreateObject("Sound");
    auto& effects = world_->CreateObject("Effects", &sound.GetTransform()).AddComponent<engine::AudioSource>();
    // Kept inactive until the source and the clips are filled in, so that the manager does not
    // wake up with an empty list.
    sound.SetActive(false);
    auto& manager = sound.AddComponent<SoundManager>();
    manager.onOffloopinSound = engine::Handle<engine::AudioSource>(effects);
    for (int i = 0; i < 3; ++i)
        manager.allSounds.push_back(engine::AudioClip::FromSamples("fx", 48000, 1, std::vector<float>(4800, 0.1f)));
    sound.SetActive(true);
    struct Case {
        int n;
        bool plays;
    };
    // Three sounds make 0 to 2 the valid numbers; the cases are both ends of that range and the
    // first number past each.
    for (const Case& c : {Case{-1, false}, Case{3, false}, Case{0, true}, Case{2, true}}) {
        SCOPED_TRACE(c.n);
        // No frame runs between the cases, so a sound from the case before would still count as
        // playing.
        effects.Stop();
        const int before = cheers();
        cheer.PlaySoundNo(c.n);
        EXPECT_EQ(c.plays, effects.IsPlaying());
        EXPECT_EQ(before + (c.plays ? 1 : 0), cheers());
    }

    engine::Object& burst = world_->CreateObject("Confetti", &stage.GetTransform());
    // Inactive while it is set up: otherwise it could wake before playOnAwake is cleared and burst
    // on its own, and the check that it is not alive would mean nothing.
    burst.SetActive(false);
    auto& confetti = burst.AddComponent<engine::ParticleSystem>();
    confetti.playOnAwake = false;
    confetti.loop = false;
    confetti.burst = 10;
    burst.SetActive(true);
    Frames(2);
    EXPECT_FALSE(confetti.IsAlive());
    // The blast at the top of the test ran without this handle and did nothing; with it the same
    // call starts the burst.
    blaster.confetti = engine::Handle<engine::ParticleSystem>(confetti);
    blaster.confettiBlast();
    Frames(2);
    EXPECT_TRUE(confetti.IsAlive());
}

// The value rises from 0 to 1 in the first unit of time and falls back in the next, so there and
// back takes 2. At 1.75 it is on its way down: 2 - 1.75 = 0.25. The function is static, so no
// scene is needed.
TEST(Hints, PingPongCrossesInOnePeriod) {
    EXPECT_FLOAT_EQ(0, tutorialController::PingPong(0));
    EXPECT_FLOAT_EQ(0.5f, tutorialController::PingPong(0.5));
    EXPECT_FLOAT_EQ(1, tutorialController::PingPong(1));
    EXPECT_FLOAT_EQ(0.25f, tutorialController::PingPong(1.75));
    EXPECT_FLOAT_EQ(0, tutorialController::PingPong(2));
}

}  // namespace
}  // namespace pizzamakertest
}  // namespace pizzatest
