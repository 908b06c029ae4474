// Animators on real content: poses at the right times, events, transitions, play-at-time, freezing and resets.

#include <gmock/gmock.h>

#include <map>

#include "../EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/OverrideController.h"
#include "engine/data/Type.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace animatortest {
namespace {

using engine::Animator;
using engine::Object;

/// A component with animatable fields and operations for clip events.
class Probe : public engine::Component {
public:
    // These names are what the clip files refer to, as in "Probe.tint.a" or "call: Probe.Add".
    // Renaming one here breaks the clips written in the fixture and the messages the content check
    // expects.
    static void Describe(engine::Type<Probe>& type) {
        type.Field("glow", &Probe::glow)
            .Field("tint", &Probe::tint)
            .Operation("Ping", &Probe::Ping)
            .Operation("Add", &Probe::Add);
    }
    void Ping() { ++pings; }
    void Add(int n) { total += n; }
    float glow = 0;
    glm::vec4 tint{1, 1, 1, 1};
    int pings = 0;
    int total = 0;
};

// Where Tally reports, keyed by animator; null means no report. Tests point it at a local map, so
// TearDown has to clear it before that map's address can be used again.
std::map<const Animator*, int>* gUpdates = nullptr;
// Counts state entries from Tally and SwitchOff together, over all animators. SetUp zeroes it
// because it outlives each test.
int gEnters = 0;

/// Counts its own updates by `step`; a shared instance would count both animators' updates.
class Tally : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<Tally>& type) { type.Field("step", &Tally::step); }
    void OnStateEnter(Animator&, engine::StateInfo&) override { ++gEnters; }
    // Stores the running total, not a single step. If two animators shared one instance, each
    // entry in the map would include the other's updates and come out too high.
    void OnStateUpdate(Animator& animator, engine::StateInfo&) override {
        counted += step;
        if (gUpdates) (*gUpdates)[&animator] = counted;
    }
    int step = 1;
    int counted = 0;
};

/// Switches its animator off as the state starts.
class SwitchOff : public engine::StateBehaviour {
public:
    // Disables the animator in the middle of its own update, which must then stop before it writes
    // a pose.
    void OnStateEnter(Animator& animator, engine::StateInfo&) override {
        ++gEnters;
        animator.SetEnabled(false);
    }
};

constexpr double kStep = 0.1;

