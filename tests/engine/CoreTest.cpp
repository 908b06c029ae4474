// The engine rules that components rely on and would get wrong silently.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <future>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "EngineFixture.h"
#include "engine/data/TextAsset.h"
#include "engine/data/Type.h"
#include "engine/scene/Cancellation.h"
#include "engine/scene/EventList.h"
#include "engine/tween/TweenAnimation.h"

namespace enginetest {
namespace coretest {
namespace {

using engine::Handle;
using engine::Object;
using engine::Routine;

// Runs small components through a real world, frame by frame, and checks the order and results
// that game code builds on: hooks, handles, routines, content files, events and tweens. Recorder
// appends its hooks to the list this pointer names, and stays silent while it is null. The Core
// fixture registers the helper types and points gCalls at its own list for the length of one test.
// Content tests write YAML with File, build scenes from it and compare the objects or the reported
// problems. Timed tests count frames of a sixtieth of a second, so Frames(30) is half a second.
std::vector<std::string>* gCalls = nullptr;

/// Records its hooks as "name.Hook".
class Recorder : public engine::Component {
public:
    // Names what a content file may set or call. The members pointed and total are left out, so
    // they change through PointAt and Add, and a misspelt key such as "labl" is reported as an
    // unknown field.
    static void Describe(engine::Type<Recorder>& type) {
        type.Field("label", &Recorder::label)
            .Field("other", &Recorder::other)
            .Field("onPoke", &Recorder::onPoke)
            .Operation("Poke", &Recorder::Poke)
            .Operation("Add", &Recorder::Add)
            .Operation("Point", &Recorder::Point)
            .Operation("PointAt", &Recorder::PointAt);
    }
    void Poke() { Note("Poke"); }
    // Takes the event's own number when a binding gives no constant: after Raise(5) through such a
    // binding, total has grown by 5. Tests read total to see which Recorder was reached.
    void Add(int n) { total += n; }
    void Point(Handle<Object> at) { other = at; }
    void PointAt(Handle<Recorder> at) { pointed = at; }

