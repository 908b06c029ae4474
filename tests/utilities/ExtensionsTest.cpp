// Delayed calls, singleton bases and the stateless helpers, on a live world.

#include <gmock/gmock.h>

#include <forward_list>

#include "../engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Screen.h"
#include "utilities/AnimatorExtensions.h"
#include "utilities/CollectionsExtension.h"
#include "utilities/Collider2DExtension.h"
#include "utilities/ComponentExtensions.h"
#include "utilities/CustomExtensions.h"
#include "utilities/GameUtils.h"
#include "utilities/PersistentSingletonComponent.h"
#include "utilities/ScreenBoundsManager.h"
#include "utilities/SingletonComponent.h"
#include "utilities/TransformExtension.h"

namespace {

using engine::Object;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using utilities::ComponentExtensions;

class Extensions : public enginetest::EngineFixture {};

// Carries no behaviour of its own, so it serves as a plain routine owner and as a component that
// lookups can find by type.
struct Marker : engine::Component {
    static void Describe(engine::Type<Marker>&) {}
};

// Passes itself to the base template, so the current instance is reached equally through
// Oven::Instance() and SingletonComponent<Oven>::Instance(), as the singleton test does.
class Oven : public utilities::SingletonComponent<Oven> {
public:
    static void Describe(engine::Type<Oven>&) {}
};

class Pantry : public utilities::PersistentSingletonComponent<Pantry> {
public:
    static void Describe(engine::Type<Pantry>&) {}
};

// Runs the same steps on both clocks with a new owner each time. The count is read before a frame,
// after one frame and after three more, which separates running inside the call, running late and
// running repeatedly.
TEST_F(Extensions, InvokeNeverRunsInsideTheCallEvenWithNoDelay) {
    for (bool realTime : {false, true}) {
        auto& owner = world_->CreateObject("Owner").AddComponent<Marker>();
        int calls = 0;
        ComponentExtensions::Invoke(
            owner, [&] { ++calls; }, 0, realTime);
        EXPECT_EQ(0, calls) << "real time " << realTime;
        Frames(1);
        EXPECT_EQ(1, calls) << "real time " << realTime;
        Frames(3);
        EXPECT_EQ(1, calls) << "runs once";
        ComponentExtensions::Invoke(owner, {}, 0, realTime);  // an empty action is allowed
        Frames(1);
    }
}

// Starts two equal waits on different clocks and freezes one of them. With frames of a sixtieth of
// a second, 29 frames are about 0.483 s and 32 about 0.533 s, so the two checks on the real-time
// wait bracket its 0.5 s closely.
TEST_F(Extensions, GameTimeStandsStillAtTimeScaleZeroButRealTimeFires) {
    auto& owner = world_->CreateObject("Owner").AddComponent<Marker>();
    bool game = false, real = false;
    ComponentExtensions::Invoke(
        owner, [&] { game = true; }, 0.5f, false);
    ComponentExtensions::Invoke(
        owner, [&] { real = true; }, 0.5f, true);
    // Set before the first frame, so the game-time wait has gathered nothing when the clock stops.
    world_->Time().timeScale = 0;
    Frames(29);
    EXPECT_FALSE(real) << "not before its time";
    Frames(3);
    EXPECT_TRUE(real);
    Frames(60);
    EXPECT_FALSE(game);
    world_->Time().timeScale = 1;
    // The game-time wait still needs its whole half second here, because the 92 frames at scale
    // zero added nothing to it. It was held, not cancelled.
    Frames(32);
    EXPECT_TRUE(game);
}

// Compares two ways of switching an owner off while its calls are pending. An inactive object
// loses its delayed call and its conditional wait, while a disabled component on an active object
// still gets its call.
TEST_F(Extensions, DeactivatingTheOwnerCancelsSilentlyDisablingTheComponentDoesNot) {
    auto& gone = world_->CreateObject("Gone").AddComponent<Marker>();
    auto& disabled = world_->CreateObject("Disabled").AddComponent<Marker>();
    std::vector<std::string> ran;
    ComponentExtensions::Invoke(
        gone, [&] { ran.push_back("gone"); }, 0.1f);
    ComponentExtensions::Invoke(
        disabled, [&] { ran.push_back("disabled"); }, 0.1f);
    bool flag = false;
    auto waiting = ComponentExtensions::WaitUntilAndInvoke(
        gone, [&] { return flag; }, [&] { ran.push_back("until"); });
    gone.GetObject().SetActive(false);
    disabled.SetEnabled(false);
    // Turned true only after the owner went inactive, so "until" would appear in the list if the
    // wait were still being tested.
    flag = true;
    Frames(20);
    // Reactivating and running 20 more frames shows that the calls were dropped and not merely
    // paused. Otherwise "gone" would turn up now.
    gone.GetObject().SetActive(true);
    Frames(20);
    EXPECT_THAT(ran, ElementsAre("disabled"));
    // The handle turns false on cancellation too, so a false handle alone does not tell a
    // maintainer whether the action ran.
    EXPECT_FALSE(waiting);
}

// The flag is true from the start, yet nothing happens inside the call. The first test comes with
// the next frame, and the action follows in the same run of frames.
TEST_F(Extensions, WaitUntilAndInvokeCallsOnceWhenTheConditionFirstHolds) {
    auto& owner = world_->CreateObject("Owner").AddComponent<Marker>();
    bool flag = true;
    int tests = 0, calls = 0;
    auto routine = ComponentExtensions::WaitUntilAndInvoke(
        owner,
        [&] {
            ++tests;
            return flag;
        },
        [&] { ++calls; });
    EXPECT_EQ(0, calls) << "tested from the next frame on";
    Frames(3);
    EXPECT_EQ(1, calls);
    // Three frames passed but the condition was evaluated once: testing ends as soon as it holds,
    // so a condition with side effects is not called again.
    EXPECT_EQ(1, tests);
    EXPECT_FALSE(routine);

    // The second half needs a wait that is still pending when it is stopped, so the flag goes back
    // to false first and turns true only after StopRoutine. The count of 1 is left over from the
    // first half.
    flag = false;
    auto stopped = ComponentExtensions::WaitUntilAndInvoke(
        owner, [&] { return flag; }, [&] { ++calls; });
    Frames(2);
    owner.StopRoutine(stopped);
    flag = true;
    Frames(2);
    EXPECT_EQ(1, calls) << "a stopped wait never calls";
}

// An empty action is not refused when it is handed over, so the fault count is still zero after
// the call. It surfaces in the frame where the condition holds, unlike Invoke, which accepts an
// empty action.
TEST_F(Extensions, WaitUntilAndInvokeWithNoActionIsAFaultWhenTheConditionHolds) {
    auto& owner = world_->CreateObject("Owner").AddComponent<Marker>();
    ComponentExtensions::WaitUntilAndInvoke(owner, [] { return true; }, {});
    EXPECT_EQ(0, Faults());
    Frames(1);
    EXPECT_THAT(log_, HasSubstr("no action"));
    ExpectFaults(1);
}

// Fixes the exact algorithm and the number of draws, not just that the items are reordered.
// Anything that replays a seed depends on both, so another swap order or one extra draw fails
// here.
TEST_F(Extensions, ShuffleSwapsFromTheEndWithTheAppGenerator) {
    auto& random = engine::Random::Instance();
    random.Seed(7);
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    // Replays the expected swaps by hand. With n = 6, slot 5 trades with one of slots 0 to 5; with
    // n = 2, slot 1 trades with slot 0 or 1. Slot 0 needs no turn, so six items take five draws,
    // and the upper bound of Range must be exclusive for the index to stay valid.
    for (int n = 6; n > 1; --n) std::swap(expected[size_t(n - 1)], expected[size_t(random.Range(0, n))]);
    // The sixth draw after the seed, kept as a marker of where the generator should stand once the
    // shuffles below are done.
    const int next = random.Range(0, 1000);

    random.Seed(7);
    std::vector<int> list{0, 1, 2, 3, 4, 5};
    utilities::CustomExtensions::Shuffle(list);
    EXPECT_EQ(expected, list);
    std::vector<int> one{9}, none;
    utilities::CustomExtensions::Shuffle(one);
    utilities::CustomExtensions::Shuffle(none);
    EXPECT_EQ(std::vector<int>{9}, one);
    EXPECT_EQ(next, random.Range(0, 1000)) << "lists of 0 or 1 items draw nothing";
}

// Seeds the generator alike before each successful call, so both must pick position r. The
// forward_list has neither size() nor indexing, which proves that the helper copes with a
// collection it can only walk. An empty collection throws.
TEST_F(Extensions, RandomElementDrawsOnePositionFromAnyCollection) {
    auto& random = engine::Random::Instance();
    random.Seed(3);
    const int r = random.Range(0, 5);
    random.Seed(3);
    const std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(list[size_t(r)], utilities::CollectionsExtension::GetRandomElement(list));
    random.Seed(3);
    const std::forward_list<char> sequence(list.begin(), list.end());
    EXPECT_EQ(list[size_t(r)], utilities::gameutils::CollectionsExtension::GetRandomElement(sequence));
    EXPECT_THROW(utilities::CollectionsExtension::GetRandomElement(std::vector<int>{}), std::out_of_range);
}

// The tree is Parent with children Child and Bare, Grandchild under Child, and Late under Bare.
// Depth-first order finishes Child's branch before it enters Bare's, hence c, g, l.
TEST_F(Extensions, DeepChildrenAreCollectedDepthFirstOwnBeforeChildren) {
    Object& parent = world_->CreateObject("Parent");
    Object& child = world_->CreateObject("Child", &parent.GetTransform());
    Object& grandchild = world_->CreateObject("Grandchild", &child.GetTransform());
    Object& bare = world_->CreateObject("Bare", &parent.GetTransform());
    Object& late = world_->CreateObject("Late", &bare.GetTransform());
    Marker* p = &parent.AddComponent<Marker>();
    Marker* c = &child.AddComponent<Marker>();
    child.AddComponent<Marker>();  // only the first of an object counts
    Marker* g = &grandchild.AddComponent<Marker>();
    Marker* l = &late.AddComponent<Marker>();
    // Bare has no Marker and is inactive, yet Late below it is still found: the deep search goes
    // through objects that are inactive or have no match.
    bare.SetActive(false);

    std::vector<Marker*> found;
    // The last argument decides whether the starting object's own component counts. The output
    // list is replaced on each call and not appended to, so the next result starts at c although p
    // was found before.
    EXPECT_TRUE(utilities::TransformExtension::GetAllComponentsInDeepChildren(parent.GetTransform(), found, true));
    EXPECT_THAT(found, ElementsAre(p, c, g, l));
    EXPECT_TRUE(utilities::TransformExtension::GetAllComponentsInDeepChildren(parent.GetTransform(), found, false));
    EXPECT_THAT(found, ElementsAre(c, g, l));
    // Grandchild has a Marker but no children, so leaving out its own gives nothing. The result is
    // then false and the list is emptied, so earlier finds do not linger.
    EXPECT_FALSE(
        utilities::TransformExtension::GetAllComponentsInDeepChildren(grandchild.GetTransform(), found, false));
    EXPECT_TRUE(found.empty());

    // GetChildren goes one level deep, and its flag decides whether inactive children such as Bare
    // are listed. GetChildObjects below has no flag and lists them.
    EXPECT_THAT(utilities::TransformExtension::GetChildren(parent.GetTransform(), false),
                ElementsAre(&child.GetTransform()));
    EXPECT_THAT(utilities::TransformExtension::GetChildren(parent.GetTransform(), true),
                ElementsAre(&child.GetTransform(), &bare.GetTransform()));
    EXPECT_THAT(utilities::CustomExtensions::GetChildObjects(parent), ElementsAre(&child, &bare));
}

// Bounds hold a centre and half sizes, so the first box covers -1 to 1 on x and y. A box centred
// at x = 2 starts at 1 and touches it; at 2.01 it starts at 1.01 and misses.
TEST_F(Extensions, OverlapCountsTouchingEdgesAndLetsAlmostAnyDepthPass) {
    using utilities::Bounds;
    const Bounds a{{0, 0, 0}, {1, 1, 0}};
    struct Case {
        // The depth rows bound the reach: a box whose nearer face is at z = 997 still overlaps the
        // one at zero, while one whose nearer face is at z = -1000 does not.
        glm::vec3 center, extents;
        bool overlap;
    } cases[] = {
        {{2, 0, 0}, {1, 1, 0}, true},              // shares the right edge
        {{2, 2, 0}, {1, 1, 0}, true},              // shares a corner
        {{2.01f, 0, 0}, {1, 1, 0}, false},         // just apart on x
        {{0, -2.01f, 0}, {1, 1, 0}, false},        // just apart on y
        {{0, 0, 998}, {0, 0, 1}, true},            // deep but within reach
        {{0, 0, -1001}, {0, 0, 1}, false},         // wholly beyond reach
        {{0.5f, 0.5f, 0}, {0.1f, 0.1f, 0}, true},  // inside
    };
    for (const auto& c : cases) {
        const Bounds b{c.center, c.extents};
        EXPECT_EQ(c.overlap, utilities::Collider2DExtension::IsOverlapping(a, b))
            << c.center.x << "," << c.center.y << "," << c.center.z;
        EXPECT_EQ(c.overlap, utilities::gameutils::Collider2DExtension::IsOverlapping(a, b));
    }
}

// The newest component takes the single slot without destroying the one before it. Removing either
// then empties the slot, so after First is destroyed Instance() is empty even though the second
// Oven still exists.
TEST_F(Extensions, TheLatestSingletonIsCurrentAndDestroyingAnyClearsIt) {
    engine::Registry::Instance().Add<Oven>("Test.Oven");
    Object& first = world_->CreateObject("First");
    Oven& a = first.AddComponent<Oven>();
    EXPECT_EQ(&a, utilities::SingletonComponent<Oven>::Instance().TryGet());
    EXPECT_EQ(&first.GetTransform(), &a.CachedTransform());
    Oven& b = world_->CreateObject("Second").AddComponent<Oven>();
    EXPECT_EQ(&b, Oven::Instance().TryGet());
    world_->Destroy(first);
    Frames(1);
    EXPECT_FALSE(Oven::Instance()) << "destroying the replaced one clears the current one too";
}

// The type is registered first because its registered name becomes both the created object's name
// and part of the log line. The scene file is written before Content() so that the later load can
// find it.
TEST_F(Extensions, PersistentSingletonIsCreatedOnFirstUseKeptAcrossScenesAndUnique) {
    engine::Registry::Instance().Add<Pantry>("Test.Pantry");
    File("s/Next.scene.yaml", "name: Next\n");
    Content();
    // No Pantry has been added to the world at this point, so this access itself creates the
    // object and the component. The second access returns the same one.
    Pantry& pantry = Pantry::Instance();
    EXPECT_THAT(log_, HasSubstr("Creating singleton instance of Test.Pantry"));
    EXPECT_EQ("Test.Pantry", pantry.GetObject().Name());
    EXPECT_EQ(&pantry, &Pantry::Instance());

    Object& extra = world_->CreateObject("Extra");
    extra.AddComponent<Pantry>();
    Frames(1);
    EXPECT_FALSE(world_->Find("Extra")) << "a second one destroys its whole object";

    // Loading with Single replaces the current scene. The pantry's object must come through it,
    // unlike an ordinary object of the old scene.
    world_->LoadSceneNow("Next", engine::LoadMode::Single);
    Frames(1);
    EXPECT_EQ(&pantry, &Pantry::Instance());
    EXPECT_TRUE(world_->Find("Test.Pantry"));
}

// The second call finds the component that the first one added, so the initializer must not be
// relied on to refresh a component that already exists.
TEST_F(Extensions, GetOrAddRunsTheInitializerOnlyForANewComponent) {
    Object& o = world_->CreateObject("O");
    int inits = 0;
    auto init = [&](Marker&) { ++inits; };
    Marker& first = utilities::CustomExtensions::GetOrAddComponent<Marker>(o, init);
    Marker& again = utilities::CustomExtensions::GetOrAddComponent<Marker>(o, init);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(1, inits);
}

// The message is the text, the object's path in the scene, the file name without folder or
// extension, and the calling function. Renaming this file or this test means changing the expected
// strings too.
TEST_F(Extensions, ThrowExceptionNamesTheScenePathFileAndCaller) {
    Object& root = world_->CreateObject("Root");
    Object& step = world_->CreateObject("Step", &root.GetTransform());
    try {
        utilities::CustomExtensions::ThrowException(step, "no target set");
        FAIL() << "always throws";
    } catch (const utilities::ObjectError& e) {
        EXPECT_THAT(e.what(), HasSubstr("no target set at Root/Step => ExtensionsTest => "));
        // GoogleTest puts the test's name into the class it generates, while the method itself is
        // TestBody, so the caller part must include the class name for this to match.
        EXPECT_THAT(e.what(), HasSubstr("ThrowExceptionNamesTheScenePathFileAndCaller"));
    }
}

// Half the width is half the height times the aspect: 5 * 2400 / 1080 = 11.111. The height comes
// from the camera source and is remembered, whereas the aspect is read anew for each width.
TEST_F(Extensions, ScreenBoundsFollowTheAspectAndTakeTheCameraOnce) {
    using utilities::ScreenBoundsManager;
    float camera = 5;
    // The camera source refers to the local variable, so the change to 8 below would show if it
    // were asked again. The source must be replaced before the test ends, which the next Configure
    // does.
    ScreenBoundsManager::Configure([] { return glm::vec2(2400, 1080); }, [&] { return std::optional<float>(camera); });
    EXPECT_NEAR(11.111f, ScreenBoundsManager::GetScreenHalfWidth(), 1e-3f);
    EXPECT_NEAR(22.222f, ScreenBoundsManager::GetScreenWidth(), 1e-3f);
    EXPECT_EQ(5.f, ScreenBoundsManager::GetScreenHalfHeight());
    EXPECT_EQ(10.f, ScreenBoundsManager::GetScreenHeight());
    camera = 8;
    EXPECT_EQ(5.f, ScreenBoundsManager::GetScreenHalfHeight()) << "taken once, on first use";

    // Configure also forgets the remembered camera value; otherwise the half height would still be
    // 5 and not the fallback of 5.76.
    ScreenBoundsManager::Configure([] { return glm::vec2(2400, 1080); }, [] { return std::optional<float>(); });
    EXPECT_FLOAT_EQ(5.76f, ScreenBoundsManager::GetScreenHalfHeight()) << "no main camera";

    // By default the bounds follow the window's own shape, not a 16:9 one.
    ScreenBoundsManager::Configure({}, {});
    // The window size outlives this test, so it is saved here and put back at the end. With the
    // fallback half height, 1024x768 gives 5.76 * 4 / 3 = 7.68 and 2400x1080 gives 12.8.
    const glm::ivec2 window = engine::Screen::WindowSize();
    engine::Screen::SetWindowSize({1024, 768});
    EXPECT_NEAR(7.68f, ScreenBoundsManager::GetScreenHalfWidth(), 1e-3f);
    engine::Screen::SetWindowSize({2400, 1080});
    EXPECT_NEAR(12.8f, ScreenBoundsManager::GetScreenHalfWidth(), 1e-3f);
    engine::Screen::SetWindowSize(window);
}

// Kitchen has a controller with two states and its child Bare has an Animator without one. The
// asset kinds are added before the load because the scene refers to the controller by name.
TEST_F(Extensions, IsPlayingFollowsTheCurrentStateByNameAndByHash) {
    using utilities::AnimatorExtensions;
    File("a/cook.anim.yaml", "default: Idle\nstates: [{name: Idle}, {name: Stir}]\n");
    File("a/Kitchen.scene.yaml",
         "name: Kitchen\ncomponents: {Animator: {controller: a/cook}}\n"
         "children: [{name: Bare, components: {Animator: {}}}]\n");
    engine::animation::AddAssetKinds(Content());
    std::string error;
    ASSERT_TRUE(world_->LoadSceneNow("Kitchen", engine::LoadMode::Single, &error)) << error;
    auto& animator = *world_->Find("Kitchen")->GetComponent<engine::Animator>();
    Frames(1);
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, "Idle", 0));
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator, "Stir", 0));
    // Play only requests the state. Code that asks IsPlaying in the same frame still gets the old
    // one, so a frame has to pass before the name and hash checks can change.
    animator.Play("Stir");
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, "Idle", 0)) << "play takes effect at the next update";
    Frames(1);
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, "Stir", 0));
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, engine::Animator::StringToHash("Stir"), 0));
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator, "Idle", 0));
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator, engine::Animator::StringToHash("Idle"), 0));
    // The last argument is a layer index. One that the controller does not have throws, while a
    // missing controller, checked below, simply gives false.
    EXPECT_THROW(AnimatorExtensions::IsPlaying(animator, "Stir", 1), std::invalid_argument);

    auto& bare = *world_->Find("Kitchen/Bare")->GetComponent<engine::Animator>();
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(bare, "", 0)) << "no controller plays no state";
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(bare, 0, 0));
}