class Anim : public EngineFixture {
protected:
    // Types are registered before any test loads the scene, since the files name them as strings.
    // Loading is left to each test, so it can first replace or add files.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Registry::Instance().Add<Probe>("Test.Probe");
        engine::RegisterStateBehaviour<Tally>("Test.Tally");
        engine::RegisterStateBehaviour<SwitchOff>("Test.SwitchOff");
        gEnters = 0;
        // x runs 0 -> 2 over a second; the tint's alpha and the uniform scale follow other shapes.
        File("a/slide.clip.yaml", R"(
length: 1
loop: true
curves:
  - {path: Child, property: localPosition.x, keys: [[0, 0], [1, 2]]}
  - {path: Child, property: Probe.tint.a, keys: [[0, 0, constant], [0.5, 1]]}
  - {path: Child, property: localScale, keys: [[0, 1, smooth], [1, 3]]}
events:
  - {time: 0.55, call: Probe.Add, with: 3}
  - {time: 0.25, call: Ping}
)");
        // Half a second and no loop: y climbs by 0.2 a frame and normalised time by 0.2 as well,
        // twice the rate of Slide.
        File("a/hop.clip.yaml", R"(
length: 0.5
curves:
  - {path: Child, property: localPosition.y, keys: [[0, 0], [0.5, 1]]}
)");
        // Slide goes to Hop on a trigger together with a bool, Hop returns by exit time alone, and
        // any state goes to Rest once count passes 5. The defaults hold no transition open: count
        // starts at 2, and happy is true but still needs the trigger. Rest has no clip, to cover a
        // state that poses nothing.
        File("a/chef.anim.yaml", R"(
parameters:
  - {name: jump, type: trigger}
  - {name: happy, type: bool, default: true}
  - {name: pace, type: float, default: 0.5}
  - {name: count, type: int, default: 2}
default: Slide
states:
  - {name: Slide, clip: a/slide, behaviours: [{Test.Tally: {step: 5}}]}
  - {name: Hop, clip: a/hop, behaviours: [Test.Tally: {}]}
  - {name: Rest}
transitions:
  - {from: Slide, to: Hop, conditions: [{param: jump}, {param: happy, is: true}]}
  - {from: Hop, to: Slide, exitTime: 1}
  - {from: Any, to: Rest, conditions: [{param: count, greater: 5}]}
)");
        Scene("a/chef");
    }
    void TearDown() override {
        gUpdates = nullptr;
        EngineFixture::TearDown();
    }

    // Writes the scene file anew on each call. The Child starts at x = 7, outside the 0 to 2 that
    // Slide covers, so reading 7 proves that no animator has written to it. `extra` is pasted
    // under the scene's children as it stands, so its lines need the same two space indent.
    void Scene(const std::string& controller, const std::string& extra = "") {
        File("a/Kitchen.scene.yaml",
             "name: Kitchen\nchildren:\n  - name: Chef\n    components: {Animator: {controller: " + controller +
                 "}, Probe: {}}\n    children: [{name: Child, position: [7, 0], "
                 "components: {Probe: {}}}]\n" +
                 extra);
    }
    // The asset kinds must be known before the scene is read, as it refers to a controller. A
    // failed ASSERT leaves this function but not the test that called it, so the pointers may
    // still be null after a failure.
    void Load() {
        engine::animation::AddAssetKinds(Content());
        std::string error;
        ASSERT_TRUE(world_->LoadSceneNow("Kitchen", engine::LoadMode::Single, &error)) << error;
        chef_ = world_->Find("Kitchen/Chef");
        ASSERT_TRUE(chef_);
        animator_ = chef_->GetComponent<Animator>();
        child_ = &chef_->Find("Child")->GetTransform();
    }
    float X() const { return child_->LocalPosition().x; }

    Object* chef_ = nullptr;
    Animator* animator_ = nullptr;
    engine::Transform* child_ = nullptr;
};

TEST(AnimCurve, InterpolationsHoldTheEndsAndShapeTheMiddle) {
    engine::Curve curve;
    curve.keys = {{0, 0, engine::Interpolation::Linear},
                  {1, 10, engine::Interpolation::Constant},
                  {2, 20, engine::Interpolation::Smooth},
                  {3, 40, engine::Interpolation::Linear}};
    // A key's interpolation shapes the stretch after it, and times outside the keys hold the end
    // values. At 1.9 the constant key still gives 10. At 2.25 the smooth stretch is a quarter
    // through: 3 x 0.0625 - 2 x 0.015625 = 0.15625, and 20 + 20 x 0.15625 = 23.125.
    struct Case {
        float time, value;
    } cases[] = {{-1, 0}, {0.25f, 2.5f}, {1, 10}, {1.9f, 10}, {2, 20}, {2.5f, 30}, {2.25f, 23.125f}, {3, 40}, {9, 40}};
    for (const auto& c : cases) EXPECT_NEAR(c.value, curve.Evaluate(c.time), 1e-4) << "at " << c.time;
}

TEST_F(Anim, ATwoKeyClipMovesTheChildAtTheRightTimesAndLoops) {
    Load();
    EXPECT_EQ(7, X()) << "nothing moves before the first animator update";
    Frames(1, kStep);
    EXPECT_NEAR(0.2, X(), 1e-4);
    auto* probe = chef_->Find("Child")->GetComponent<Probe>();
    EXPECT_EQ(0, probe->tint.a) << "a constant key holds";
    EXPECT_EQ(1, probe->tint.r) << "the other channels stay";
    // Five frames make 0.5 seconds: x is halfway to 2, the alpha has just reached its second key,
    // and the scale is midway between 1 and 3.
    Frames(4, kStep);
    EXPECT_NEAR(1.0, X(), 1e-4);
    EXPECT_NEAR(1.0, probe->tint.a, 1e-4);
    EXPECT_NEAR(2.0, child_->LocalScale().y, 1e-4) << "a smooth key at its middle";
    // Twelve frames in all make 1.2 seconds. The pose uses the part within the loop, 0.2, for an x
    // of 0.4, while the reported time keeps the whole loop.
    Frames(7, kStep);
    EXPECT_NEAR(0.4, X(), 1e-4) << "looped back";
    const auto state = animator_->GetCurrentState();
    EXPECT_EQ("Slide", state.name);
    EXPECT_EQ(Animator::StringToHash("Slide"), state.shortNameHash);
    EXPECT_NEAR(1.2, state.normalizedTime, 1e-4) << "normalised time passes 1 on a looping state too";
    EXPECT_TRUE(animator_->IsPlaying("Slide"));
}

