// Events attached to frames of clips, the named-event table, and the pool of tap particles.

#include <gmock/gmock.h>

#include "BexaBase/GameUtils/AnimationEventEntry.h"
#include "BexaBase/GameUtils/ParticleEffectsHelper.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "KitFixture.h"
#include "engine/animation/Animator.h"

namespace kittest {
namespace animationparticletest {
namespace {

using namespace BexaBase::GameUtils;

// Exercises clip events, a table of named callbacks, a pool of particle copies and an effect made
// from a template, all on a running world. SetUp writes clips, a controller and a template as
// content and instantiates a Chef from them; the first test drives that object, and the others add
// their own objects to the same world. The components do their preparation by the first frame, so
// the tests fill in fields, step a frame, and only then make calls. Results are read from the
// components, from the world's emitters or from log_.
class AnimationEvents : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        File("kit/first.clip.yaml", "length: 1\n");
        // The authored event is here to be displaced: if it survived, SceneLogger would write
        // "authored" to the log during the second of play.
        File("kit/second.clip.yaml", "length: 1\nevents:\n  - {time: 0.1, call: SceneLogger.Log, with: authored}\n");
        File("kit/both.anim.yaml",
             "default: First\nstates:\n  - {name: First, clip: kit/first}\n"
             "  - {name: Second, clip: kit/second}\n");
        File("kit/chef.yaml", R"(name: Chef
components:
  Animator: {controller: kit/both}
  SceneLogger: {}
  AnimationEventEntry:
    clipData:
      - {Clip: kit/first, EventData: [{EventId: stir}]}
      - {Clip: kit/second, EventData: [{EventId: ding, Frame: 6}, {EventId: pop, Frame: 30}]}
)");
        // Has to come before the template is fetched, as the template's Animator refers to a
        // controller and, through it, to clips.
        engine::animation::AddAssetKinds(Content());
        object_ = &world_->Instantiate(Content().Template("kit/chef"));
        animator_ = object_->GetComponent<engine::Animator>();
        entry_ = object_->GetComponent<AnimationEventEntry>();
    }
    // The world owns the object and its components; these pointers only save the tests from
    // looking them up.
    engine::Object* object_ = nullptr;
    engine::Animator* animator_ = nullptr;
    AnimationEventEntry* entry_ = nullptr;
};

TEST_F(AnimationEvents, AnEntryFiresAtItsFrameAndTheClipLosesItsAuthoredEvents) {
    Frames(1);
    // Index 1 is the entry for kit/second. After the first frame its clip holds two events, ding
    // and pop, and the authored one is no longer among them.
    const auto& events = entry_->_clipData[1].Clip->events;
    ASSERT_EQ(2u, events.size());
    // Frame 30 turns into 0.5 s, so entries count 60 frames to the second; by the same rule ding
    // at frame 6 falls at 0.1 s.
    EXPECT_FLOAT_EQ(0.5f, events[1].time);
    EXPECT_EQ(engine::Value(100001), *events[1].argument);

    // A negative start value means "never fired", so a missing event fails the time check below.
    double poppedAt = -1;
    ASSERT_NE(nullptr, entry_->GetEventById("pop"));
    entry_->GetEventById("pop")->AddListener([&] { poppedAt = world_->Time().time; });
    EXPECT_EQ(nullptr, entry_->GetEventById("Pop")) << "ids compare exactly";
    animator_->Play("Second");
    // One frame passes before the start time is taken, to let the animator enter the state. Events
    // fire on whole frames, which is why the check allows one frame of 1/60 s plus rounding.
    Frames(1);
    const double started = world_->Time().time;
    Seconds(1);
    EXPECT_NEAR(0.5, poppedAt - started, 1.0 / 60 + 1e-6);
    EXPECT_THAT(log_, testing::Not(testing::HasSubstr("authored")));
    entry_->InvokeEventAtIndex(7);  // no such entry: nothing
}

TEST_F(AnimationEvents, NamedEventsFireUntilRemovedAndANameListedTwiceIsRefused) {
    auto& table = world_->CreateObject("Table").AddComponent<AnimationEventListHandler>();
    int rang = 0;
    table.mAnimationEventList.resize(1);
    table.mAnimationEventList[0].eventName = "ring";
    table.mAnimationEventList[0].callBackEvent.AddListener([&] { ++rang; });
    Frames(1);
    table.CallAnimationEventByName("ring");
    // Of the three calls only the first may ring: this name has no entry, and the last call comes
    // after the removal.
    table.CallAnimationEventByName("nothing");
    table.RemoveAnimationEventByName("ring");
    table.CallAnimationEventByName("ring");
    EXPECT_EQ(1, rang);

    auto& twice = world_->CreateObject("Twice").AddComponent<AnimationEventListHandler>();
    twice.mAnimationEventList.resize(2);
    twice.mAnimationEventList[0].eventName = twice.mAnimationEventList[1].eventName = "ring";
    // Announced before the frame, because the doubled name is reported when the component starts
    // and not when the names are assigned.
    ExpectFaults(1);
    Frames(1);
}

TEST_F(AnimationEvents, APoolOfFiftyParticlesIgnoresTheFiftyFirstAndTakesThemBackWhenDone) {
    engine::Object& sparkle = world_->CreateObject("Sparkle");
    auto& system = sparkle.AddComponent<engine::ParticleSystem>();
    // Without looping, emission ends by 0.2 s and the last particle dies at most 0.3 s later, so
    // the one second waited at the end is enough for every copy to finish.
    system.loop = false;
    system.duration = 0.2f;
    system.burst = 3;
    system.lifetime = {0.3f, 0.3f};
    auto& helper = world_->CreateObject("Helper").AddComponent<ParticleEffectsHelper>();
    helper.tapParticle = engine::Handle<engine::Object>(&sparkle);
    Frames(1);
    // The pool is already full after one frame, before any effect has been asked for.
    ASSERT_EQ(ParticleEffectsHelper::MAX_COUNT, helper.Pooled());
    engine::Handle<engine::Transform> at(&sparkle.GetTransform());
    // The loop runs from 0 through MAX_COUNT, one call more than the pool holds. The extra call
    // finds the pool empty and must pass without making another copy.
    for (int i = 0; i <= ParticleEffectsHelper::MAX_COUNT; ++i) helper.PlayParticleOnMultipleLocations(at);
    EXPECT_EQ(0, helper.Pooled());
    Frames(2);
    int playing = 0;
    // Each live emitter adds one. The search also returns the emitter on Sparkle itself, which
    // plays on its own, hence the one taken off below.
    for (auto* system : world_->FindComponents<engine::ParticleSystem>()) playing += system->IsAlive();
    EXPECT_EQ(ParticleEffectsHelper::MAX_COUNT, playing - 1) << "the template's own emitter aside";
    Seconds(1);
    EXPECT_EQ(ParticleEffectsHelper::MAX_COUNT, helper.Pooled());
}

TEST_F(AnimationEvents, AShowEffectIsMadeOnceFromItsTemplateThenMovedToEachPlace) {
    // The emitter sits on a child, so the component has to look below the root of its copy to find
    // it. With playOnAwake off, only the call under test can start it.
    File("kit/puff.yaml", R"(name: Puff
children:
  - name: Smoke
    components: {ParticleSystem: {playOnAwake: false, loop: false, burst: 5, lifetime: [0.3, 0.3]}}
)");
    auto& stage = world_->CreateObject("Stage");
    stage.GetTransform().SetPosition({0, 0, 0});
    auto& oven = world_->CreateObject("Oven", &stage.GetTransform());
    oven.GetTransform().SetPosition({2, 1, 0});
    auto& sink = world_->CreateObject("Sink");
    sink.GetTransform().SetPosition({-3, -1, 0});
    auto& show = stage.AddComponent<ParticleEffectOnShow>();
    show._particleEffectTemplate = engine::Handle<engine::Object>(&Content().Template("kit/puff"));
    Frames(1);
    // Counts the emitters in the world, so an unwanted second copy shows up as a higher number
    // whatever was there at the start.
    const auto puffs = [&] { return world_->FindComponents<engine::ParticleSystem>().size(); };
    const size_t before = puffs();

    show.PlayParticleEffect(engine::Handle<engine::Transform>(&oven.GetTransform()));
    ASSERT_TRUE(show._particleSystem);
    EXPECT_EQ(before + 1, puffs());
    engine::Object& made = show._particleSystem->GetObject();
    // The emitter belongs to Smoke, so its parent is the copied Puff root. That root must have no
    // parent, although the component making it sits on Stage.
    ASSERT_TRUE(made.GetTransform().Parent());
    EXPECT_EQ(nullptr, made.GetTransform().Parent()->Parent()) << "the copy stands on its own";
    EXPECT_EQ(glm::vec3(2, 1, 0), made.GetTransform().Position());
    Frames(2);
    EXPECT_TRUE(show._particleSystem->IsAlive());

    show.PlayParticleEffect(engine::Handle<engine::Transform>(&sink.GetTransform()));
    EXPECT_EQ(before + 1, puffs()) << "one effect, moved";
    // The reference dates from the first call, so finding it at the sink proves that the same copy
    // was moved.
    EXPECT_EQ(glm::vec3(-3, -1, 0), made.GetTransform().Position());

    // An effect already in the scene is used as it is, and its transform taken before the first frame.
    auto& glitter = world_->CreateObject("Glitter");
    // Inactive while the emitter is set up, as it could otherwise start playing before playOnAwake
    // is cleared.
    glitter.SetActive(false);
    auto& own = glitter.AddComponent<engine::ParticleSystem>();
    own.playOnAwake = false;
    own.loop = false;
    own.burst = 3;
    glitter.SetActive(true);
    auto& onCake = world_->CreateObject("Cake").AddComponent<ParticleEffectOnShow>();
    onCake._particleSystem = engine::Handle<engine::ParticleSystem>(&own);
    Frames(1);
    EXPECT_FALSE(own.IsAlive());
    // The test set only the emitter; the component looked up the transform itself.
    EXPECT_EQ(&glitter.GetTransform(), onCake._particleSystemTF.TryGet());
    onCake.PlayParticleEffect(engine::Handle<engine::Transform>(&oven.GetTransform()));
    EXPECT_EQ(glm::vec3(2, 1, 0), glitter.GetTransform().Position());
    Frames(2);
    EXPECT_TRUE(own.IsAlive());
    // Two emitters have joined since the count was taken, the Puff copy and Glitter itself, so
    // Glitter was not copied.
    EXPECT_EQ(before + 2, puffs());
}

}  // namespace
}  // namespace animationparticletest
}  // namespace kittest
