// The pizza decoration games by touch, entered through the menus. Toppings: sauces chosen in turn lie on top of one
// another, a topping dropped on the wall or let go of on the way goes back to its bowl and costs nothing, each bowl
// fills again, and the tick shows the pizza off. Dress-up: hats, faces, shoes and something to hold, a tap lifted
// off its button changes nothing, and the tick makes the pizza dance. Leaving either game in the middle leaves no
// sound and nothing of it behind, and the app's own music is back; staying when asked keeps one tune playing.

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "BexaBase/GameUtils/Draggable.h"
#include "PlayFixture.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace decorationplay {
namespace pizzadecorationtest {
namespace {

namespace fs = std::filesystem;
using BexaBase::GameUtils::Draggable;
using Quibbo::Modules::AudioHandler::AudioHandler;
using Quibbo::Modules::AudioHandler::CommonSound;

class Decoration : public playtest::Playthrough {
protected:
    void SetUp() override {}
    /// Opens a game from the menus; `root` is its game object, from which paths with a slash are found.
    void Open(const std::string& game, const std::string& root) {
        lines_.clear();
        root_ = root;
        Start();
        ASSERT_TRUE(Driver().Open(game)) << Output();
        Driver().Wait(1);
    }
    engine::Object* Find(const std::string& path) {
        if (path.find('/') == std::string::npos) return Driver().World().Find(path);
        engine::Object* root = Driver().World().Find(root_);
        return root ? root->Find(path) : nullptr;
    }
    engine::Object& Get(const std::string& path) {
        engine::Object* o = Find(path);
        if (!o) throw std::runtime_error("no " + path + "\n" + Output());
        return *o;
    }
    bool SawSince(size_t from, const std::string& text) const {
        for (size_t i = from; i < lines_.size(); ++i)
            if (lines_[i].find(text) != std::string::npos) return true;
        return false;
    }
    void Picture(const std::string& name) {
        if (const char* shots = std::getenv("GILVO_DECORATION_SHOTS")) {
            ASSERT_TRUE(Driver().Shot(fs::path(shots) / (name + ".png"))) << Output();
        }
    }
    std::string AtWorld(glm::vec3 world) {
        const glm::vec2 p = engine::Camera::Main()->WorldToScreen(world);
        return fmt::format("{:.4f},{:.4f}", p.x / engine::Screen::Width(), 1 - p.y / engine::Screen::Height());
    }
    std::string At(engine::Object& o) { return AtWorld(o.GetTransform().Position()); }
    /// The topping waiting in a bowl: the one there that can be picked up.
    engine::Object& InBowl(const std::string& bowl) {
        for (auto* child : Get("Bowls/" + bowl + " Bowl").GetTransform().ChildObjects()) {
            auto* piece = child->GetComponent<Draggable>();
            if (piece && piece->isDraggable && child->ActiveInHierarchy()) return *child;
        }
        throw std::runtime_error("nothing to pick up in the " + bowl + " bowl\n" + Output());
    }
    int ToppingsOnPizza() { return int(Get("Pizza/Toppings").GetTransform().ChildObjects().size()); }
    void ExpectAppMusicBack() {
        auto audio = AudioHandler::Instance();
        ASSERT_TRUE(audio);
        EXPECT_EQ(audio->GetCommonAudioClip(CommonSound::MainAppBgMusic), audio->Music()->clip);
        EXPECT_TRUE(audio->Music()->IsPlaying()) << "the app's music is back";
    }
    void ExpectSceneMusicOnly() {
        auto audio = AudioHandler::Instance();
        ASSERT_TRUE(audio);
        EXPECT_FALSE(audio->Music()->IsPlaying()) << "the app's music stands paused in the game";
        EXPECT_TRUE(Get("Music").GetComponent<engine::AudioSource>()->IsPlaying());
    }
    void Leave() { LeaveGame(); }
    void ExpectNothingLeft(std::initializer_list<const char*> names) {
        for (const char* name : names) EXPECT_EQ(nullptr, Find(name)) << name << " was left behind";
        auto audio = AudioHandler::Instance();
        ASSERT_TRUE(audio);
        EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a sound still plays";
        for (auto* source : Driver().World().FindComponents<engine::AudioSource>())
            if (source != audio->Music() && source->IsPlaying())
                ADD_FAILURE() << source->GetObject().Path() << " still plays";
        ExpectAppMusicBack();
    }

