#pragma once
// What the recipe playthroughs share: a driver entering the game through the menus, the recipe's animation state,
// waiting as a child waits, touching objects where they are drawn, tracing along a step's figure, pictures on request,
// and leaving mid-step.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "PlayFixture.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "TraceAlong.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "play/Driver.h"

namespace recipeplay {

class RecipePlay : public playtest::Playthrough {
protected:
    /// `scene` is the game's scene; `root` the path of the recipe's animated object.
    RecipePlay(std::string scene, std::string root) : scene_(std::move(scene)), root_(std::move(root)) {}

    void SetUp() override {}  // each test starts the app at the frame step it needs
    void Start(double step = 1.0 / 60, glm::ivec2 size = {1280, 720}) {
        lines_.clear();
        Playthrough::Start(size, {}, false, {}, step);
        ASSERT_TRUE(driver_->Open(scene_)) << Output();
    }
    virtual engine::Object* Find(const std::string& path) { return Driver().World().Find(path); }
    engine::Animator& Recipe() {
        engine::Object* root = Driver().World().Find(root_);
        if (!root) throw std::runtime_error("no recipe\n" + Output());
        return *root->GetComponent<engine::Animator>();
    }
    std::string State() { return Recipe().GetCurrentState(0).name; }
    /// Waits until the recipe's animation stands in a state, as a child waits for the next thing to do.
    bool WaitFor(const std::string& state, double seconds = 20) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (State() == state) {
                Driver().Wait(0.2);  // the step arms itself on the state's first frames
                return true;
            }
            Driver().Wait(0.1);
        }
        ADD_FAILURE() << "the recipe never reached " << state << ", it is in " << State() << "\n" << Output();
        return false;
    }
    /// Taken only when GILVO_RECIPE_SHOTS names a folder.
    void Picture(const std::string& name) {
        if (const char* shots = std::getenv("GILVO_RECIPE_SHOTS")) {
            ASSERT_TRUE(Driver().Shot(std::filesystem::path(shots) / (name + ".png"))) << Output();
        }
    }
    /// Where an object is on the screen, as a finger finds it: under the hint hand too, which takes no touch. A
    /// target that is no object is taken to be a screen point already.
    std::string At(const std::string& name) {
        engine::Object* o = Find(name);
        if (!o) return name;
        return AtWorld(o->GetTransform().Position());
    }
    std::string AtWorld(glm::vec3 world) { return playtrace::ScreenAt(world); }
    /// Traces a tracing step's figure by touch once its brush has come to the start; `picture`, if given, names a
    /// picture taken halfway.
    void Trace(const std::string& step, const std::string& picture = "") {
        Driver().Wait(0.5);
        engine::Object* figure = Find(step + "/Figure");
        ASSERT_NE(nullptr, figure) << step << " is not showing\n" << Output();
        // As in every trace: a start dot under the brush and an arrow before the finger comes, and once the child
        // waits a finger gliding along the stroke, for which the hint hand makes way.
        auto shown = [&](const std::string& cue) {
            engine::Object* o = Find(step + "/Cues/" + cue);
            return o && o->GetComponent<engine::SpriteRenderer>()->Enabled();
        };
        EXPECT_TRUE(shown("Start Dot") && shown("Arrow")) << step;
        EXPECT_FALSE(shown("Hint")) << step;
        Driver().Wait(2.2);
        EXPECT_TRUE(shown("Hint")) << step;
        if (engine::Object* hand = Find("Hint Hand")) {
            EXPECT_FALSE(hand->GetComponent<BexaBase::GameUtils::HandTutorialHandler>()->Showing()) << step;
        }
        auto* shape = figure->GetComponent<Arclet::GeometryContainer>();
        ASSERT_NE(nullptr, shape);
        playtrace::TraceAlong(
            Driver(), *shape, [this] { return Output(); },
            [this, picture] {
                if (!picture.empty()) Picture(picture);
            });
    }
    void Carry(const std::string& from, const std::string& to) {
        ASSERT_TRUE(Driver().Drag(At(from), At(to), 0.8)) << Output();
    }
    /// The back key and the quit dialog's yes, back on the selection screen: the recipe must be gone.
    void Leave() {
        LeaveGame();
        if (HasFatalFailure()) return;
        EXPECT_EQ(nullptr, Driver().World().Find(root_)) << Output();
        auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
        ASSERT_TRUE(audio);
        EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a recipe sound still plays";
    }

private:
    std::string scene_, root_;
};

}  // namespace recipeplay