TEST_F(Anim, EventsFireOncePerLoopAtTheirTime) {
    Load();
    auto* probe = chef_->GetComponent<Probe>();
    // At 0.5 seconds the call at 0.25 has been passed and the one at 0.55 has not. The next frame,
    // to 0.6, passes it and adds 3.
    Frames(5, kStep);
    EXPECT_EQ(0, probe->total);
    EXPECT_EQ(1, probe->pings);
    Frames(1, kStep);
    EXPECT_EQ(3, probe->total);
    Frames(9, kStep);
    EXPECT_EQ(3, probe->total) << "once a loop";
    EXPECT_EQ(2, probe->pings);
    Frames(1, kStep);
    EXPECT_EQ(6, probe->total);
    // One frame now covers 3 seconds, from 1.6 to 4.6. It passes 2.55, 3.55 and 4.55, so Add runs
    // three times and the total goes from 6 to 15.
    animator_->speed = 30;  // three loops in one frame: each loop's call still comes once
    Frames(1, kStep);
    EXPECT_EQ(15, probe->total);
}

TEST_F(Anim, AnEventAtTheEndFiresOnceWhereverTheUpdatesLandAndTheStateMovesOn) {
    struct Case {
        const char* length;
        double step;
    };
    // Exactly on the end; and 0.2 three times, which in single precision falls just short of 0.6.
    for (const Case& c : {Case{"0.5", 0.25}, Case{"0.6", 0.2}, Case{"0.6", 1.0 / 60}}) {
        File("a/land.clip.yaml", std::string("length: ") + c.length + "\nevents:\n  - {time: " + c.length +
                                     ", call: Probe.Add, with: 10}\n");
        File("a/land.anim.yaml", R"(
default: Land
states:
  - {name: Land, clip: a/land}
  - {name: Rest}
transitions:
  - {from: Land, to: Rest, exitTime: 1}
)");
        Scene("a/land");
        // Each round rewrites the same files, so the content kept from the round before is dropped
        // to have them read again.
        content_.reset();
        Load();
        auto* probe = chef_->GetComponent<Probe>();
        // The limit of 200 frames ends the loop if the state is never left. The longest case, 0.6
        // seconds at a sixtieth each, needs about 36.
        for (int i = 0; i < 200 && animator_->GetCurrentState().name != "Rest"; ++i) Frames(1, c.step);
        EXPECT_EQ("Rest", animator_->GetCurrentState().name) << c.length << " by " << c.step;
        EXPECT_EQ(10, probe->total) << c.length << " by " << c.step;
        Frames(4, c.step);
        EXPECT_EQ(10, probe->total) << "once";
    }
}

TEST_F(Anim, ATriggerTransitionFiresOnceAndIsConsumed) {
    Load();
    Frames(2, kStep);
    animator_->SetTrigger("jump");
    Frames(1, kStep);
    EXPECT_EQ("Hop", animator_->GetCurrentState().name);
    // Two entries so far: Slide at the start, then Hop. The later count of 3 adds the return to
    // Slide and shows that nothing was entered again in the ten frames between.
    EXPECT_EQ(2, gEnters);
    Frames(6, kStep);
    EXPECT_EQ("Slide", animator_->GetCurrentState().name) << "left on its exit time";
    Frames(10, kStep);
    EXPECT_EQ("Slide", animator_->GetCurrentState().name) << "the trigger was used up";
    EXPECT_EQ(3, gEnters);

    // With happy false the trigger is set but cannot fire, and it stays pending. That is why it is
    // reset before happy turns true again; otherwise the jump would be taken then.
    animator_->SetBool("happy", false);
    animator_->SetTrigger("jump");
    Frames(2, kStep);
    EXPECT_EQ("Slide", animator_->GetCurrentState().name) << "all conditions must hold";
    animator_->ResetTrigger("jump");
    animator_->SetBool("happy", true);
    Frames(2, kStep);
    EXPECT_EQ("Slide", animator_->GetCurrentState().name) << "a reset trigger does not fire";

    animator_->SetInteger("count", 6);
    Frames(1, kStep);
    EXPECT_EQ("Rest", animator_->GetCurrentState().name);
    // Rest keeps time as if it were one second long, so three frames give 0.3. The condition on
    // count still holds throughout; entering Rest again each frame would keep the time near 0.
    Frames(3, kStep);
    EXPECT_NEAR(0.3, animator_->GetCurrentState().normalizedTime, 1e-4) << "from any state, not into itself again";
}