    std::string root_;
};

TEST_F(Decoration, ToppingsSaucesInTurnToppingsBackOnAMistakeAndThePizzaShownOff) {
    Open("PizzaToppings", "Toppings(Clone)");
    Picture("toppings-start");
    ExpectSceneMusicOnly();
    EXPECT_TRUE(Get("Tap Hint").ActiveSelf()) << "the hint shows where to tap first";

    const glm::vec3 home = InBowl("Mushroom").GetTransform().Position();

    auto order = [&](const char* sauce) {
        return Get(std::string("Pizza/Sauces/") + sauce).GetComponent<engine::SpriteRenderer>()->order;
    };
    for (const char* jar : {"Red Jar", "Green Jar", "Red Jar"}) {
        const size_t before = lines_.size();
        ASSERT_TRUE(Driver().Tap(jar)) << Output();
        Driver().Wait(0.7);
        EXPECT_TRUE(SawSince(before, "sound squish")) << jar;
    }
    EXPECT_EQ(5, order("Red"));
    EXPECT_EQ(4, order("Green"));
    EXPECT_EQ(glm::vec3(1), Get("Pizza/Sauces/Red").GetTransform().LocalScale());
    EXPECT_EQ(nullptr, Find("Tap Hint")) << "the tap hint goes once a sauce is chosen";
    Picture("toppings-sauce");

    // Dropped on the wall, then let go of halfway: back to the bowl both times, and nothing counted.
    {
        const size_t before = lines_.size();
        ASSERT_TRUE(Driver().Drag(At(InBowl("Mushroom")), "0.55,0.12", 0.6)) << Output();
        Driver().Wait(1.5);
        EXPECT_TRUE(SawSince(before, "sound wrong")) << Output();
        EXPECT_NEAR(0, glm::distance(home, InBowl("Mushroom").GetTransform().Position()), 1e-3f);
        ASSERT_TRUE(Driver().Press(At(InBowl("Mushroom")))) << Output();
        ASSERT_TRUE(Driver().Move(AtWorld({3.6f, 1.4f, 0}), 0.3)) << Output();
        Picture("toppings-lifted-finger");
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(1.5);
        EXPECT_NEAR(0, glm::distance(home, InBowl("Mushroom").GetTransform().Position()), 1e-3f);
        EXPECT_EQ(0, ToppingsOnPizza());
        EXPECT_FALSE(Get("UI/Done").ActiveSelf()) << "no tick yet";
    }

    // Six toppings spread over the pizza; two from the same bowl, which fills again each time.
    const glm::vec3 pizza = Get("Pizza").GetTransform().Position();
    const std::vector<std::pair<const char*, glm::vec2>> drops = {
        {"Mushroom", {-1.2f, 1.0f}}, {"Tomato", {1.1f, 1.1f}}, {"Pepper", {0.0f, 0.0f}},    {"Olive", {-1.3f, -1.0f}},
        {"Cheese", {1.2f, -1.1f}},   {"Basil", {0.1f, 1.7f}},  {"Mushroom", {0.2f, -1.8f}},
    };
    int placed = 0;
    for (auto [bowl, offset] : drops) {
        SCOPED_TRACE(bowl);
        const size_t before = lines_.size();
        ASSERT_TRUE(Driver().Drag(At(InBowl(bowl)), AtWorld(pizza + glm::vec3(offset, 0)), 0.6)) << Output();
        Driver().Wait(0.8);
        EXPECT_EQ(++placed, ToppingsOnPizza());
        EXPECT_TRUE(SawSince(before, "sound plop"));
        InBowl(bowl);  // a fresh one waits
        if (placed == 1) Picture("toppings-first");
    }
    // What landed last draws on top.
    int last = 0;
    for (auto* topping : Get("Pizza/Toppings").GetTransform().ChildObjects()) {
        auto* sprite = topping->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(engine::DrawLayer::Selection, sprite->layer);
        EXPECT_GT(sprite->order, last);
        last = sprite->order;
    }
    Picture("toppings-done-button");

    ASSERT_TRUE(Driver().Tap("Done")) << Output();
    Driver().Wait(1.0);
    Picture("toppings-celebrate");
    EXPECT_TRUE(Saw("sound cheer"));
    ExpectAppMusicBack();
    ASSERT_TRUE(Driver().Until("log", "Game Ended: Toppings")) << Output();
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    Driver().Wait(1);
    Picture("toppings-end");
}

TEST_F(Decoration, DressUpHatFaceShoesAndSomethingToHoldThenADance) {
    Open("PizzaDressUp", "Dress Up(Clone)");
    Picture("dressup-start");
    ExpectSceneMusicOnly();
    EXPECT_TRUE(Get("Pizza/Body/Margherita").ActiveSelf());
    EXPECT_FALSE(Get("Pizza/Body/Pepperoni").ActiveSelf());
    auto picture = [&](const std::string& path) { return Get(path).GetComponent<engine::SpriteRenderer>()->sprite; };
    auto button = [&](const std::string& name) { return Get(name).GetComponent<engine::Image>()->sprite; };
    std::map<std::string, std::shared_ptr<const engine::Sprite>> chosen;

    // A touch on the stage beside the pizza does nothing and costs nothing; one on the pizza makes it giggle.
    ASSERT_TRUE(Driver().Tap("0.30,0.15")) << Output();
    EXPECT_FALSE(Find("Done"));
    {
        const size_t before = lines_.size();
        ASSERT_TRUE(Driver().Tap(At(Get("Pizza")))) << Output();
        Driver().Wait(0.5);
        EXPECT_TRUE(SawSince(before, "sound giggle"));
        EXPECT_FALSE(Find("Done"));
    }

    ASSERT_TRUE(Driver().Tap("Crown")) << Output();
    Driver().Wait(0.6);
    EXPECT_EQ(button("Crown"), picture("Pizza/Body/Hat"));
    EXPECT_TRUE(Find("Done")) << "the tick comes out after the first choice";
    EXPECT_TRUE(Get("Crown").GetTransform().Parent()->GetObject().Find("Ring")->ActiveSelf());
    Picture("dressup-hat");

    const std::vector<std::pair<const char*, const char*>> choices = {
        {"Faces Tab", "Grinning Squinting Face"}, {"Shoes Tab", "Running Shoe"}, {"Extras Tab", "Balloon"}};
    for (auto [tab, item] : choices) {
        SCOPED_TRACE(item);
        const size_t before = lines_.size();
        ASSERT_TRUE(Driver().Tap(tab)) << Output();
        Driver().Wait(0.7);  // the panel pops in
        chosen[item] = button(item);
        ASSERT_TRUE(Driver().Tap(item)) << Output();
        Driver().Wait(0.5);
        EXPECT_TRUE(SawSince(before, "sound pop"));
        Picture(std::string("dressup-") + item);
    }
    EXPECT_EQ(chosen["Grinning Squinting Face"], picture("Pizza/Body/Face"));
    EXPECT_EQ(chosen["Running Shoe"], picture("Pizza/Body/Left Foot"));
    EXPECT_EQ(chosen["Running Shoe"], picture("Pizza/Body/Right Foot"));
    EXPECT_EQ(chosen["Balloon"], picture("Pizza/Body/Held"));
    EXPECT_FALSE(Get("UI/Panels/Hats").ActiveSelf()) << "one panel at a time";

    // A finger that slides off the lollipop before it lifts leaves the balloon in the pizza's hand.
    ASSERT_TRUE(Driver().Press("Lollipop")) << Output();
    ASSERT_TRUE(Driver().Move("0.45,0.5", 0.3)) << Output();
    ASSERT_TRUE(Driver().Release()) << Output();
    Driver().Wait(0.3);
    EXPECT_EQ(chosen["Balloon"], picture("Pizza/Body/Held"));

    ASSERT_TRUE(Driver().Tap("Done")) << Output();
    Driver().Wait(1.2);
    Picture("dressup-dance");
    EXPECT_TRUE(Saw("sound cheer"));
    EXPECT_FALSE(Find("Tabs")) << "the panels make way for the dance";
    ExpectAppMusicBack();
    ASSERT_TRUE(Driver().Until("log", "Game Ended: Dress Up")) << Output();
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_F(Decoration, LeavingInTheMiddleLeavesNoSoundNothingBehindAndTheAppsMusicBack) {
    Open("PizzaToppings", "Toppings(Clone)");
    // Asked whether to leave, the child stays: the app's music played under the question, and one tune, the
    // pizzeria's, goes on afterwards.
    ASSERT_TRUE(Driver().Tap("Back")) << Output();
    Driver().Wait(0.8);
    ExpectAppMusicBack();
    EXPECT_FALSE(Get("Music").GetComponent<engine::AudioSource>()->IsPlaying()) << "one tune at a time";
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Game Quit/Buttons/No")) << Output();
    Driver().Wait(0.8);
    ExpectSceneMusicOnly();
    ASSERT_TRUE(Driver().Tap("Orange Jar")) << Output();
    Driver().Wait(0.2);
    ASSERT_TRUE(Driver().Drag(At(InBowl("Olive")), At(Get("Pizza")), 0.5)) << Output();
    Driver().Wait(0.1);
    Leave();
    ExpectNothingLeft({"Toppings(Clone)", "Pizza", "Bowls", "Jars", "Sparkle", "Music", "Hint Hand", "Tap Hint"});
    EXPECT_EQ(0, Driver().Faults()) << Output();

    Open("PizzaDressUp", "Dress Up(Clone)");
    ASSERT_TRUE(Driver().Tap("Top Hat")) << Output();
    ASSERT_TRUE(Driver().Tap("Shoes Tab")) << Output();
    Driver().Wait(0.2);
    Leave();
    ExpectNothingLeft({"Dress Up(Clone)", "Pizza", "Tabs", "Panels", "Sparkle", "Music"});
}

TEST_F(Decoration, SkippingTheGameGivesTheAppItsMusicBack) {
    Open("PizzaToppings", "Toppings(Clone)");
    ExpectSceneMusicOnly();
    ASSERT_TRUE(Driver().Tap("Skip")) << Output();
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    Driver().Wait(0.5);
    ExpectAppMusicBack();
    EXPECT_FALSE(Get("Music").GetComponent<engine::AudioSource>()->IsPlaying()) << "one tune at a time";
}

}  // namespace
}  // namespace pizzadecorationtest
}  // namespace decorationplay
