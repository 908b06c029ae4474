// The pizza shop by touch: a customer orders, the sauce is spread with a lifted finger on the way, the cheese is
// grated, a wrong pizza and a wrong juice wiggle back and the right ones make the customer happy; the same on a slow
// device whose frames take 200 ms; leaving in the middle of a step leaves no sound playing and nothing behind.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/MiniGame.h"
#include "PlayFixture.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/shop/PizzaOrder.h"
#include "games/shop/SauceGame.h"
#include "play/Driver.h"

namespace shopplay {
namespace pizzashoptest {
namespace {

namespace fs = std::filesystem;

class PizzaShop : public playtest::Playthrough {
protected:
    void SetUp() override {}
    void Begin(double step = play::Driver::kStep) {
        lines_.clear();
        Start({1280, 720}, {}, false, {}, step);
        ASSERT_TRUE(Driver().Open("PizzaShop")) << Output();
    }
    engine::Object* Find(const std::string& path) { return Driver().World().Find(path); }
    /// A path inside a step, from the scene's root.
    static std::string In(const std::string& step, const std::string& path) {
        return "PizzaShop/" + step + "(Clone)/" + path;
    }
    /// The step on screen, by its template's name.
    std::string Step() {
        auto sequence = GameSequenceHandler::Instance();
        return sequence && sequence->GetCurrentGame() ? sequence->GetCurrentGame()->GetObject().Name() : "";
    }
    /// Waits, as a child does, until the step is on screen and its hint shows what to do.
    bool WaitForStep(const std::string& name, double seconds = 30) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (Step() == name + "(Clone)" && HintShows(name)) return true;
            Driver().Wait(0.1);
        }
        ADD_FAILURE() << "the shop never showed " << name << ", it shows " << Step() << "\n" << Output();
        return false;
    }
    /// Whether the step has ended, or does so within the driver's limit.
    bool Ended(const std::string& step) {
        return Saw("Game Ended: " + step) || Driver().Until("log", "Game Ended: " + step);
    }
    /// Whether a hint hand of the step is showing.
    bool HintShows(const std::string& step) {
        for (const char* hand : {"Hint Hand", "Pizza Hint 1", "Pizza Hint 2", "Pizza Hint 3"})
            if (Find(In(step, std::string(hand) + "/Hand/Graphic"))) return true;
        return false;
    }
    void Picture(const std::string& name) {
        if (const char* shots = std::getenv("GILVO_SHOP_SHOTS")) {
            ASSERT_TRUE(Driver().Shot(fs::path(shots) / (name + ".png"))) << Output();
        }
    }
    std::string AtWorld(glm::vec3 world) {
        const glm::vec2 p = engine::Camera::Main()->WorldToScreen(world);
        return fmt::format("{:.4f},{:.4f}", p.x / engine::Screen::Width(), 1 - p.y / engine::Screen::Height());
    }
    std::string At(const std::string& path) {
        engine::Object* o = Find(path);
        return o ? AtWorld(o->GetTransform().Position()) : path;
    }
    /// Where the progress spots of a spreading step lie, in world units, as the child sees the uncovered pizza.
    std::vector<glm::vec3> Spots(const std::string& parent) {
        std::vector<glm::vec3> at;
        if (engine::Object* p = Find(parent))
            for (engine::Object* child : p->GetTransform().ChildObjects())
                at.push_back(child->GetTransform().Position());
        return at;
    }
    /// Rubs over every spot in turn, one short move to each, lifting the finger once on the way; then, as a child
    /// does, goes back over what is still left.
    void Rub(const std::string& parent, double perSpot) {
        auto spots = Spots(parent);
        ASSERT_FALSE(spots.empty()) << parent;
        ASSERT_TRUE(Driver().Press(AtWorld(spots.front()))) << Output();
        for (size_t i = 1; i < spots.size(); ++i) {
            if (i == spots.size() / 2) {
                ASSERT_TRUE(Driver().Release()) << Output();
                Driver().Wait(0.8);
                ASSERT_TRUE(Driver().Press(AtWorld(spots[i - 1]))) << Output();
            }
            ASSERT_TRUE(Driver().Move(AtWorld(spots[i]), perSpot)) << Output();
        }
        for (int pass = 0; pass < 4; ++pass) {
            Driver().Wait(0.3);
            for (const glm::vec3& spot : Spots(parent)) ASSERT_TRUE(Driver().Move(AtWorld(spot), perSpot)) << Output();
        }
        ASSERT_TRUE(Driver().Release()) << Output();
    }
    /// Drags a choice to the customer; a wrong one must come home and a right one stay with the customer.
    void HandOver(const std::string& path, bool right) {
        engine::Object* item = Find(path);
        ASSERT_TRUE(item) << path;
        const glm::vec3 home = item->GetTransform().Position();
        const size_t before = lines_.size();
        ASSERT_TRUE(Driver().Drag(At(path), At("Customer"), 0.8)) << Output();
        Driver().Wait(1.5);
        EXPECT_TRUE(Saw(right ? "sound right" : "sound wrong", before)) << path << "\n" << Output();
        item = Find(path);
        if (!right) {
            ASSERT_TRUE(item) << path;
            EXPECT_NEAR(home.x, item->GetTransform().Position().x, 1e-3) << "a wrong choice goes back: " << path;
        }
    }

