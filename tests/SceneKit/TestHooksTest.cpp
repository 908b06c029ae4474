// The development buttons for the framework's dialogs, in the running app: each opens what it names, with its
// sample texts, and its buttons say which was pressed.

#include "../Quibbo/ParentalGate/FrameworkPlay.h"
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"
#include "SceneKit/AppIconService.h"
#include "SceneKit/TestHooks.h"
#include "engine/ui/Text.h"

namespace frameworkplay {
namespace testhookstest {
namespace {

// Calls the framework's development hooks from code inside the started app, then judges them by
// what is shown on screen and what text was reported. Both tests call Start and let some time pass
// before they use the world. The helper component is made on the first call to Hooks and kept for
// the rest of the test, while the popup handler is looked up afresh at each use and must be
// findable even when its popup is closed.
class TestHooks : public FrameworkPlay {
protected:
    TestingPluginHandler& Hooks() {
        if (!hooks_) hooks_ = &Driver().World().CreateObject("Dialog Tester").AddComponent<TestingPluginHandler>();
        return *hooks_;
    }
    Quibbo::PopUpDialogHandler& Dialog() { return *Driver().World().FindComponent<Quibbo::PopUpDialogHandler>(); }
    std::string Button(const char* which) {
        return TextOf(std::string(kCanvas) + "PopUp Dialog/Buttons/" + which + "/Label");
    }
    bool Open() { return Dialog().popUpDailog->ActiveInHierarchy(); }

    TestingPluginHandler* hooks_ = nullptr;
};

TEST_F(TestHooks, EachButtonOpensItsDialogAndReportsTheChoice) {
    Start();
    Driver().Wait(1.5);

    // The gate, and what runs once a grown-up passes it.
    Hooks().OpenParentalGate();
    Driver().Wait(0.7);
    ASSERT_TRUE(Shown("Parental Gate"));
    // Opening the gate must not run the guarded action by itself; the text may appear after the
    // adult's answer has been typed.
    EXPECT_FALSE(Saw("After access"));
    Type(Adult());
    Driver().Wait(3);
    EXPECT_TRUE(Saw("After access")) << Output();
    EXPECT_FALSE(Shown("Parental Gate"));

    // The settings, straight away: this is why no shipped scene carries these buttons.
    Hooks().ShowSettings();
    Driver().Wait(0.7);
    EXPECT_TRUE(Shown("Settings Panel"));
    Driver().Back();
    Driver().Wait(1);
    EXPECT_FALSE(Shown("Settings Panel"));

    struct Case {
        // A pointer to member lets the table choose the hook. An empty label means that button
        // must be hidden, and an empty tap means there is nothing to press.
        void (TestingPluginHandler::*show)();
        std::string title, message, positive, negative, tap, heard;
    };
    const Case cases[] = {
        {&TestingPluginHandler::ShowPopUpWithDoubleButton, "Notice", "New update available", "Download", "Cancel",
         "Negative", "Cancel Clicked"},
        {&TestingPluginHandler::ShowPopUpWithDoubleButton, "Notice", "New update available", "Download", "Cancel",
         "Positive", "Download Clicked"},
        {&TestingPluginHandler::ShowPopUpWithSingleButton, "Success", "Your request has been completed.", "Continue",
         "", "Positive", "Button clicked!!!"},
        {&TestingPluginHandler::ShowPopUpWithNoButton, "Please wait..", "Processing your request", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + " " + c.tap);
        (Hooks().*c.show)();
        Driver().Wait(0.8);
        ASSERT_TRUE(Open());
        EXPECT_EQ(c.title, Dialog().titleField->text);
        EXPECT_EQ(c.message, Dialog().messageField->text);
        EXPECT_EQ(!c.positive.empty(), Dialog().positiveBtn->GetObject().ActiveInHierarchy());
        EXPECT_EQ(!c.negative.empty(), Dialog().negativeBtn->GetObject().ActiveInHierarchy());
        if (!c.positive.empty()) {
            EXPECT_EQ(c.positive, Button("Positive"));
        }
        if (!c.negative.empty()) {
            EXPECT_EQ(c.negative, Button("Negative"));
        }
        // The row without buttons leaves its dialog open, so it stands last in the table, where no
        // later row has to open over it.
        if (c.tap.empty()) continue;
        // Comparing with the count before the tap ignores earlier reports of the same text and
        // also fails if one press is reported twice.
        const int before = Count(c.heard);
        ASSERT_TRUE(TapUi(std::string(kCanvas) + "PopUp Dialog/Buttons/" + c.tap)) << Output();
        Driver().Wait(0.8);
        EXPECT_EQ(before + 1, Count(c.heard)) << Output();
        EXPECT_FALSE(Open());
    }
}

TEST_F(TestHooks, TheIconHookAsksForTheNamedIconAndChangesNothingElse) {
    Start();
    Driver().Wait(0.5);
    auto& icons = SceneKit::AppIconService::Instance();
    // The service is a single shared instance, so requests are cleared before the test and again
    // after it.
    icons.Clear();
    // The leading colons are needed: inside a fixture, plain Test would name the test framework's
    // own base class.
    auto& hook = Driver().World().CreateObject("Icon Tester").AddComponent<::Test>();
    hook.SwitchIcon("Christmas");
    hook.SwitchIcon("Default");
    EXPECT_EQ((std::vector<std::string>{"Christmas", "Default"}), icons.Requests());
    EXPECT_FALSE(Open());
    icons.Clear();
}

}  // namespace
}  // namespace testhookstest
}  // namespace frameworkplay
