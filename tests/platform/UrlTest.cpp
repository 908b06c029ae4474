/*
 * Checks which links OpenUrl lets through, how it starts the system's opener, and how text is
 * percent-encoded for a URL. Tests on the UrlTest fixture install a recorder that receives
 * accepted links. The plain OpenUrl tests install none, so a real xdg-open is looked up, and they
 * point PATH at a temporary folder to control what is found.
 */
#include "platform/Url.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace testing_support;

namespace {

/// Routes OpenUrl into a list for the length of a test.
class UrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetUrlRecorder([this](std::string_view url) { recorded.emplace_back(url); });
    }
    // The recorder captures this fixture, so it must go before the fixture does; the tests without
    // a recorder also depend on its removal.
    void TearDown() override { platform::SetUrlRecorder(nullptr); }

    std::vector<std::string> recorded;
};

TEST_F(UrlTest, OnlyWebMailAndStoreLinksPass) {
    const char* accepted[] = {"http://example.org", "HTTPS://example.org/a?b=c", "mailto:help@example.org?subject=Hi",
                              "market://details?id=app"};
    for (const char* url : accepted) EXPECT_TRUE(platform::OpenUrl(url)) << url;
    // Links arrive in order and unchanged: the scheme is matched without regard to case, yet HTTPS
    // is not rewritten to lower case.
    EXPECT_EQ(recorded, std::vector<std::string>(std::begin(accepted), std::end(accepted)));

    recorded.clear();
    const std::string refused[] = {"file:///etc/passwd",
                                   "javascript:alert(1)",
                                   "ftp://example.org",
                                   "example.org",
                                   "",
                                   "/usr/bin/xterm",
                                   "-e:http",
                                   std::string("https://a\0b", 11),
                                   "https://a\nb"};
    for (const std::string& url : refused) {
        LogRecorder log;
        EXPECT_FALSE(platform::OpenUrl(url)) << url;
        EXPECT_EQ(log.Count(platform::LogKind::Warning), 1) << url;
    }
    EXPECT_TRUE(recorded.empty());
}

TEST(OpenUrl, HandsTheLinkOverAsOneArgumentWithoutAShell) {
    TempFolder folder;
    // The script writes args.tmp and then renames it, so once this name exists its content is
    // complete.
    auto out = folder / "args";
    auto opener = folder / "xdg-open";
    // A stand-in opener that writes down how many arguments it got and the first one.
    WriteText(opener, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"" + out.string() + ".tmp\"\n/bin/mv \"" +
                          out.string() + ".tmp\" \"" + out.string() + "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // With only this folder on PATH the script is the xdg-open that is found, and it has to name
    // mv by its full path.
    ScopedEnv path("PATH", folder.Path().string());

    // A shell would split this at the space and the semicolon, create "pwned" and run id twice.
    const std::string url = "https://example.org/?q=a b;touch " + (folder / "pwned").string() + "&x=$(id)`id`";
    LogRecorder log;
    ASSERT_TRUE(platform::OpenUrl(url));
    // OpenUrl does not wait for the opener to finish, so this polls for up to 500 x 10 ms = 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadText(out), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(OpenUrl, AMissingOpenerIsReported) {
    // The emulator starts a child as a plain copy of the process, so a start that fails is not told back.
    if (std::getenv("GILVO_EMULATOR")) GTEST_SKIP() << "under the emulator a failed start of a program is not told";
    TempFolder empty;
    ScopedEnv path("PATH", empty.Path().string());
    LogRecorder log;
    EXPECT_FALSE(platform::OpenUrl("https://example.org"));
    EXPECT_EQ(log.Count(platform::LogKind::Error), 1);
}

TEST(EscapeUrlComponent, EncodesAllButUnreserved) {
    EXPECT_EQ(platform::EscapeUrlComponent("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(platform::EscapeUrlComponent("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
    // Encoding works on bytes: ë is C3 AB in UTF-8 and becomes two escapes, and the newline keeps
    // its leading zero as %0A.
    EXPECT_EQ(platform::EscapeUrlComponent("Zoë\n"), "Zo%C3%AB%0A");
    // The length is given because a view built from the pointer alone would stop at the zero byte
    // and be empty.
    EXPECT_EQ(platform::EscapeUrlComponent(std::string_view("\0", 1)), "%00");
}

}  // namespace
