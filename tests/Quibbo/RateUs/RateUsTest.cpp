// The rate-us dialogs: a low rating leads through the gate to a well-escaped mail, a high one to the store, and
// a rating belongs to one showing of the five-star dialog.

#include "../ParentalGate/FrameworkPlay.h"
#include "Quibbo/Modules/RateUs/EmailHandler.h"
#include "Quibbo/Modules/RateUs/RateUsDialogHandler.h"
#include "Quibbo/PluginManager.h"
#include "platform/Settings.h"
#include "platform/Url.h"

namespace frameworkplay {
namespace rateustest {
namespace {

using Lumisk::FeedBack::EmailHandler;

class RateUs : public FrameworkPlay {
protected:
    // Looked up afresh on each call, because a reference belongs to the running app and would
    // dangle after another Start.
    RateUsDialogHandler& Handler() { return *Find("PluginManager")->GetComponent<RateUsDialogHandler>(); }
    // An absent entry reads as 0, so a fresh data folder and a rating that was not stored look the
    // same here.
    int Rated() { return platform::Settings::Instance().GetInt("Rated", 0); }
};

TEST_F(RateUs, ALowRatingLeadsThroughTheGateToAnEscapedMail) {
    Start("supportMail: help@example.com\n");
    Handler().OpenRateUsDialog();
    Driver().Wait(0.7);
    ASSERT_TRUE(Shown("Rate Us Dialog"));
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Rate Us Dialog/Stars/Star2")) << Output();
    EXPECT_TRUE(Saw("event custom_rateus_popup user_action=2_star_clicked"));
    Driver().Wait(1.2);
    ASSERT_TRUE(Shown("Parental Gate")) << Output();
    // The mail must wait for the gate: no link may have been opened before an adult's year is
    // typed.
    EXPECT_TRUE(Urls().empty());
    Type(Adult());
    Driver().Wait(2.5);
    const auto urls = Urls();
    ASSERT_EQ(1u, urls.size()) << Output();
    std::string body;
    // Eleven escaped line breaks, 66 characters, stand ahead of the escaped system information.
    for (int i = 0; i < 11; ++i) body += "%0D%0A";
    body += platform::EscapeUrlComponent(Lumisk::FeedBack::SystemInformation::GetSystemInfo());
    EXPECT_EQ("mailto:help@example.com?subject=FeedBack%20-%20Gilvo%20Games&body=" + body, urls[0]);
    // A low rating leaves the stored flag at 0; only the tests that choose four or five stars end
    // with 1.
    EXPECT_EQ(0, Rated());

    // A typed plus stays a plus and a space is never one; the support block is there.
    const std::string link = EmailHandler::MailLink("1+1 = 2 & more?");
    // Each reserved character has to be escaped: a bare & would start a new parameter and cut the
    // body off after the 2.
    EXPECT_NE(std::string::npos, link.find("&body=1%2B1%20%3D%202%20%26%20more%3F%0D%0A")) << link;
    EXPECT_EQ(std::string::npos, link.find('+'));
    EXPECT_NE(std::string::npos, link.find("App%20Version%3A%200.1.0")) << link;
}

TEST_F(RateUs, WithoutAnAddressOrSiteNothingOpens) {
    Start();
    // Both calls go straight to the link without passing the gate, so the missing configuration
    // alone keeps anything from opening.
    EmailHandler::SendEmail("hello");
    PluginManager::Instance->OpenPrivacyPolicy(false, false);
    Driver().Wait(0.1);
    EXPECT_TRUE(Urls().empty());
    EXPECT_TRUE(Saw("No support mail address is configured"));
    EXPECT_TRUE(Saw("No site address is configured: privacypolicy.php"));
}

TEST_F(RateUs, TheTermsPageOpensOnlyOnceTheGateIsPassed) {
    Start("siteUrl: https://example.com/gilvo/\n");
    PluginManager::Instance->OpenTermsOfService(true, true);
    Driver().Wait(0.7);
    Type(Child());
    // Lets the refused year clear from the slots before four new digits are typed into the same
    // gate.
    Driver().Wait(1);
    EXPECT_TRUE(Urls().empty());
    Type(Adult());
    Driver().Wait(2.5);
    ASSERT_EQ(1u, Urls().size()) << Output();
    EXPECT_EQ("https://example.com/gilvo/terms_of_service.php", Urls()[0]);
}

TEST_F(RateUs, AHighRatingGoesToTheStoreAndIsNotAskedAgain) {
    Start();
    Handler().OpenRateUsDialog();
    Driver().Wait(0.7);
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Rate Us Dialog/Stars/Star5")) << Output();
    Driver().Wait(0.7);
    // Comparing the whole list also proves that the store was opened exactly once.
    EXPECT_EQ(std::vector<std::string>{"market://details?id=com.gilvo.cooking"}, Urls());
    EXPECT_EQ(1, Rated());
    EXPECT_FALSE(Shown("Rate Us Dialog"));
    // With the rating stored, the same call now takes the native path instead of showing the stars
    // again.
    PluginManager::Instance->ShowRateUsDialog();
    Driver().Wait(0.7);
    EXPECT_TRUE(Saw("Native Rateus Called"));
    EXPECT_FALSE(Shown("Rate Us Stars"));
    EXPECT_TRUE(Saw("PlayStoreNotFound")) << "this build has no review service";
}

// Three showings tell the cases apart: star then Close, Rate without a star, star then Rate. The
// stored value must read 0, 0 and 1; a star remembered from the first showing would already store
// 1 in the second.
TEST_F(RateUs, AStarFromAnEarlierShowingIsForgotten) {
    Start();
    const std::string stars = std::string(kCanvas) + "Rate Us Stars/";
    PluginManager::Instance->ShowRateUsDialog();
    EXPECT_TRUE(Saw("Custom Rateus Called"));
    Driver().Wait(3.4);  // the stars sweep on and off, and the close button grows in late
    ASSERT_TRUE(TapUi(stars + "Stars/Star4")) << Output();
    ASSERT_TRUE(TapUi(stars + "Close")) << Output();
    Driver().Wait(0.7);
    EXPECT_EQ(0, Rated());

    PluginManager::Instance->ShowRateUsDialog();
    Driver().Wait(3.4);
    ASSERT_TRUE(TapUi(stars + "Buttons/Rate")) << Output();
    Driver().Wait(0.7);
    EXPECT_EQ(0, Rated()) << "no star was chosen this time";
    EXPECT_FALSE(Shown("Rate Us Stars"));

    // This round proves that the 0 above came from the missing star and not from a Rate button
    // that does nothing.
    PluginManager::Instance->ShowRateUsDialog();
    Driver().Wait(3.4);
    ASSERT_TRUE(TapUi(stars + "Stars/Star4")) << Output();
    ASSERT_TRUE(TapUi(stars + "Buttons/Rate")) << Output();
    Driver().Wait(0.7);
    EXPECT_EQ(1, Rated());
}

}  // namespace
}  // namespace rateustest
}  // namespace frameworkplay