TEST_F(Anim, PlayAtATimePosesEvenAtSpeedZeroAndANonLoopingStatePassesOne) {
    Load();
    animator_->speed = 0;
    // The last argument is normalised time, so 0.5 poses x at 1. The pose must be written although
    // speed 0 moves no time forward.
    animator_->Play("Slide", 0, 0.5f);
    EXPECT_EQ(7, X()) << "play takes effect at the next update";
    Frames(1, kStep);
    EXPECT_NEAR(1.0, X(), 1e-4);
    Frames(3, kStep);
    EXPECT_NEAR(0.5, animator_->GetCurrentState().normalizedTime, 1e-4);

    animator_->speed = 1;
    animator_->Play("Hop");
    Frames(1, kStep);
    EXPECT_TRUE(animator_->IsPlaying("Hop"));
    // The frame that starts Hop leaves it at 0, so these four alone count: 0.4 of 0.5 seconds is
    // 0.8.
    Frames(4, kStep);
    EXPECT_NEAR(0.8, child_->LocalPosition().y, 1e-4) << "posed at 0 on the update that starts it";
    EXPECT_NEAR(0.8, animator_->GetCurrentState().normalizedTime, 1e-4);
    // Starts at 0.45 seconds, leaving 0.05 to the end. The first frame poses there, the next
    // passes the exit time, and Slide takes over within the three.
    animator_->Play("Hop", 0, 0.9f);
    Frames(3, kStep);
    EXPECT_EQ("Slide", animator_->GetCurrentState().name);

    // Without the way out the state stays, and its time runs on past the end.
    animator_->controller.reset();
    File("a/stuck.anim.yaml", "states: [{name: Hop, clip: a/hop}]\n");
    std::string error;
    animator_->controller = Content().Find<engine::Controller>("a/stuck", &error);
    ASSERT_TRUE(animator_->controller) << error;
    // The default state advances on its first update, unlike one started by Play, so ten frames
    // count in full: 1 second over a length of 0.5 gives 2.0. The pose stays at the last key.
    Frames(10, kStep);
    EXPECT_NEAR(2.0, animator_->GetCurrentState().normalizedTime, 1e-3);
    EXPECT_NEAR(1.0, child_->LocalPosition().y, 1e-4) << "held at the end";
    EXPECT_FALSE(animator_->IsPlaying("Hop"));
}