    // The default shows up in the log when hooks run before a test has set the label, as they do
    // inside AddComponent.
    std::string label = "?";
    Handle<Object> other;
    Handle<Recorder> pointed;
    engine::EventList<int> onPoke;
    int total = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Just the first update is noted, so the expected lists do not depend on how many frames a
        // test runs. While gCalls is null the counter does not move either.
        if (gCalls && updates++ == 0) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        // The label is read at the moment of the hook, so one component can appear under two names
        // in a list.
        if (gCalls) gCalls->push_back(label + "." + hook);
    }
    int updates = 0;
};

/// Counts frames in a routine until stopped.
class Ticker : public engine::Component {
public:
    static void Describe(engine::Type<Ticker>&) {}
    Routine Count() {
        while (true) {
            // Counting before the wait means that starting the routine already gives 1, and n
            // further frames give n + 1. The loop has no exit of its own; it ends when the routine
            // is dropped.
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    Routine Inner(std::vector<std::string>* out) {
        out->push_back("inner-start");
        co_await engine::Seconds(0.1);
        out->push_back("inner-end");
    }
    Routine Outer(std::vector<std::string>* out) {
        out->push_back("outer-start");
        // Waits for the whole inner routine, including its timed wait, before going on to
        // "outer-end".
        co_await Inner(out);
        out->push_back("outer-end");
    }
    Routine Throws() {
        // The wait moves the throw out of StartRoutine and into a later frame, where the world has
        // to deal with it.
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }
    int ticks = 0;
};

/// Two lists that must be as long as each other, the second naming text assets.
class Pairs : public engine::Component {
public:
    static void Describe(engine::Type<Pairs>& type) {
        // The rule returns an empty string when it holds; other text becomes the problem reported
        // for the file, with the type's name in front.
        type.Field("left", &Pairs::left).Field("right", &Pairs::right).Check([](const Pairs& p) -> std::string {
            return p.left.size() == p.right.size() ? "" : "right must be as long as left";
        });
    }
    std::vector<std::string> left;
    std::vector<engine::AssetAddress<engine::TextAsset>> right;
};

class Core : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Registry::Instance().Add<Recorder>("Test.Recorder");
        engine::Registry::Instance().Add<Ticker>("Test.Ticker");
        engine::Registry::Instance().Add<Pairs>("Test.Pairs");
        // Set after the base has built its world, so the list starts with what the test itself
        // does.
        gCalls = &calls;
    }
    void TearDown() override {
        // Cleared first, so hooks that run during the base's teardown write nothing and the
        // pointer does not outlive the list it names.
        gCalls = nullptr;
        EngineFixture::TearDown();
    }
    std::vector<std::string> calls;
};

TEST_F(Core, LoadingSceneRunsAllCreationHooksBeforeAnyStartParentsFirstInFileOrder) {
    File("a/Hooks.scene.yaml", R"(
name: Root
components:
  Recorder: {label: root}
children:
  - name: A
    components: [{Recorder: {label: a1}}, {Recorder: {label: a2}}]
    children:
      - {name: A1, components: {Recorder: {label: a-child}}}
  - name: Off
    active: false
    components: {Recorder: {label: off}}
  - {name: B, components: {Recorder: {label: b}}}
)");
    Content();
    ASSERT_TRUE(world_->LoadSceneNow("Hooks", engine::LoadMode::Single));
    Frames(1);
    // Awake and OnEnable run as a pair for one component before the next one gets its own, then
    // come the Starts, then the Updates. Both components of A come before its child. Nothing from
    // "off" appears, because its object is inactive.
    EXPECT_THAT(calls,
                ::testing::ElementsAre("root.Awake", "root.OnEnable", "a1.Awake", "a1.OnEnable", "a2.Awake",
                                       "a2.OnEnable", "a-child.Awake", "a-child.OnEnable", "b.Awake", "b.OnEnable",
                                       "root.Start", "a1.Start", "a2.Start", "a-child.Start", "b.Start", "root.Update",
                                       "a1.Update", "a2.Update", "a-child.Update", "b.Update"));
    calls.clear();
    world_->Find("Root")->Find("Off")->SetActive(true);
    // No frame is run here: SetActive itself calls the two creation hooks, late as they are for
    // this object.
    EXPECT_THAT(calls, ::testing::ElementsAre("off.Awake", "off.OnEnable"));
}

TEST_F(Core, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesDie) {
    Object& o = world_->CreateObject("Doomed");
    auto& r = o.AddComponent<Recorder>();
    // Awake and OnEnable have already run inside AddComponent, which is why the list below begins
    // with "?" and goes on with "d".
    r.label = "d";
    Handle<Object> object(&o);
    Handle<Recorder> component(&r);
    // Destroying marks the object for the end of the frame. It still gets its Start and Update in
    // that frame, and then OnDisable and OnDestroy.
    world_->Destroy(o);
    EXPECT_TRUE(object) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_THROW(component->Poke(), engine::DeadHandle);
    // A handle that was never given a target throws the same exception as one whose target has
    // died, so callers have one case to catch.
    EXPECT_THROW(Handle<Recorder>()->Poke(), engine::DeadHandle);
    EXPECT_THAT(calls,
                ::testing::ElementsAre("?.Awake", "?.OnEnable", "d.Start", "d.Update", "d.OnDisable", "d.OnDestroy"));
}

TEST_F(Core, IdsAreNeverGivenAgainEvenWhenAnAddressComesBack) {
    // The allocator hands a freed block straight back for the next one of its size: a map keyed by address would
    // take the newcomer for the one that went.
    std::set<uint64_t> seen;
    const Object* gone = nullptr;
    bool addressCameBack = false;
    for (int i = 0; i < 32; ++i) {
        Object& o = world_->CreateObject("Short-lived");
        auto& r = o.AddComponent<Recorder>();
        EXPECT_NE(0u, o.Id());
        // Objects and components put their ids in one set, so an id shared between the two kinds
        // fails as well as one that is given twice.
        EXPECT_TRUE(seen.insert(o.Id()).second);
        EXPECT_TRUE(seen.insert(r.Id()).second);
        addressCameBack |= &o == gone;
        gone = &o;
        // Destroying at once frees the block before the next object is made. With the ordinary
        // Destroy and no frames run, the objects would all still be there and no address could
        // come back.
        world_->DestroyImmediate(o);
    }
#ifndef GILVO_SANITIZE  // the sanitizer holds freed blocks back, so no address comes back there
    EXPECT_TRUE(addressCameBack) << "the case this guards against did not arise";
#endif
}

TEST_F(Core, FindingComponentsByTypeFollowsThemComingAndGoing) {
    auto make = [&](const char* label) -> Recorder& {
        auto& r = world_->CreateObject(label).AddComponent<Recorder>();
        r.label = label;
        return r;
    };
    auto labels = [&] {
        std::vector<std::string> out;
        for (Recorder* r : world_->FindComponents<Recorder>()) out.push_back(r->label);
        return out;
    };
    Recorder& a = make("a");
    Recorder& b = make("b");
    // A component of another type between the Recorders shows that the search sorts by type and
    // does not just list what is in the world.
    world_->CreateObject("clock").AddComponent<Ticker>();
    EXPECT_THAT(labels(), ::testing::ElementsAre("a", "b"));
    Recorder& c = make("c");
    // A disabled component drops out of the search but keeps its place: when b is enabled again
    // further down, it is listed before c, not at the end.
    b.SetEnabled(false);
    EXPECT_THAT(labels(), ::testing::ElementsAre("a", "c"));
    EXPECT_EQ(&a, world_->FindComponent<Recorder>());
    world_->Destroy(a.GetObject());
    Frames(1);
    EXPECT_THAT(labels(), ::testing::ElementsAre("c"));
    // Many going at once packs the world's list; what is left is still found, in order.
    std::vector<Object*> crowd;
    // These stand between c and d, so the order of what remains is tested across a large gap.
    for (int i = 0; i < 200; ++i) crowd.push_back(&make("crowd").GetObject());
    make("d");
    for (Object* o : crowd) world_->Destroy(*o);
    Frames(1);
    b.SetEnabled(true);
    EXPECT_THAT(labels(), ::testing::ElementsAre("b", "c", "d"));
    EXPECT_EQ(1u, world_->FindComponents<Ticker>().size());
    // The argument is the Recorder and not its object; a component destroyed by itself must leave
    // the search too.
    world_->Destroy(c);
    Frames(1);
    EXPECT_THAT(labels(), ::testing::ElementsAre("b", "d"));
}

TEST_F(Core, AFaultInAHookIsLoggedWithThePathAndTheFrameGoesOn) {
    Object& parent = world_->CreateObject("Kitchen");
    // The child sits under a parent so that the log has a path of two names to show.
    Object& child = world_->CreateObject("Oven", &parent.GetTransform());
    auto& t = child.AddComponent<Ticker>();
    t.StartRoutine(t.Throws());
    // Made after the failing component, so its ticks show that the fault did not cut the frame
    // short for those behind it.
    auto& ticker = world_->CreateObject("Clock").AddComponent<Ticker>();
    ticker.StartRoutine(ticker.Count());
    Frames(3);
    EXPECT_EQ(1, Faults());
    EXPECT_THAT(log_, ::testing::HasSubstr("fault Kitchen/Oven"));
    EXPECT_THAT(log_, ::testing::HasSubstr("boom"));
    // One tick on starting and one for each of the three frames. The fault is counted once over
    // those frames, so the failed routine was not run again.
    EXPECT_EQ(4, ticker.ticks);
    ExpectFaults(1);
}

TEST_F(Core, RoutinesDieWithTheirObjectButNotWithADisabledComponent) {
    Object& o = world_->CreateObject("Spinner");
    auto& t = o.AddComponent<Ticker>();
    // The returned value tells whether the routine is still going; it reads false once the object
    // has been deactivated.
    auto running = t.StartRoutine(t.Count());
    EXPECT_EQ(1, t.ticks) << "runs at once up to its first wait";
    Frames(2);
    EXPECT_EQ(3, t.ticks);
    t.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(5, t.ticks) << "disabling the component does not stop its routines";
    // Switching off the object, unlike disabling the component, ends the routine for good. The
    // count stays at 5 from here on.
    o.SetActive(false);
    Frames(2);
    EXPECT_EQ(5, t.ticks);
    EXPECT_FALSE(running);
    o.SetActive(true);
    Frames(2);
    EXPECT_EQ(5, t.ticks) << "reactivating does not revive it";
}

TEST_F(Core, NestedRoutinesResumeTheirCallerAndWaitsCountGameTime) {
    auto& t = world_->CreateObject("Nest").AddComponent<Ticker>();
    std::vector<std::string> steps;
    t.StartRoutine(t.Outer(&steps));
    EXPECT_THAT(steps, ::testing::ElementsAre("outer-start", "inner-start"));
    world_->Time().timeScale = 0;
    // Thirty frames are half a second, five times the inner wait, so a wait counting real time
    // would have ended here.
    Frames(30);
    EXPECT_EQ(2u, steps.size()) << "game time stands still at time scale 0";
    world_->Time().timeScale = 1;
    // Six frames come to exactly 0.1 s, where rounding could decide either way; the seventh puts
    // the end beyond doubt. The outer routine goes on in the same frames, without a wait of its
    // own.
    Frames(7);
    EXPECT_THAT(steps, ::testing::ElementsAre("outer-start", "inner-start", "inner-end", "outer-end"));
}

TEST_F(Core, ZeroWaitLastsAFrame) {
    struct Once : engine::Component {
        static void Describe(engine::Type<Once>&) {}
        Routine Run() {
            // If a zero wait returned at once, a loop of such waits would never give the frame
            // back. It must therefore hold the routine until the next frame.
            co_await engine::Seconds(0);
            done = true;
        }
        bool done = false;
    };
    engine::Registry::Instance().Add<Once>("Test.Once");
    auto& c = world_->CreateObject("Z").AddComponent<Once>();
    c.StartRoutine(c.Run());
    EXPECT_FALSE(c.done);
    Frames(1);
    EXPECT_TRUE(c.done);
}

TEST_F(Core, TemplatesCopyWithOverridesRemappedReferencesAndDataBindingsOnly) {
    // Lid is a path from the pot itself, both in the field and in the binding, so it has to be
    // found again in each object built from this file.
    File("shared/pot.yaml", R"(
name: Pot
components:
  Recorder: {label: pot, other: Lid, onPoke: [{call: Lid/Recorder.Add}]}
children:
  - {name: Lid, components: {Recorder: {label: lid}}}
)");
    File("k/Stove.scene.yaml", R"(
name: Stove
children:
  - {use: shared/pot, position: [2, 1], edit: {Lid: {scale: 0.5}}}
)");
    Content();
    engine::Scene* scene = world_->LoadSceneNow("Stove", engine::LoadMode::Single);
    ASSERT_TRUE(scene);
    Object* pot = world_->Find("Stove/Pot");
    ASSERT_TRUE(pot);
    // The file gives two numbers for the position and z comes out as 0; the single number given as
    // scale fills all three axes.
    EXPECT_EQ(glm::vec3(2, 1, 0), pot->GetTransform().LocalPosition());
    EXPECT_EQ(glm::vec3(0.5f), pot->Find("Lid")->GetTransform().LocalScale());
    auto* rec = pot->GetComponent<Recorder>();
    EXPECT_EQ(pot->Find("Lid"), rec->other.TryGet());

    int codeCalls = 0;
    rec->onPoke.AddListener([&](int) { ++codeCalls; });
    Object& copy = world_->Instantiate(*pot);
    EXPECT_EQ("Pot(Clone)", copy.Name());
    auto* copied = copy.GetComponent<Recorder>();
    EXPECT_EQ(copy.Find("Lid"), copied->other.TryGet()) << "inner references follow the copy";
    // The copy's binding must reach the copy's lid. The 5 lands there, and the original's lid
    // still stands at 0.
    copied->onPoke.Raise(5);
    EXPECT_EQ(5, copy.Find("Lid")->GetComponent<Recorder>()->total);
    EXPECT_EQ(0, pot->Find("Lid")->GetComponent<Recorder>()->total);
    EXPECT_EQ(0, codeCalls) << "listeners added in code are not copied";
    // On the original both kinds of listener answer. This raise and the one after the removal add
    // 1 each through the data binding, which gives the total of 2 below.
    rec->onPoke.Raise(1);
    EXPECT_EQ(1, codeCalls);
    rec->onPoke.RemoveAllListeners();
    rec->onPoke.Raise(1);
    EXPECT_EQ(2, pot->Find("Lid")->GetComponent<Recorder>()->total) << "remove-all keeps data bindings";
}

// Kept for good, the templates of every game a child visits add up: those nothing points at go with their scene.
TEST_F(Core, TemplatesNothingPointsAtGoWithTheirSceneAndAreBuiltAgainWhenUsed) {
    File("shared/pot.yaml", R"(
name: Pot
components: {Recorder: {other: Lid}}
children:
  - {name: Lid}
)");
    File("shared/lid.yaml", "name: Lid\n");
    // The @ makes the field point at a template outside this file, not at an object inside it. The
    // spoon thereby keeps the lid in use, in a chain that starts at the cook.
    File("shared/spoon.yaml", R"(
name: Spoon
components: {Recorder: {other: "@shared/lid"}}
)");
    File("k/Stove.scene.yaml", R"(
name: Stove
children:
  - {use: shared/pot}
  - {name: Cook, components: {Recorder: {other: "@shared/spoon"}}}
)");
    File("k/Garden.scene.yaml", "name: Garden\n");
    Content();
    ASSERT_TRUE(world_->LoadSceneNow("Stove", engine::LoadMode::Single));
    // The pot is built in place; the spoon is kept while the cook points at it, and the lid while the spoon does.
    EXPECT_EQ(0u, Content().ReleaseUnusedTemplates());
    Object* spoon = world_->Find("Stove/Cook")->GetComponent<Recorder>()->other.TryGet();
    ASSERT_TRUE(spoon);
    // The id is kept instead of the address, since a rebuilt spoon could be given the old one's
    // memory.
    const uint64_t firstSpoon = spoon->Id();
    ASSERT_TRUE(spoon->GetComponent<Recorder>()->other);

    ASSERT_TRUE(world_->LoadSceneNow("Garden", engine::LoadMode::Single));
    // With the scene gone nothing points at the spoon, and once that goes nothing points at the
    // lid. Both must be let go in this one call, which returns how many went.
    EXPECT_EQ(2u, Content().ReleaseUnusedTemplates());  // the spoon, and with it the lid
    ASSERT_TRUE(world_->LoadSceneNow("Stove", engine::LoadMode::Single));
    Object* again = world_->Find("Stove/Cook")->GetComponent<Recorder>()->other.TryGet();
    ASSERT_TRUE(again);
    // A different id shows that the spoon was built anew, and the next check shows that its
    // reference to the lid was made again with it.
    EXPECT_NE(firstSpoon, again->Id());
    EXPECT_EQ("Lid", again->GetComponent<Recorder>()->other->Name());
    EXPECT_EQ(world_->Find("Stove/Pot/Lid"), world_->Find("Stove/Pot")->GetComponent<Recorder>()->other.TryGet());
}

TEST_F(Core, ABindingsConstantMayNameAnObjectOrAComponentOfTheFileAndFollowsACopy) {
    // The names resolve once the whole file is read: Shelf comes after the bindings that name it.
    File("k/Pantry.scene.yaml", R"(
name: Pantry
components:
  Recorder:
    onPoke:
      - {call: ./Recorder.Point, with: Shelf/Jar}
      - {call: ./Recorder.PointAt, with: Shelf}
children:
  - name: Shelf
    components: {Recorder: {label: shelf}}
    children:
      - {name: Jar}
)");
    File("k/Cellar.scene.yaml", R"(
name: Cellar
components:
  Recorder: {onPoke: [{call: ./Recorder.Point, with: Nowhere}]}
)");
    Content();
    ASSERT_TRUE(world_->LoadSceneNow("Pantry", engine::LoadMode::Single));
    Object* pantry = world_->Find("Pantry");
    auto* rec = pantry->GetComponent<Recorder>();
    // The raised 0 plays no part, as both bindings carry constants. Both constants are written as
    // paths; the operation's parameter decides whether an object or its component is handed over.
    rec->onPoke.Raise(0);
    EXPECT_EQ(pantry->Find("Shelf/Jar"), rec->other.TryGet());
    EXPECT_EQ(pantry->Find("Shelf")->GetComponent<Recorder>(), rec->pointed.TryGet());
    // In a copy, the constants name the copy's own shelf and jar, as its inner references do.
    Object& copy = world_->Instantiate(*pantry);
    auto* copied = copy.GetComponent<Recorder>();
    copied->onPoke.Raise(0);
    EXPECT_EQ(copy.Find("Shelf/Jar"), copied->other.TryGet());
    EXPECT_EQ(copy.Find("Shelf")->GetComponent<Recorder>(), copied->pointed.TryGet());

    try {
        // The bad constant must stop the build itself. Nothing is raised here, so an error that
        // waited for the event would go unnoticed.
        Content().BuildScene("Cellar");
        ADD_FAILURE() << "a constant naming no object is refused";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Nowhere"));
    }
}

TEST_F(Core, APathFromSlashStartsAtTheRootOfTheStepThatUsesTheTemplate) {
    // The knob sits in a pot that the step uses; "/" skips past the pot, whose own Lid is not the step's.
    File("shared/knob.yaml", R"(
name: Knob
components:
  Recorder: {label: knob, other: /Lid, onPoke: [{call: /Recorder.Add}, {call: /Lid/Recorder.Add}, {call: ./Recorder.Point, with: /}]}
)");
    File("shared/pot.yaml", R"(
name: Pot
children:
  - {name: Lid, components: {Recorder: {label: pot lid}}}
  - {use: shared/knob}
  - {use: shared/knob, name: Own Knob, components: {Recorder: {onPoke: [{call: Lid/Recorder.Add}]}}}
)");
    File("k/Stove.scene.yaml", R"(
name: Stove
components:
  Recorder: {label: stove}
children:
  - {use: shared/pot}
  - {name: Lid, components: {Recorder: {label: lid}}}
)");
    File("k/Oven.scene.yaml",
         "name: Oven\ncomponents:\n  Recorder: {label: oven}\nchildren:\n  - {use: shared/knob}\n"
         "  - {name: Lid, components: {Recorder: {label: oven lid}}}\n");
    File("k/Pan.scene.yaml", "name: Pan\nchildren:\n  - {use: shared/pot}\n");
    Content();
    auto stove = Content().BuildScene("Stove");
    auto* lid = stove->Find("Lid")->GetComponent<Recorder>();
    auto* potLid = stove->Find("Pot/Lid")->GetComponent<Recorder>();
    auto* knob = stove->Find("Pot/Knob")->GetComponent<Recorder>();
    // This has to be checked before the event is raised, because the knob's third binding
    // overwrites the same field with the step's root.
    EXPECT_EQ(stove->Find("Lid"), knob->other.TryGet());
    // Each of the first two bindings adds 2, one to the stove and one to the stove's lid. The
    // pot's lid stays at 0, since a path from "/" does not stop at the pot.
    knob->onPoke.Raise(2);
    EXPECT_EQ(2, stove->GetComponent<Recorder>()->total);
    EXPECT_EQ(2, lid->total);
    EXPECT_EQ(0, potLid->total);
    EXPECT_EQ(stove.get(), knob->other.TryGet()) << "\"/\" alone is the step's root";

    // A list given at the use replaces the template's, and the template's paths from the root go with it.
    stove->Find("Pot/Own Knob")->GetComponent<Recorder>()->onPoke.Raise(3);
    // The replacing list names Lid without a slash, which is the pot's own lid. The stove and its
    // lid keep their 2, so none of the template's bindings ran alongside.
    EXPECT_EQ(3, potLid->total);
    EXPECT_EQ(2, stove->GetComponent<Recorder>()->total);
    EXPECT_EQ(2, lid->total);

    // A file only one scene uses goes with the load that read it, so what is kept does not grow with every scene
    // visited: the stove built again reads its pot afresh.
    File("shared/pot.yaml", "name: Pot\nchildren:\n  - {name: Cover}\n  - {use: shared/knob}\n");
    auto again = Content().BuildScene("Stove");
    EXPECT_TRUE(again->Find("Pot/Cover"));
    EXPECT_FALSE(again->Find("Pot/Own Knob"));

    // A file two scenes use is read once for both and kept: the knob of the oven is the one read before it changed.
    auto oven = Content().BuildScene("Oven");
    // The new text has no Recorder, so finding one on a knob built after this shows that the
    // earlier reading was used.
    File("shared/knob.yaml", "name: Knob\n");
    EXPECT_TRUE(Content().BuildScene("Oven")->Find("Knob")->GetComponent<Recorder>());
    EXPECT_TRUE(Content().BuildScene("Stove")->Find("Pot/Knob")->GetComponent<Recorder>());
    // The Cover is gone from the new text. Pan is the second scene to use the pot, and finding no
    // Cover there shows that the file was read afresh.
    File("shared/pot.yaml", "name: Pot\n");
    EXPECT_FALSE(Content().BuildScene("Pan")->Find("Pot/Cover")) << "the pot, one scene's so far, was let go";
}

// Every visit reads a scene's own file again: the trees of earlier readings must go, not gather in the one kept.
TEST_F(Core, ReadingAFileAgainLetsGoOfItsEarlierTree) {
    std::string text = "name: Field\nchildren:\n";
    for (int i = 0; i < 400; ++i)
        text += fmt::format("  - {{name: Row {}, components: {{Recorder: {{label: r{}}}}}}}\n", i, i);
#ifdef GILVO_SANITIZE
    GTEST_SKIP() << "the sanitizer's allocator keeps no count the C library can give";
#endif
    File("k/Field.scene.yaml", text);
    Content();
    // Counts the bytes handed out by the C library's allocator and not yet freed.
    const auto inUse = [] { return size_t(mallinfo2().uordblks); };
    const size_t bare = inUse();
    size_t tree = 0;
    {
        // The tree lives only in this inner block, so its size is measured while it stands and it
        // is freed before the builds begin.
        const YAML::Node once = YAML::Load(text);
        tree = inUse() - bare;
    }
    ASSERT_GT(tree, 256u * 1024) << "the file is big enough to tell";
    Content().BuildScene("Field");
    // Measured after one build, so that whatever is rightly kept from the first reading does not
    // count as growth.
    const size_t first = inUse();
    for (int visit = 0; visit < 20; ++visit) ASSERT_TRUE(Content().BuildScene("Field")->Find("Row 399"));
    // Signed numbers are used because memory in use may also have shrunk. Kept trees would add
    // about twenty times the measured size, and the limit of two leaves room for the allocator's
    // own unevenness.
    const long grown = long(inUse()) - long(first);
    EXPECT_LT(grown, long(2 * tree)) << "twenty readings kept";
}

TEST_F(Core, AnErrorInAUsedTemplateNamesTheVariantThatCausedIt) {
    // The knob names a Dial that it does not hold itself; whether that is an error depends on the
    // step that uses it.
    File("shared/knob.yaml", "name: Knob\ncomponents:\n  Recorder: {other: /Dial}\n");
    File("k/Good.scene.yaml", "name: Good\nchildren:\n  - {use: shared/knob}\n  - {name: Dial}\n");
    File("k/Bad.scene.yaml",
         "name: Bad\nchildren:\n  - {use: shared/knob}\n  - {use: shared/knob, components: {Recorder: {labl: x}}}\n");
    File("k/Odd.scene.yaml", "name: Odd\ncomponents:\n  Recorder: {other: /Nowhere}\n");
    Content();
    // Both steps in Bad lack a Dial, so the same line of the knob is reported twice, with the
    // step's own line in front. Odd names its missing object itself and needs no second place.
    EXPECT_THAT(Content().CheckAll(),
                ::testing::UnorderedElementsAre(
                    "k/Bad.scene.yaml:3: no object at \"/Dial\" in this file, named by shared/knob.yaml:3",
                    "k/Bad.scene.yaml:4: no object at \"/Dial\" in this file, named by shared/knob.yaml:3",
                    "k/Bad.scene.yaml:4: Recorder has no field \"labl\"",
                    "k/Odd.scene.yaml:3: no object at \"/Nowhere\" in this file"))
        << "the knob alone is whole once a step uses it";
    try {
        Content().Template("shared/knob");
        ADD_FAILURE() << "a template instantiated by itself has no step to name";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.Problems(), ::testing::ElementsAre("shared/knob.yaml:3: no object at \"/Dial\" in this file"));
    }
}

TEST_F(Core, ContentErrorsNameFileAndLine) {
    File("bad/Broken.scene.yaml",
         "name: Broken\ncomponents:\n  Recorder: {labl: x}\n  Nope: {}\nchildren:\n  - "
         "{name: C, components: {Recorder: {other: Missing}}}\n");
    Content();
    try {
        Content().BuildScene("Broken");
        FAIL() << "expected an error";
    } catch (const engine::ContentError& e) {
        // One exception carries the three problems together, so a bad field does not hide the
        // unknown type or the missing object further down. The order is left open.
        EXPECT_THAT(e.Problems(),
                    ::testing::UnorderedElementsAre("bad/Broken.scene.yaml:3: Recorder has no field \"labl\"",
                                                    "bad/Broken.scene.yaml:4: unknown type \"Nope\"",
                                                    "bad/Broken.scene.yaml:6: no object at \"Missing\" in this file"));
    }
}

TEST_F(Core, NumbersInVectorsReadAsYamlReadsThemWhateverTheirSpelling) {
    // Plain decimals take a shorter way than the rest: every spelling must come out as yaml-cpp itself reads it.
    std::istringstream spellings(
        "1 -0.25 12.5 007 -0 .5 5. +2 1e3 -1.5E-2 0x10 1_0 1.0.0 abc '2.5' 0.30000001192093 -123456789012345 "
        "12345678901234567 0.1000000000000000055511151231257827 .inf 3.4028236e38");
    std::vector<std::pair<std::string, float>> read;  // as yaml-cpp reads them
    std::vector<std::string> refused;
    for (std::string t; spellings >> t;) {
        try {
            // The conversion runs before anything is added, so a spelling that throws ends up in
            // the refused list and not in both.
            read.emplace_back(t, YAML::Load(t).as<float>());
        } catch (const YAML::Exception&) {
            refused.push_back(t);
        }
    }
    std::string good = "name: Good\nchildren:\n", bad = "name: Bad\nchildren:\n";
    // The name is quoted to keep its exact spelling for the lookup below, while the position is
    // written bare so that it is read as a number.
    for (const auto& [t, want] : read) good += "  - {name: \"" + t + "\", position: [" + t + ", " + t + "]}\n";
    // The first number is good and just the second is not, which gives one problem for a line.
    for (const auto& t : refused) bad += "  - {name: \"" + t + "\", position: [1, " + t + "]}\n";
    File("n/Good.scene.yaml", good);
    File("n/Bad.scene.yaml", bad);
    const auto root = Content().BuildScene("Good");
    for (const auto& [t, want] : read) {
        SCOPED_TRACE(t);
        const Object* number = root->Find(t);
        ASSERT_NE(number, nullptr);
        const glm::vec3 p = number->GetTransform().LocalPosition();
        EXPECT_EQ(p.x, want);
        // Negative zero compares equal to zero, so the sign needs a check of its own for spellings
        // such as -0.
        EXPECT_EQ(std::signbit(p.x), std::signbit(want));
        EXPECT_EQ(p.y, want);
    }
    std::vector<std::string> problems;
    try {
        Content().BuildScene("Bad");
    } catch (const engine::ContentError& e) {
        problems = e.Problems();
    }
    std::vector<std::string> want;
    for (size_t i = 0; i < refused.size(); ++i)
        want.push_back("n/Bad.scene.yaml:" + std::to_string(i + 3) + ": expected a number");
    EXPECT_EQ(problems, want);
    // Guards the test itself: with an empty refused list, the comparison above would hold without
    // proving anything.
    EXPECT_GE(refused.size(), 4u);  // "0x10", "1_0", "1.0.0" and "abc" at least
}

// The short name comes from the text given to Add and not from the class: this type and OtherTwin
// are both registered with names ending in Twin.
class Twin : public engine::Component {
public:
    static void Describe(engine::Type<Twin>&) {}
};
class OtherTwin : public engine::Component {
public:
    static void Describe(engine::Type<OtherTwin>&) {}
};

TEST_F(Core, TypesAreFoundByQualifiedOrUniqueShortNameAlsoAfterMoreAreRegistered) {
    auto& types = engine::Registry::Instance();
    types.Add<Twin>("Test.Twin");
    // Looking up the short name now matters for what follows: an answer remembered from here would
    // be wrong once the second type is added.
    EXPECT_EQ(types.Find("Twin"), types.Of<Twin>());
    EXPECT_EQ(types.Find("Test.Twin"), types.Of<Twin>());
    std::string why;
    EXPECT_EQ(types.Find("Twins", &why), nullptr);
    EXPECT_EQ(why, "unknown type \"Twins\"");
    // A second type of the same short name, registered after the first was looked up, makes the short name ambiguous.
    types.Add<OtherTwin>("Other.Twin");
    EXPECT_EQ(types.Find("Twin", &why), nullptr);
    EXPECT_EQ(why, "\"Twin\" is ambiguous: give its qualified name");
    EXPECT_EQ(types.Find("Test.Twin"), types.Of<Twin>());
    EXPECT_EQ(types.Find("Other.Twin"), types.Of<OtherTwin>());
}

TEST_F(Core, ABindingToAComponentItsTargetLacksIsAnErrorBeforeItFires) {
    // The bell's path from the root is resolved where a step uses it, after the bell's own file is read.
    File("shared/bell.yaml", "name: Bell\ncomponents:\n  Recorder: {onPoke: [{call: /Dial/Recorder.Add}]}\n");
    File("k/Shop.scene.yaml", R"(
name: Shop
children:
  - {use: shared/bell}
  - {name: Dial}
  - {name: Till, components: {Recorder: {onPoke: [{call: Dial/Recorder.Add}, {set: Dial/Recorder.label, to: x}]}}}
)");
    Content();
    // The bell's fault is reported at the bell's line, although Dial is found through the shop.
    // Till has two faulty bindings on one line, and each gets its own problem.
    EXPECT_THAT(Content().CheckAll(),
                ::testing::UnorderedElementsAre("shared/bell.yaml:3: Dial has no Recorder to call",
                                                "k/Shop.scene.yaml:6: Dial has no Recorder to call",
                                                "k/Shop.scene.yaml:6: Dial has no Recorder to set"));
}

TEST_F(Core, ComponentRulesAndAssetAddressesAreCheckedWhereTheFileSetsThem) {
    File("words/apple.json", "{}");
    File("k/pair.yaml", "name: Pair\ncomponents:\n  Pairs: {left: [a], right: [words/apple]}\n");
    File("k/Good.scene.yaml", "name: Good\nchildren:\n  - {use: k/pair}\n");
    // The step replaces left with two entries, while right keeps the one from the template. The
    // rule must be checked on the combined result, and the fault belongs to the step's line.
    File("k/Short.scene.yaml", "name: Short\nchildren:\n  - {use: k/pair, components: {Pairs: {left: [a, b]}}}\n");
    File("k/Unknown.scene.yaml", "name: Unknown\ncomponents:\n  Pairs: {left: [a], right: [words/pear]}\n");
    Content();
    EXPECT_NO_THROW(Content().BuildScene("Good"));
    // Gives the problems of a failed build, or an empty list if it succeeds, so a missing error
    // shows up as a mismatch.
    auto problems = [&](const char* scene) {
        try {
            Content().BuildScene(scene);
        } catch (const engine::ContentError& e) {
            return e.Problems();
        }
        return std::vector<std::string>{};
    };
    EXPECT_THAT(problems("Short"), ::testing::ElementsAre("k/Short.scene.yaml:3: Pairs: right must be as long as left"))
        << "the rule sees the template's fields with the file's overrides";
    EXPECT_THAT(problems("Unknown"),
                ::testing::ElementsAre("k/Unknown.scene.yaml:3: no text asset named \"words/pear\""));
}

TEST_F(Core, AChildComingAndAnotherGoingInOneFrameStillChangeTheChildren) {
    Object& row = world_->CreateObject("Row");
    Object& old = world_->CreateObject("Old", &row.GetTransform());
    const unsigned before = row.GetTransform().ChildrenVersion();
    // The old child stays until the frame ends, so the new one joins beside it. The count is 1
    // before and after, and the version alone shows that the set has changed.
    world_->Destroy(old);
    world_->CreateObject("New", &row.GetTransform());
    Frames(1);
    EXPECT_EQ(1, row.GetTransform().ChildCount());
    EXPECT_NE(before, row.GetTransform().ChildrenVersion());
    const unsigned settled = row.GetTransform().ChildrenVersion();
    row.GetTransform().Child(0).SetLocalPosition({1, 0, 0});
    EXPECT_EQ(settled, row.GetTransform().ChildrenVersion()) << "moving a child is not a change of the set";
}

TEST_F(Core, SceneLoadsFinishOnLaterFramesInOrderAndSingleReplacesAllButSurvivors) {
    File("s/One.scene.yaml", "name: One\ncomponents: {Recorder: {label: one}}\n");
    File("s/Two.scene.yaml", "name: Two\ncomponents: {Recorder: {label: two}}\n");
    File("s/Extra.scene.yaml", "name: Extra\ncomponents: {Recorder: {label: extra}}\n");
    Content();
    Object& keeper = world_->CreateObject("Keeper");
    world_->KeepAcrossScenes(keeper);
    world_->LoadSceneNow("One", engine::LoadMode::Single);
    auto two = world_->LoadScene("Two", engine::LoadMode::Single);
    auto extra = world_->LoadScene("Extra", engine::LoadMode::Additive);
    EXPECT_FALSE(two->done);
    // Drops the creation hooks of One, which was loaded at once, so that the list starts with the
    // queued loads.
    calls.clear();
    Frames(1);
    EXPECT_TRUE(two->done && extra->done);
    // One goes before Two is created, and it has neither Start nor Update here, so the queued
    // loads are carried out before those hooks run. The additive scene joins without taking over
    // as the active one.
    EXPECT_THAT(calls,
                ::testing::ElementsAre("one.OnDisable", "one.OnDestroy", "two.Awake", "two.OnEnable", "extra.Awake",
                                       "extra.OnEnable", "two.Start", "extra.Start", "two.Update", "extra.Update"));
    EXPECT_TRUE(world_->Find("Keeper"));
    EXPECT_EQ("Two", world_->ActiveScene()->Name());
}

TEST_F(Core, TweensStackInCreationOrderLatestWinsAndEndExactly) {
    Object& o = world_->CreateObject("Dial");
    Handle<engine::Transform> t(&o.GetTransform());
    bool firstDone = false;
    tween::LocalMove(t, {10, 0, 0}, 1).OnComplete([&] { firstDone = true; });
    // Both tweens write the same position. At 15 frames this one is halfway, at -1.5, whatever the
    // first has written before it.
    tween::LocalMove(t, {-3, 0, 0}, 0.5f).Ease(tween::Linear);
    Frames(15);
    EXPECT_LT(o.GetTransform().LocalPosition().x, 0.f) << "the later tween writes last";
    Frames(15);
    EXPECT_EQ(-3.f, o.GetTransform().LocalPosition().x) << "ends exactly, over the first tween's write";
    Frames(45);
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(10.f, o.GetTransform().LocalPosition().x) << "the first tween outlives the second: its end is exact";

    // Start values are read when the delay ends; a loop count counts each leg; kill skips completion.
    o.GetTransform().SetLocalPosition({0, 0, 0});
    bool completed = false;
    auto& yoyo = tween::LocalMoveY(t, 4, 0.25f).Loops(2, tween::LoopType::Yoyo).Delay(0.5f);
    yoyo.OnComplete([&] { completed = true; });
    // Moved while the tween still waits out its delay, so 1 is the start it must read, not the 0
    // from when it was made.
    o.GetTransform().SetLocalPosition({0, 1, 0});
    // The delay takes 30 frames, so this is just inside the first leg. The two legs take 15 frames
    // each, which ends the tween at frame 60, one before the next check.
    Frames(31);
    EXPECT_GT(o.GetTransform().LocalPosition().y, 1.f);
    Frames(30);
    EXPECT_TRUE(completed);
    EXPECT_EQ(1.f, o.GetTransform().LocalPosition().y) << "two legs of a yoyo end where they began";

    auto& spin = tween::LocalRotate(t, {0, 0, 360}, 1).Ease(tween::Linear);
    bool spun = false;
    spin.OnComplete([&] { spun = true; });
    Frames(10);
    // Stopped after 10 of its 60 frames; the 70 that follow would have been enough for it to
    // complete if it were still running.
    spin.Kill();
    Frames(70);
    EXPECT_FALSE(spun);
}

TEST_F(Core, AnOvershootingEaseGoesPastItsEndAndStillEndsExactly) {
    Object& o = world_->CreateObject("Button");
    o.GetTransform().SetLocalScale(glm::vec3(0));
    tween::Scale(Handle<engine::Transform>(&o.GetTransform()), 1.f, 0.5f).Ease(tween::OutBack);
    float most = 0;
    // Looks at the size after each frame, since the swelling lies between the start and the end.
    // The tween lasts 30 frames, so the loop stops just short of its finish.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        most = std::max(most, o.GetTransform().LocalScale().x);
    }
    EXPECT_GT(most, 1.05f) << "a pop swells past its size on the way";
    Frames(2);
    EXPECT_EQ(glm::vec3(1), o.GetTransform().LocalScale());
}