    void Order() {
        ASSERT_TRUE(WaitForStep("Order"));
        ASSERT_TRUE(Driver().Until("object", "Bubble")) << Output();
        Driver().Wait(1);
        Picture("shop-order");
        EXPECT_TRUE(Saw("sound ding")) << Output();
        ASSERT_TRUE(Driver().Tap("Bubble")) << Output();
        ASSERT_TRUE(Ended("Order")) << Output();
    }
    void Sauce(double perSpot) {
        ASSERT_TRUE(WaitForStep("Sauce"));
        Picture("shop-sauce-start");
        // The whole pizza lies where the spoon may go.
        const auto* crust = Find(In("Sauce", "Pizza/Crust"))->GetComponent<engine::SpriteRenderer>();
        const glm::vec2 middle(crust->GetTransform().Position());
        const glm::vec2 half = crust->sprite->Size() * glm::vec2(crust->GetTransform().LossyScale()) * 0.5f;
        for (glm::vec2 corner : {middle - half, middle + half})
            EXPECT_TRUE(Tobrel::SauceGame::InPizzaArea(corner)) << corner.x << "," << corner.y;
        Rub("Sauce Spots", perSpot);
        ASSERT_TRUE(Ended("Sauce")) << Output();
        Picture("shop-sauce-done");
        EXPECT_TRUE(Saw("sound spread")) << Output();
    }
    void Cheese(double perSpot) {
        ASSERT_TRUE(WaitForStep("Cheese"));
        Picture("shop-cheese-start");
        // The progress spots lie in front of the cheese surface, so the point test finds them first.
        const float surface = Find(In("Cheese", "Cheese Surface"))->GetTransform().Position().z;
        for (const glm::vec3& spot : Spots("Cheese Spots")) EXPECT_LT(spot.z, surface);
        Rub("Cheese Spots", perSpot);
        EXPECT_TRUE(Spots("Cheese Spots").empty()) << "the whole pizza is cheesed";
        EXPECT_TRUE(Saw("sound grate")) << Output();
        Driver().Wait(1);
        Picture("shop-cheese-done");
        ASSERT_TRUE(Driver().Tap(In("Cheese", "Done"))) << Output();
        ASSERT_TRUE(Ended("Cheese")) << Output();
    }
    void Serve() {
        ASSERT_TRUE(WaitForStep("Serve"));
        const int ordered = Tobrel::PizzaGameManager::SelectedPizza();
        ASSERT_GE(ordered, 0);
        ASSERT_LT(ordered, 3);
        Picture("shop-serve");
        HandOver(In("Serve", fmt::format("Pizzas/Pizza {}", (ordered + 1) % 3 + 1)), false);
        HandOver(In("Serve", fmt::format("Pizzas/Pizza {}", ordered + 1)), true);
        Driver().Wait(1);
        Picture("shop-juices");
        HandOver(In("Serve", "Juices/Juice 1"), false);
        HandOver(In("Serve", "Juices/Juice 3"), true);
        Picture("shop-happy");
        // What the customer holds stays with the customer: handing it over again counts for nothing.
        ASSERT_TRUE(
            Driver().Drag(At(In("Serve", fmt::format("Customer/Hands/Pizza {}", ordered + 1))), At("Customer"), 0.5))
            << Output();
        ASSERT_TRUE(Find(In("Serve", "Customer/Happy"))) << "the customer is delighted";
        ASSERT_TRUE(Ended("Serve")) << Output();
    }
    void PlayThrough(double perSpot) {
        Order();
        Sauce(perSpot);
        Cheese(perSpot);
        Serve();
        ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
        Driver().Wait(3);
        EXPECT_EQ(1,
                  std::count_if(lines_.begin(), lines_.end(),
                                [](const std::string& l) { return l.find("Game Ended: Serve") != std::string::npos; }))
            << "the customer is served once\n"
            << Output();
    }
};

TEST_F(PizzaShop, FromTheOrderToAHappyCustomerByTouch) {
    Begin();
    PlayThrough(0.12);
}

TEST_F(PizzaShop, FinishesWhenFramesTakeTwoHundredMilliseconds) {
    Begin(0.2);
    PlayThrough(0.2);
}

TEST_F(PizzaShop, LeavingMidStepLeavesNoSoundAndNothingBehind) {
    for (const std::string step : {"Order", "Sauce", "Cheese", "Serve"}) {
        SCOPED_TRACE(step);
        Begin();
        if (step == "Order") {
            ASSERT_TRUE(WaitForStep("Order"));
            ASSERT_TRUE(Driver().Tap("Back")) << Output();
            Driver().Wait(0.8);
        } else {
            Order();
            if (step != "Sauce") {
                ASSERT_TRUE(WaitForStep("Sauce"));
                Rub("Sauce Spots", 0.12);
            }
            if (step == "Serve") {
                ASSERT_TRUE(WaitForStep("Cheese"));
                Rub("Cheese Spots", 0.12);
                Driver().Wait(1);
                ASSERT_TRUE(Driver().Tap(In("Cheese", "Done"))) << Output();
            }
            ASSERT_TRUE(WaitForStep(step));
            if (step == "Serve") {
                ASSERT_TRUE(Driver().Press(At(In("Serve", "Pizzas/Pizza 1"))));
                ASSERT_TRUE(Driver().Move(At("Customer"), 0.4));
            } else {
                const auto spots = Spots(step + " Spots");
                ASSERT_TRUE(Driver().Press(AtWorld(spots.front())));
                for (size_t i = 1; i < 4; ++i) ASSERT_TRUE(Driver().Move(AtWorld(spots[i]), 0.12));
                EXPECT_TRUE(Find(step + "(Clone)")->GetComponent<engine::AudioSource>()->IsPlaying())
                    << "the tool sounds while the finger works";
            }
            // The back key with the finger still down, as a child leaves in a hurry.
            Driver().Back();
            Driver().Wait(0.8);
            ASSERT_TRUE(Driver().Release());
        }
        ConfirmLeave();
        if (HasFatalFailure()) return;
        for (const char* left : {"Order(Clone)", "Sauce(Clone)", "Cheese(Clone)", "Serve(Clone)", "Customer", "Spoon",
                                 "Grater", "Pizzas", "Hint Hand", "Bubble", "shred_a", "shred_b", "shred_c"})
            EXPECT_EQ(nullptr, Find(left)) << left << " was left behind";
        auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
        ASSERT_TRUE(audio);
        EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a shop sound still plays";
        EXPECT_EQ(0, Driver().Faults()) << Output();
        driver_.reset();
    }
}

}  // namespace
}  // namespace pizzashoptest
}  // namespace shopplay