TEST_F(Anim, SeekingScrubsTheStateWithoutEnteringItAgainAndFiresTheEventsItPasses) {
    Load();
    auto* probe = chef_->GetComponent<Probe>();
    std::map<const Animator*, int> updates;
    gUpdates = &updates;
    animator_->speed = 0;
    // Speed is 0 throughout, so each change of time below comes from a seek. The first one also
    // chooses where the default state starts, which counts as its single entry.
    animator_->Seek(0.2f);  // before the first update: the default state begins there
    Frames(1, kStep);
    EXPECT_NEAR(0.4, X(), 1e-4);
    EXPECT_EQ(1, gEnters);
    for (float t : {0.3f, 0.5f, 0.6f}) {
        animator_->Seek(t);
        Frames(1, kStep);
        EXPECT_NEAR(2 * t, X(), 1e-4) << t;
    }
    EXPECT_EQ(1, gEnters) << "a seek stays in the state";
    // Three seeks at a step of 5 make 15. The frame that began the state at the sought time
    // entered it without running its update.
    EXPECT_EQ(15, updates[animator_]) << "and runs its update each time, at speed 0 too";
    EXPECT_EQ(1, probe->pings);
    EXPECT_EQ(3, probe->total) << "the events passed on the way fire";
    // Going back fires nothing by itself, but 0.25 now lies ahead again, so the seek to 0.3 pings
    // a second time.
    animator_->Seek(0.1f);  // back: the events ahead come again
    Frames(1, kStep);
    animator_->Seek(0.3f);
    Frames(1, kStep);
    EXPECT_EQ(2, probe->pings);
    EXPECT_NEAR(0.3, animator_->GetCurrentState().normalizedTime, 1e-4);

    // A seek past the end of a state with a way out leaves it as play would; a play after a seek wins.
    animator_->Play("Hop");
    Frames(1, kStep);
    animator_->Seek(1.0f);
    Frames(1, kStep);
    EXPECT_EQ("Slide", animator_->GetCurrentState().name);
    // Both requests arrive before an update. The later Play replaces the seek, so the time ends at
    // 0.2 and not 0.9.
    animator_->Seek(0.9f);
    animator_->Play("Hop", 0, 0.2f);
    Frames(1, kStep);
    EXPECT_EQ("Hop", animator_->GetCurrentState().name);
    EXPECT_NEAR(0.2, animator_->GetCurrentState().normalizedTime, 1e-4);
}

TEST_F(Anim, DisablingFreezesAndFreesThePropertyAndReEnablingResumesInPlace) {
    Load();
    Frames(3, kStep);
    EXPECT_NEAR(0.6, X(), 1e-4);
    animator_->SetEnabled(false);
    // The tween lasts 0.2 seconds, well inside the five frames. X can settle at 5 only if the
    // disabled animator writes nothing after it.
    tween::LocalMoveX(engine::Handle<engine::Transform>(child_), 5, 0.2f).Ease(tween::Linear);
    Frames(5, kStep);
    EXPECT_EQ(5, X()) << "the tween owns x while the animator is off";
    EXPECT_NEAR(0.3, animator_->GetCurrentState().normalizedTime, 1e-4);
    animator_->SetEnabled(true);
    // Time resumes from the frozen 0.3 and moves to 0.4, so x jumps from the tween's 5 to 0.8
    // instead of starting over near 0.
    Frames(1, kStep);
    EXPECT_NEAR(0.8, X(), 1e-4);
    EXPECT_EQ(1, gEnters) << "resumed, not restarted";
}

TEST_F(Anim, DisablingFromInsideOnStateEnterFreezesAndResumes) {
    File("a/shy.anim.yaml", "states: [{name: Shy, clip: a/slide, behaviours: [Test.SwitchOff: {}]}]\n");
    Scene("a/shy");
    Load();
    Frames(2, kStep);
    EXPECT_FALSE(animator_->Enabled());
    EXPECT_EQ(7, X()) << "nothing written by a disabled animator";
    animator_->SetEnabled(true);
    // Two frames give an x of 0.4, which is 0.2 seconds of Slide. The frame in which the state
    // switched its animator off has therefore added no time.
    Frames(2, kStep);
    EXPECT_NEAR(0.4, X(), 1e-4);
    EXPECT_EQ(1, gEnters);
}

TEST_F(Anim, ReactivatingTheObjectResetsStateAndParameters) {
    Load();
    Frames(2, kStep);
    // No transition looks at pace; it is changed so that the later check for 0.5 shows a parameter
    // going back to its default.
    animator_->SetFloat("pace", 3);
    animator_->SetBool("happy", true);
    animator_->SetTrigger("jump");
    Frames(2, kStep);
    ASSERT_EQ("Hop", animator_->GetCurrentState().name);
    animator_->SetBool("happy", false);
    animator_->SetEnabled(false);
    animator_->SetEnabled(true);
    EXPECT_EQ("Hop", animator_->GetCurrentState().name) << "the component alone keeps its place";

    // Switching the whole object off and on is what resets, unlike the component above. The new
    // state and parameters can be read at once, before an update has run.
    chef_->SetActive(false);
    chef_->SetActive(true);
    EXPECT_EQ("Slide", animator_->GetCurrentState().name);
    EXPECT_EQ(0, animator_->GetCurrentState().normalizedTime);
    EXPECT_FLOAT_EQ(0.5f, animator_->GetFloat("pace"));
    EXPECT_TRUE(animator_->GetBool("happy"));
    EXPECT_EQ(2, animator_->GetInteger("count"));
    Frames(1, kStep);
    EXPECT_NEAR(0.2, X(), 1e-4);
}