TEST_F(Core, ShortestRotationsTurnTheNearWayAndOutQuintEasesOut) {
    Object& o = world_->CreateObject("Wheel");
    Handle<engine::Transform> t(&o.GetTransform());
    o.GetTransform().SetLocalEuler({0, 0, 350});
    // From 350 to 10 the near way is 20 degrees forward, so halfway is 360, which is the same
    // angle as 0. Going by the raw numbers would pass 180.
    tween::LocalRotate(t, {0, 0, 10}, 1, tween::RotateMode::Shortest).Ease(tween::Linear);
    Frames(30);
    // The remainder folds the angle around 0, so 359.9 and 0.1 both count as close.
    EXPECT_NEAR(0, std::remainder(o.GetTransform().LocalEuler().z, 360.f), 0.5f) << "through 0, not 180";
    Frames(35);
    EXPECT_NEAR(10, o.GetTransform().LocalEuler().z, 1e-3f);
    // Taken raw, 10 to 370 is a full turn with its halfway point at 190; the shortest way would
    // not move at all.
    tween::LocalRotate(t, {0, 0, 370}, 1).Ease(tween::Linear);
    Frames(30);
    EXPECT_NEAR(190, o.GetTransform().LocalEuler().z, 0.5f) << "raw angles keep the whole turn";

    EXPECT_FLOAT_EQ(1 - std::pow(0.5f, 5.f), tween::Evaluate(tween::OutQuint, 0.5f));
    EXPECT_FLOAT_EQ(0.5f, tween::Evaluate(tween::InOutQuint, 0.5f));
    // At 0.2 the fifth power has reached about 0.67 and the fourth about 0.59, so this tells the
    // two curves apart.
    EXPECT_GT(tween::Evaluate(tween::OutQuint, 0.2f), tween::Evaluate(tween::OutQuart, 0.2f));
}

