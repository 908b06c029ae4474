// A tour by touch through the menus, the parental gate and the settings into every game, played a little and left:
// no sound may start twice at one moment anywhere on the way.

#include <fmt/format.h>

#include <map>
#include <regex>

#include "PlayFixture.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/World.h"

namespace playtest {
namespace tourtest {
namespace {

constexpr const char* kCanvas = "PluginManager/Common Canvas/";

class Tour : public Playthrough {
protected:
    void SetUp() override { Start({1280, 720}, {}, false); }

    bool On(const char* scene) {
        auto* s = Driver().World().FindScene(scene);
        return s && s->IsLoaded();
    }
    /// Each sound that started more than once in one frame (the driver prints a frame's time), with its count.
    std::vector<std::string> Doubled() const {
        static const std::regex kSound(R"(^\[([0-9.]+)\] sound (.+)$)");
        std::map<std::pair<std::string, std::string>, int> starts;
        for (const auto& line : lines_) {
            std::smatch m;
            if (std::regex_match(line, m, kSound)) ++starts[{m[1], m[2]}];
        }
        std::vector<std::string> doubled;
        for (const auto& [at, count] : starts)
            if (count > 1) doubled.push_back(fmt::format("{} x{} at {}", at.second, count, at.first));
        return doubled;
    }
    int Sounds() const {
        int n = 0;
        for (const auto& line : lines_) n += line.find("] sound ") != std::string::npos;
        return n;
    }
    /// Through the gate on home into the settings and out again, as a grown-up does.
    void VisitSettings() {
        ASSERT_TRUE(Driver().Tap("Home/UI/Settings")) << Output();
        Driver().Wait(0.8);
        ASSERT_NO_FATAL_FAILURE(PassGate());
        Driver().Wait(1);
        ASSERT_TRUE(Driver().Tap(std::string(kCanvas) + "Settings Panel/Close")) << Output();
        Driver().Wait(1);
    }
    /// Whether a finger on the object would touch it: it is on screen and nothing covers it.
    bool Reachable(const std::string& path) {
        glm::vec2 p;
        engine::Object* object = nullptr;
        std::string why;
        if (!Driver().Resolve(path, p, &object, &why)) return false;
        for (engine::Object* hit = engine::PointerSystem::Instance().Pick(p); hit; hit = hit->Parent())
            if (hit == object) return true;
        return false;
    }
    /// Out of a game as a child would: the back key and the dialog's yes, closing the rating dialog if it comes.
    void Leave(const std::string& game) {
        const std::string close = std::string(kCanvas) + "Rate Us Stars/Close";
        const std::string yes = std::string(kCanvas) + "Game Quit/Buttons/Yes";
        for (int attempt = 0; attempt < 10 && On(game.c_str()); ++attempt) {
            if (Reachable(close))
                ASSERT_TRUE(Driver().Tap(close)) << Output();
            else if (Reachable(yes))
                ASSERT_TRUE(Driver().Tap(yes)) << Output();
            else
                Driver().Back();
            for (int i = 0; i < 90 && On(game.c_str()); ++i) Driver().Frames(1);
        }
        ASSERT_FALSE(On(game.c_str())) << "still in " << game << "\n" << Output();
        Driver().Wait(1);
    }
};

TEST_F(Tour, NoSoundStartsTwiceAtOneMomentThroughTheMenusAndEveryGame) {
    ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
    Driver().Wait(1);
    VisitSettings();
    for (const std::string& game : play::Driver::OfferedGames()) {
        ASSERT_TRUE(Driver().Open(game)) << game << "\n" << Output();
        Driver().Monkey(4, true);  // a few seconds of touches on the game itself
        Leave(game);
    }
    EXPECT_GT(Sounds(), 100) << "the tour was heard";
    const auto doubled = Doubled();
    EXPECT_TRUE(doubled.empty()) << ::testing::PrintToString(doubled) << "\n" << Output();
}

}  // namespace
}  // namespace tourtest
}  // namespace playtest