TEST_F(Anim, EachAnimatorHasItsOwnStateBehaviours) {
    Scene("a/chef", "  - name: Twin\n    components: {Animator: {controller: a/chef}, Probe: {}}\n");
    Load();
    std::map<const Animator*, int> updates;
    gUpdates = &updates;
    auto* twin = world_->Find("Kitchen/Twin")->GetComponent<Animator>();
    // Four updates at a step of 5 make 20 for each animator. With one shared behaviour at least
    // one of the two totals would come out higher.
    Frames(4, kStep);
    EXPECT_EQ(20, updates[animator_]) << "the field from the controller, counted by this animator alone";
    EXPECT_EQ(20, updates[twin]);
}

TEST_F(Anim, UsingUnknownNamesIsAFault) {
    Load();
    ExpectFaults(3);
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"state", [&] { animator_->Play("Fly"); }},
        {"parameter", [&] { animator_->SetTrigger("pace"); }},
        {"kind", [&] { animator_->SetFloat("nope", 1); }},
    };
    // Each call is guarded by itself, so a fault in one does not keep the next from being tried.
    // The frame afterwards checks that the world still runs.
    for (const auto& [what, call] : calls) world_->Guard(animator_, what, call);
    Frames(1, kStep);
}

TEST_F(Anim, TheContentCheckValidatesClipsAndControllersAndTakesThemForNoTemplate) {
    File("b/bad.clip.yaml", R"(
length: 1
curves:
  - {path: X, property: localPosition.w, keys: [[0, 0]]}
  - {path: X, property: Probe.nothing, keys: [[0, 0]]}
  - {path: X, property: localPosition.x, keys: [[0.5, 0], [0.2, 1]]}
events:
  - {time: 0.1, call: Probe.Fly}
)");
    File("b/bad.anim.yaml", R"(
parameters: [{name: go, type: trigger}]
states: [{name: A, clip: b/missing}]
transitions:
  - {from: A, to: B, conditions: [{param: go}]}
  - {from: A, to: A}
)");
    Load();
    const auto problems = Content().CheckAll();
    using testing::HasSubstr;
    EXPECT_THAT(problems, testing::Contains(HasSubstr("bad.clip.yaml:4: \"w\" is not an axis")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("bad.clip.yaml:5: Probe has no animatable field")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("bad.clip.yaml:6: keys must come in increasing time")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("bad.clip.yaml:8: Probe has no operation \"Fly\"")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("bad.anim.yaml:3: no file b/missing.clip.yaml")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("bad.anim.yaml:5: no state \"B\"")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("bad.anim.yaml:6: a transition needs conditions or an exit")));
    // Four problems from the clip and three from the controller. The exact count also shows that
    // the good files of the fixture raise none.
    EXPECT_EQ(7u, problems.size()) << testing::PrintToString(problems);
}