TEST(Ease, InFlashReachesTheEndTurnsBackAndEndsThereAcceleratingEachWay) {
    struct Case {
        // The curve has three legs of a third each: up to 1, back to 0, and up to 1 again. At 0.5
        // it is halfway along the second leg and has come down by a quarter, to 0.75.
        float t, value;
    } cases[] = {{0, 0}, {1.f / 6, 0.25f}, {1.f / 3, 1}, {0.5f, 0.75f}, {2.f / 3, 0}, {5.f / 6, 0.25f}, {1, 1}};
    // Half way along a leg it has gone a quarter of the way: each leg accelerates.
    for (const Case& c : cases) EXPECT_NEAR(c.value, tween::Evaluate(tween::InFlash, c.t), 1e-5f) << c.t;
}

TEST_F(Core, ASpeedBasedTweenLastsAsLongAsItsChangeTakesAtThatSpeed) {
    Object& o = world_->CreateObject("Truck");
    Handle<engine::Transform> t(&o.GetTransform());
    o.GetTransform().SetLocalPosition({2, 0, 0});
    bool arrived = false;
    // The last number is a speed here, not a duration. Six units at 3 a second take 2 s, or 120
    // frames, so after 60 it is at 5 and the 62 that follow see it arrive.
    tween::LocalMove(t, {8, 0, 0}, 3).SpeedBased().Ease(tween::Linear).OnComplete([&] { arrived = true; });
    Frames(60);
    EXPECT_NEAR(5, o.GetTransform().LocalPosition().x, 0.2f) << "three units a second from where it stood";
    EXPECT_FALSE(arrived);
    Frames(62);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(8.f, o.GetTransform().LocalPosition().x);

    // Degrees a second for a turn; a tween with nowhere to go, or no speed, is over at once.
    tween::LocalRotate(t, {0, 0, 90}, 180).SpeedBased().Ease(tween::Linear);
    Frames(15);
    EXPECT_NEAR(45, o.GetTransform().LocalEuler().z, 3);
    int over = 0;
    // The truck already stands at 8, so there is no distance to cover. The next tween has a speed
    // of 0, which gives no usable duration; it goes straight to its end value of 4 and completes.
    tween::LocalMove(t, {8, 0, 0}, 3).SpeedBased().OnComplete([&] { ++over; });
    tween::LocalMoveY(t, 4, 0).SpeedBased().OnComplete([&] { ++over; });
    Frames(2);
    EXPECT_EQ(2, over);
    EXPECT_EQ(4.f, o.GetTransform().LocalPosition().y);
}