// Each pair is of one kind, and its source has values the copy must take over: size for the box,
// radius for the circle, points for the polygon, and the offset for all three.
TEST_F(Extensions, CopyFromTakesTheShapeOfTheSourcesKindAndAlwaysTheOffset) {
    using namespace engine::physics2d;
    using utilities::Collider2DExtension;
    auto& box = world_->CreateObject("Box").AddComponent<BoxCollider2D>();
    box.size = {2, 3};
    box.offset = {1, -1};
    auto& boxCopy = world_->CreateObject("BoxCopy").AddComponent<BoxCollider2D>();
    Collider2DExtension::CopyFrom(boxCopy, box);
    EXPECT_EQ(glm::vec2(2, 3), boxCopy.size);
    EXPECT_EQ(glm::vec2(1, -1), boxCopy.offset);

    auto& circle = world_->CreateObject("Circle").AddComponent<CircleCollider2D>();
    circle.radius = 1.5f;
    circle.offset = {0, 2};
    auto& circleCopy = world_->CreateObject("CircleCopy").AddComponent<CircleCollider2D>();
    Collider2DExtension::CopyFrom(circleCopy, circle);
    EXPECT_EQ(1.5f, circleCopy.radius);
    EXPECT_EQ(glm::vec2(0, 2), circleCopy.offset);

    auto& polygon = world_->CreateObject("Polygon").AddComponent<PolygonCollider2D>();
    polygon.points = {{0, 0}, {2, 0}, {0, 2}};
    polygon.offset = {3, 3};
    auto& polygonCopy = world_->CreateObject("PolygonCopy").AddComponent<PolygonCollider2D>();
    Collider2DExtension::CopyFrom(polygonCopy, polygon);
    EXPECT_EQ(polygon.points, polygonCopy.points);
    EXPECT_EQ(glm::vec2(3, 3), polygonCopy.offset);

    // The circle's offset is still {0, 2} and not the box's {1, -1}, so the kinds are compared
    // before the shared offset is written.
    EXPECT_THROW(Collider2DExtension::CopyFrom(circleCopy, box), std::invalid_argument);
    EXPECT_EQ(glm::vec2(0, 2), circleCopy.offset) << "a refused copy changes nothing";
}

// Both boxes keep their default size and touch at x = 0.5 when their centres are 1 apart. An
// offset of 0.01 is enough to part them, which shows that the test is made on bounds that include
// the offset, not on positions.
TEST_F(Extensions, IsOverlappingTakesCollidersByTheirWorldBounds) {
    using namespace engine::physics2d;
    using utilities::Collider2DExtension;
    auto& a = world_->CreateObject("A").AddComponent<BoxCollider2D>();
    auto& b = world_->CreateObject("B").AddComponent<BoxCollider2D>();
    b.GetTransform().SetPosition({1, 0.5f, 40});  // edges touch on x; any sensible depth meets
    EXPECT_TRUE(Collider2DExtension::IsOverlapping(a, b));
    b.offset = {0.01f, 0};
    EXPECT_FALSE(Collider2DExtension::IsOverlapping(a, b)) << "the offset moves the bounds";
    b.offset = {0, 0};
    b.GetTransform().SetPosition({1, 0.5f, 2000});
    EXPECT_FALSE(Collider2DExtension::IsOverlapping(a, b)) << "beyond the depth reach";
}

}  // namespace
