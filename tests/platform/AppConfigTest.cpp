/*
 * Checks the YAML configuration loader by writing short texts to a temporary gilvo.yaml and
 * loading them back. Good input is compared value by value with the returned config; bad input
 * must give no config and an error that starts with the file and line. Language and region fall
 * back to the system locale, so the test of the defaults pins LC_ALL first. The last test hands
 * the loader paths that cannot be read as ordinary files.
 */
#include "platform/AppConfig.h"

#include "platform/Locale.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testing_support;

namespace {

// Gives nullopt when the loader refuses the text, with the reason in `error`. The fixed name
// gilvo.yaml matters: RefusesBadInputByName builds the expected start of the message from it.
std::optional<platform::AppConfig> Load(const TempFolder& folder, std::string_view yaml, std::string* error) {
    auto file = folder / "gilvo.yaml";
    WriteText(file, yaml);
    return platform::LoadAppConfig(file, error);
}

// A text with only a comment holds no map at all, yet it is accepted. LC_ALL is set so that the
// result does not hang on the machine: pt_BR.UTF-8 gives language pt and region BR.
TEST(AppConfig, AnEmptyFileGivesTheDefaults) {
    TempFolder folder;
    ScopedEnv lang("LC_ALL", "pt_BR.UTF-8");
    std::string error;
    auto config = Load(folder, "# nothing set\n", &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->language, "pt");
    EXPECT_EQ(config->region, "BR");
    EXPECT_EQ(config->ads, platform::AdsMode::Off);
    EXPECT_FALSE(config->probeUrl || config->remoteConfig || config->siteUrl || config->supportMail ||
                 config->catalogueUrl || config->galleryDir);
}

// Codes are brought to one case whatever the file says: DE becomes de and at becomes AT. The other
// values must come back exactly as written.
TEST(AppConfig, ReadsEveryKey) {
    TempFolder folder;
    std::string error;
    auto config = Load(folder,
                       "language: DE\n"
                       "region: at\n"
                       "ads: sample\n"
                       "probeUrl: http://127.0.0.1:8080/ok\n"
                       "remoteConfig: remote.json\n"
                       "siteUrl: https://example.org/\n"
                       "supportMail: help@example.org\n"
                       "catalogueUrl: https://example.org/apps.json\n"
                       "galleryDir: /tmp/gallery\n",
                       &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->language, "de");
    EXPECT_EQ(config->region, "AT");
    EXPECT_EQ(config->ads, platform::AdsMode::Sample);
    EXPECT_EQ(config->probeUrl, "http://127.0.0.1:8080/ok");
    EXPECT_EQ(config->remoteConfig, "remote.json");
    EXPECT_EQ(config->siteUrl, "https://example.org/");
    EXPECT_EQ(config->supportMail, "help@example.org");
    EXPECT_EQ(config->catalogueUrl, "https://example.org/apps.json");
    EXPECT_EQ(config->galleryDir, std::filesystem::path("/tmp/gallery"));
}

// A bare key and ~ are both null in YAML and count as not given. A quoted empty string is a value,
// and is refused for remoteConfig in the test below.
TEST(AppConfig, AnEmptyValueKeepsTheDefault) {
    TempFolder folder;
    std::string error;
    auto config = Load(folder, "probeUrl:\nads: ~\n", &error);
    ASSERT_TRUE(config) << error;
    EXPECT_FALSE(config->probeUrl);
    EXPECT_EQ(config->ads, platform::AdsMode::Off);
}

TEST(AppConfig, RefusesBadInputByName) {
    struct Case {
        const char* yaml;
        const char* message;
        int line;
    };
    // The ads words are compared as written, so Off is refused where off is taken. A message here
    // may be only a part of the real one.
    const Case cases[] = {
        {"ads: off\nadz: off\n", "unknown key \"adz\"", 2},
        {"ads: yes\n", "\"ads\" must be off or sample, not \"yes\"", 1},
        {"ads: Off\n", "\"ads\" must be off or sample, not \"Off\"", 1},
        {"ads: [off]\n", "\"ads\" must be a single value", 1},
        {"ads: off\nads: sample\n", "\"ads\" is given twice", 2},
        {"language: German\n", "\"language\" must be a language code like de, not \"German\"", 1},
        {"region: Russia\n", "\"region\" must be a region code like RU, not \"Russia\"", 1},
        {"probeUrl: ftp://example.org\n", "\"probeUrl\" must be an http or https URL, not \"ftp://example.org\"", 1},
        {"siteUrl: example.org\n", "\"siteUrl\" must be an http or https URL", 1},
        {"catalogueUrl: \"https://a b\"\n", "\"catalogueUrl\" must be an http or https URL", 1},
        {"supportMail: help@example.org?cc=x@y.z\n", "\"supportMail\" must be a mail address", 1},
        {"supportMail: example.org\n", "\"supportMail\" must be a mail address", 1},
        {"\n\nremoteConfig: \"\"\n", "\"remoteConfig\" must not be empty", 3},
        {"- ads\n", "must be a map", 1},
        {"ads: off\n  bad: [\n", "", 2},  // not YAML: the parser's own message, with its place
    };
    for (const Case& c : cases) {
        TempFolder folder;
        std::string error;
        EXPECT_FALSE(Load(folder, c.yaml, &error)) << c.yaml;
        // An empty message is found in any text, so the row with broken YAML checks only the
        // place.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        std::string place = (folder / "gilvo.yaml").string() + ":" + std::to_string(c.line) + ":";
        // Searching backwards from position 0 can match only at the very start, so the place has
        // to lead the message.
        EXPECT_EQ(error.rfind(place, 0), 0u) << "want " << place << " in: " << error;
    }
}

TEST(AppConfig, AMissingFileAPipeOrADeviceIsAnErrorAtOnce) {
    TempFolder folder;
    // A pipe nobody writes to would hold the start for ever; a device would grow without end.
    ASSERT_EQ(::mkfifo((folder / "pipe.yaml").c_str(), 0600), 0);
    // Coming back from the call is half of the check: an open that waited on the pipe, or a read
    // of /dev/zero to its end, would hang the test here.
    const std::filesystem::path files[] = {folder / "none.yaml", folder / "pipe.yaml", "/dev/zero"};
    for (const auto& file : files) {
        LogRecorder log;
        std::string error;
        EXPECT_FALSE(platform::LoadAppConfig(file, &error)) << file;
        EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
    }
}

}  // namespace