TEST_F(Core, TweensKeepRunningOnInactiveObjectsAndDieSilentlyWithTheirTarget) {
    Object& o = world_->CreateObject("Ghost");
    Handle<engine::Transform> t(&o.GetTransform());
    tween::Scale(t, 2.f, 0.5f);
    o.SetActive(false);
    Frames(40);
    EXPECT_EQ(glm::vec3(2), o.GetTransform().LocalScale());
    tween::Scale(t, 0.f, 0.5f);
    // The tween is still in flight when its target goes. It holds a handle and must be dropped
    // from the runner without touching the dead transform.
    world_->Destroy(o);
    Frames(40);
    EXPECT_EQ(0, tween::Runner::Instance().Count());
}

TEST_F(Core, ATweenAnimationWithAStartPlaysFromThereEachTime) {
    Object& o = world_->CreateObject("Walker");
    auto& walk = o.AddComponent<engine::TweenAnimation>();
    walk.autoPlay = false;
    walk.kind = engine::TweenAnimation::Kind::LocalMove;
    // Makes the animation use its from value. The second play finds the object at 2 and has to put
    // it back to 10 before moving.
    walk.fromSet = true;
    walk.from = {10, 0, 0};
    walk.to = {2, 0, 0};
    walk.duration = 0.5f;
    int done = 0;
    walk.onComplete.AddListener([&] { ++done; });
    for (int play = 0; play < 2; ++play) {
        walk.Play();
        Frames(1);
        EXPECT_GT(o.GetTransform().LocalPosition().x, 9) << "starts at its start, wherever it was";
        Frames(40);
        EXPECT_EQ(glm::vec3(2, 0, 0), o.GetTransform().LocalPosition());
    }
    EXPECT_EQ(2, done);
}

