// The grown-ups' gate: who is admitted, and the home gear that opens the settings only behind it, by touch.

#include "FrameworkPlay.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"

namespace frameworkplay {
namespace parentalgatetest {
namespace {

using Back = Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;
using Status = Quibbo::Modules::ParentalGate::Scripts::ParentalGateHandler::AccessStatus;

TEST(ParentalGateJudge, AdmitsAgesEighteenToOneHundredOnly) {
    using Gate = Quibbo::Modules::ParentalGate::Scripts::ParentalGateHandler;
    struct Case {
        std::string typed;
        Status expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"2007", Status::AccessGranted},  // 18 in 2025: the youngest admitted
             {"1925", Status::AccessGranted},  // 100: the oldest
             {"2008", Status::AccessDenied},
             {"1924", Status::AccessDenied},
             {"2030", Status::AccessDenied},  // a future year gives a negative age
             {"0000", Status::AccessDenied},
             {"99999999999", Status::AccessUnknown},  // more than a whole number holds
         })
        EXPECT_EQ(c.expected, Gate::Judge(c.typed, 2025)) << c.typed;
}

class ParentalGate : public FrameworkPlay {};

TEST_F(ParentalGate, TheHomeGearOpensTheSettingsOnlyAfterAnAdultsYear) {
    Start();
    ASSERT_TRUE(TapUi("Home/UI/Settings")) << Output();
    Driver().Wait(0.7);
    EXPECT_TRUE(Shown("Parental Gate"));
    EXPECT_TRUE(Saw("event setting_button_clicked")) << Output();
    EXPECT_EQ(Back::PopUps::ParentalGate, Back::CurrentPopUp());

    // A child's year: red, a shake, and the gate stays for another try; nothing opens.
    Type(Child());
    EXPECT_TRUE(Saw("Access denied!"));
    EXPECT_EQ(glm::vec4(1, 0, 0, 1),
              Find(std::string(kCanvas) + "Parental Gate/Slots/Slot1/Digit")->GetComponent<engine::Text>()->color);
    Driver().Wait(3);
    EXPECT_TRUE(Shown("Parental Gate"));
    EXPECT_FALSE(Shown("Settings Panel"));
    EXPECT_EQ("-", TextOf(std::string(kCanvas) + "Parental Gate/Slots/Slot4/Digit"));

    Type(Adult());
    EXPECT_TRUE(Saw("Access granted!")) << Output();
    // The gate stops being the open popup as soon as it starts to leave, so the next back press is not lost.
    Driver().Wait(1.6);
    EXPECT_EQ(Back::PopUps::None, Back::CurrentPopUp());
    EXPECT_FALSE(Shown("Settings Panel"));
    Driver().Wait(1.2);
    EXPECT_TRUE(Shown("Settings Panel")) << Output();
    EXPECT_FALSE(Shown("Parental Gate"));
    EXPECT_EQ(Back::PopUps::Settings, Back::CurrentPopUp());
}

TEST_F(ParentalGate, BackspaceClearsTheLastDigitAndTheCloseButtonRunsNothing) {
    Start();
    ASSERT_TRUE(TapUi("Home/UI/Settings")) << Output();
    Driver().Wait(0.7);
    const std::string slots = std::string(kCanvas) + "Parental Gate/Slots/";
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Parental Gate/Backspace"));  // nothing to clear: only a click
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Parental Gate/Keypad/Row1/K1"));
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Parental Gate/Keypad/Row2/K9"));
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Parental Gate/Backspace"));
    EXPECT_EQ("1", TextOf(slots + "Slot1/Digit"));
    EXPECT_EQ("-", TextOf(slots + "Slot2/Digit"));
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Parental Gate/Close"));
    Driver().Wait(3);
    EXPECT_FALSE(Shown("Parental Gate"));
    EXPECT_FALSE(Shown("Settings Panel"));
    EXPECT_EQ(Back::PopUps::None, Back::CurrentPopUp());
}

}  // namespace
}  // namespace parentalgatetest
}  // namespace frameworkplay