TEST_F(Anim, AnOverrideSwapsOneClipAndOverridesOfOverridesStayOneLayerOverTheBase) {
    File("a/twirl.clip.yaml", R"(
length: 0.5
curves:
  - {path: Child, property: localPosition.z, keys: [[0, 0], [0.5, 4]]}
)");
    Load();
    const auto base = animator_->controller;
    const auto twirl = Content().Find<engine::Clip>("a/twirl");
    ASSERT_TRUE(twirl);

    engine::OverrideController first(base);
    // The pairs are a copy, in the order of the states: Slide's clip at 0 and Hop's at 1. Changing
    // one has no effect until ApplyOverrides hands the list back.
    auto pairs = first.GetOverrides();
    ASSERT_EQ(2u, pairs.size()) << "each clip once, the clipless state left out";
    EXPECT_EQ("a/hop", pairs[1].original->name);
    pairs[1].replacement = twirl;
    first.ApplyOverrides(pairs);
    animator_->controller = first.Build();
    animator_->SetTrigger("jump");
    // The replacement lifts z by 8 units a second, so a little over an eighth of a second in Hop
    // already takes it past 1. Y stays at 0 because its curve went with the replaced clip.
    Frames(3, kStep);
    EXPECT_EQ("Hop", animator_->GetCurrentState().name) << "the base's states and transitions";
    EXPECT_GT(child_->LocalPosition().z, 1.f) << "playing the new clip";
    EXPECT_EQ(0.f, child_->LocalPosition().y) << "not the one it replaced";

    // Made from the override the animator now plays, the next override reads its swap and lies over the same base.
    engine::OverrideController second(animator_->controller);
    EXPECT_EQ(base, second.Base());
    EXPECT_EQ(twirl, second.GetOverrides()[1].replacement);
    // The earlier list belongs to the first override; this one is read from the second, so
    // clearing its swap leaves the controller now playing untouched.
    auto again = second.GetOverrides();
    again[1].replacement = nullptr;
    second.ApplyOverrides(again);
    const auto built = second.Build();
    EXPECT_EQ(base, built->base);
    EXPECT_EQ(base->states[1].clip, built->states[1].clip) << "an empty replacement plays the base's clip";
}

TEST_F(Anim, RootMotionWalksTheAnimatorOnAlongItsFacingAcrossLoopsAndLeavesItWhereTheClipDid) {
    // Two units ahead and a quarter turn a second, looping, and a hop of the child that stays a pose.
    File("a/walk.clip.yaml", R"(
length: 1
loop: true
curves:
  - {property: localPosition.z, keys: [[0, 0], [1, 2]]}
  - {property: localEuler.y, keys: [[0, 0], [1, 90]]}
  - {path: Child, property: localPosition.y, keys: [[0, 0], [1, 1]]}
)");
    File("a/walker.anim.yaml", "states: [{name: Walk, clip: a/walk}]\n");
    Scene("a/walker");
    Load();
    // The first two curves of the clip have no path, so they drive this object, the animator's
    // own. It starts away from the origin to show that the motion is added to where it stands.
    engine::Transform& chef = chef_->GetTransform();
    chef.SetLocalPosition({5, 0, 0});
    animator_->applyRootMotion = true;
    // Two units a second turning a quarter a second: round a circle of 8, starting ahead and bending right.
    Frames(20, kStep);
    // Twenty frames are two loops, each turning 90 degrees. A circle 8 round is 8 / 3.1416 = 2.55
    // across, so half way round it stands at x near 5 + 2.55 = 7.55.
    EXPECT_NEAR(2, animator_->GetCurrentState().normalizedTime, 1e-4f);
    EXPECT_NEAR(180, chef.LocalEuler().y, 1e-2f);
    EXPECT_NEAR(2.55f, glm::distance(glm::vec3(5, 0, 0), chef.LocalPosition()), 0.05f) << "half way round, across";
    EXPECT_GT(chef.LocalPosition().x, 7.4f) << "to the right";
    EXPECT_NEAR(0, child_->LocalPosition().y, 1e-4f) << "the child's curve still poses it, looping";
    Frames(5, kStep);
    EXPECT_NEAR(0.5f, child_->LocalPosition().y, 1e-4f);
    // Forty frames in all make four quarter turns, a full circle. Motion lost or counted twice at
    // a loop's end would leave a gap to the starting point.
    Frames(15, kStep);
    EXPECT_NEAR(5, chef.LocalPosition().x, 0.01f) << "round once and back where it began, across two loops";
    EXPECT_NEAR(0, chef.LocalPosition().z, 0.01f);
    const glm::vec3 walked = chef.LocalPosition();

    // Switched off, the clip sets its pose again; the turn too.
    animator_->SetApplyRootMotion(false);
    // At 4.2 seconds the clip is 0.2 into its loop: z is 0.4 and the turn 18 degrees, now set
    // outright and no longer added to what was walked.
    Frames(2, kStep);
    EXPECT_NEAR(0.4f, chef.LocalPosition().z, 1e-3f);
    EXPECT_NEAR(walked.x, chef.LocalPosition().x, 1e-4f) << "an axis it has no curve for stays";
    EXPECT_NEAR(18, chef.LocalEuler().y, 1e-2f);
}

}  // namespace
}  // namespace animatortest
}  // namespace enginetest