TEST_F(Core, AYoyoTweenAnimationTurnsAtTheFarEndOnceAPlayAndCompletesBackAtItsStart) {
    Object& knife = world_->CreateObject("Knife");
    auto& chop = knife.AddComponent<engine::TweenAnimation>();
    chop.autoPlay = false;
    chop.kind = engine::TweenAnimation::Kind::LocalMove;
    chop.to = {0, -2, 0};
    chop.duration = 0.25f;
    // Two legs make one trip down and back, 30 frames in all.
    chop.loops = 2;
    chop.loopType = tween::LoopType::Yoyo;
    std::vector<float> turnedAt;
    int done = 0;
    // Records the height at the moment of the turn, so the test can tell where it happened as well
    // as how often.
    chop.onTurn.AddListener([&] { turnedAt.push_back(knife.GetTransform().LocalPosition().y); });
    chop.onComplete.AddListener([&] { ++done; });
    chop.Play();
    Frames(40);
    ASSERT_EQ(1u, turnedAt.size()) << "the end of the last leg completes, it does not turn";
    EXPECT_LT(turnedAt[0], -1.8f) << "the turn comes at the bottom";
    EXPECT_EQ(1, done);
    EXPECT_EQ(glm::vec3(0), knife.GetTransform().LocalPosition());
}

TEST_F(Core, TweenAnimationsPlayByIdAcrossTheSceneAndTellOfEachTweenTheyMakeWhileAsked) {
    std::vector<engine::TweenAnimation*> bobs;
    for (const char* name : {"A", "B", "C"}) {
        auto& bob = world_->CreateObject(name).AddComponent<engine::TweenAnimation>();
        bob.autoPlay = false;
        bob.kind = engine::TweenAnimation::Kind::LocalMove;
        bob.to = {0, 1, 0};
        bob.duration = 0.2f;
        bob.id = name == std::string("B") ? "other" : "bob";
        bobs.push_back(&bob);
    }
    int made = 0;
    bobs[0]->onTweenCreated.AddListener([&] { ++made; });
    // Called on A, yet it also reaches C, which has the same id. B has a different id and must
    // stay where it is.
    bobs[0]->PlayAllById("bob");
    Frames(20);
    EXPECT_EQ(1, bobs[0]->GetTransform().LocalPosition().y);
    EXPECT_EQ(0, bobs[1]->GetTransform().LocalPosition().y);
    EXPECT_EQ(1, bobs[2]->GetTransform().LocalPosition().y);
    EXPECT_EQ(0, made) << "told only while switched on";

    // Told before the new tween first runs, so a listener can call it off where it stands.
    bobs[0]->GetTransform().SetLocalPosition(glm::vec3(0));
    bobs[0]->tweenCreatedCallback = true;
    // Stopping from inside the event must leave the object at 0, so the new tween may not have
    // written a value before its listeners are told. The earlier listener still counts this tween.
    bobs[0]->onTweenCreated.AddListener([&] { bobs[0]->Stop(); });
    bobs[0]->Play();
    Frames(20);
    EXPECT_EQ(1, made);
    EXPECT_EQ(glm::vec3(0), bobs[0]->GetTransform().LocalPosition());
}

TEST_F(Core, AWorkerTaskPolledFromARoutineHandsOnItsResultOnTheMainThreadAndAFailureNothing) {
    struct Waiter : engine::Component {};
    Object& o = world_->CreateObject("Waiter");
    auto& waiter = o.AddComponent<Waiter>();
    const auto mainThread = std::this_thread::get_id();
    // Holds the worker back until the test lets it go, so "not done yet" is certain and does not
    // depend on timing.
    std::promise<int> gate;
    auto released = gate.get_future().share();
    auto slow =
        std::make_shared<std::future<int>>(std::async(std::launch::async, [released] { return released.get(); }));
    auto failing = std::make_shared<std::future<int>>(
        engine::RunTask(engine::CancellationToken{}, []() -> int { throw engine::Cancelled(); }));
    std::vector<int> got;
    bool onMain = true;
    waiter.StartRoutine(engine::WaitForTask<int>(slow, [&](int v) {
        got.push_back(v);
        onMain = onMain && std::this_thread::get_id() == mainThread;
    }));
    // The minus sign would mark a value that came from this task, so a wrongly delivered result
    // could be told from the slow task's 7.
    waiter.StartRoutine(engine::WaitForTask<int>(failing, [&](int v) { got.push_back(-v); }));
    Frames(3);
    EXPECT_TRUE(got.empty()) << "nothing before the task is done";
    gate.set_value(7);
    // Waits for the worker to finish, so the frames that follow cannot run ahead of it.
    slow->wait();
    Frames(2);
    EXPECT_EQ(std::vector<int>{7}, got) << "the called-off task hands on nothing";
    EXPECT_TRUE(onMain);
    engine::CancellationToken cancelled;
    cancelled.Cancel();
    // With a token cancelled beforehand, the exception comes straight from RunTask on the calling
    // thread, with no future to ask.
    EXPECT_THROW(engine::RunTask(cancelled, [] { return 1; }), engine::Cancelled) << "a called-off task never starts";
}

TEST_F(Core, EulerAnglesReadBackInRangeAndZeroScaleSurvivesReparenting) {
    Object& a = world_->CreateObject("A");
    a.GetTransform().SetLocalEuler({0, 0, -90});
    EXPECT_EQ(glm::vec3(0, 0, 270), a.GetTransform().LocalEuler());
    a.GetTransform().SetLocalEuler({0, 0, 360});
    EXPECT_EQ(glm::vec3(0, 0, 0), a.GetTransform().LocalEuler());
    // Going through a quaternion can leave a tiny negative angle, which wrapping into the range
    // from 0 to 360 would turn into almost a full turn.
    a.GetTransform().SetLocalRotation(engine::Transform::EulerToQuat({0, 0, 0}));
    EXPECT_EQ(glm::vec3(0, 0, 0), a.GetTransform().LocalEuler()) << "a 0 must not read back as 359.99";

    Object& flat = world_->CreateObject("Flat");
    // A parent flattened on y has no inverse on that axis, so working out a child's local values
    // must not divide by this 0.
    flat.GetTransform().SetLocalScale({1, 0, 1});
    flat.GetTransform().SetLocalPosition({1, 2, 0});
    Object& b = world_->CreateObject("B");
    b.GetTransform().SetPosition({3, 4, 0});
    b.GetTransform().SetParent(&flat.GetTransform());
    // One infinite or undefined coordinate spoils the length, so this single check covers all
    // three axes.
    EXPECT_TRUE(std::isfinite(glm::length(b.GetTransform().LocalPosition())));
    EXPECT_EQ(1.f, b.GetTransform().LocalScale().y);
    b.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(std::isfinite(glm::length(b.GetTransform().Position())));
}

}  // namespace
}  // namespace coretest
}  // namespace enginetest
