/*
 * Checks a key-value store kept as one flat JSON object in settings.json: typed reads, damaged
 * files and failing saves. Settings::Open fills the process-wide Instance() from a folder, so
 * opening the same folder again acts as a restart: only what Save() wrote comes back. The tests
 * also judge results from outside, by reading the raw file, listing the folder and counting the
 * lines logged while a LogRecorder lives.
 */
#include "platform/Settings.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "platform/Files.h"

using namespace testing_support;
using platform::Settings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Open(folder.Path()); }
    // Instance() outlives the fixture but the folder does not, so an unbound object takes its
    // place before the folder is removed.
    void TearDown() override { Settings::Instance() = Settings(); }

    std::filesystem::path File() const { return folder / "settings.json"; }

    TempFolder folder;
};

TEST_F(SettingsTest, ValuesSurviveASaveWithTheirTypes) {
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.File(), File());
    settings.SetInt("level", 3);
    settings.SetInt("coins", -2147483647 - 1);
    settings.SetFloat("volume", 0.1f);
    settings.SetFloat("whole", 2.0f);
    settings.SetString("name", "Zoë \"chef\"");
    ASSERT_TRUE(settings.Save());

    Settings::Open(folder.Path());
    Settings& again = Settings::Instance();
    EXPECT_EQ(again.GetInt("level"), 3);
    EXPECT_EQ(again.GetInt("coins"), -2147483647 - 1);
    // Exact comparison holds because the decimal 0.1 reads back as the very float it was written
    // from.
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetFloat("whole"), 2.0f);
    EXPECT_EQ(again.GetString("name"), "Zoë \"chef\"");

    // A value of another type answers the fallback; a whole number still reads as a float.
    EXPECT_EQ(again.GetInt("volume", -1), -1);
    EXPECT_EQ(again.GetInt("whole", -1), -1);
    EXPECT_EQ(again.GetInt("name", -1), -1);
    EXPECT_EQ(again.GetString("level", "none"), "none");
    EXPECT_EQ(again.GetFloat("level"), 3.0f);
    EXPECT_EQ(again.GetFloat("missing", 7.5f), 7.5f);

    // One flat object; ints are written as ints and floats as their shortest decimal.
    std::string text = ReadText(File());
    auto json = nlohmann::json::parse(text);
    ASSERT_TRUE(json.is_object());
    EXPECT_TRUE(json["level"].is_number_integer());
    EXPECT_TRUE(json["whole"].is_number_float());
    // The comma belongs to the search: the float widened to a double would print as
    // 0.10000000149011612, which begins alike but does not match.
    EXPECT_NE(text.find("\"volume\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;
}

TEST_F(SettingsTest, HandWrittenNumbersOutsideIntRangeFallBack) {
    // The low 32 bits of 4294967296 (2^32) are all zero, so plain narrowing would answer 0 instead
    // of the fallback -1. 2147483647 is the largest value that must still be read.
    WriteText(File(), R"({"big": 4294967296, "negative": -4294967296, "max": 2147483647, "flag": true})");
    Settings::Open(folder.Path());
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetInt("big", -1), -1);
    EXPECT_EQ(settings.GetInt("negative", -1), -1);
    EXPECT_EQ(settings.GetInt("max"), 2147483647);
    EXPECT_TRUE(settings.HasKey("flag"));
    EXPECT_EQ(settings.GetInt("flag", -1), -1);
    ASSERT_TRUE(settings.Save());
    EXPECT_NE(ReadText(File()).find("\"flag\": true"), std::string::npos) << "keys it cannot read are kept";
}

TEST_F(SettingsTest, KeysCanBeDeleted) {
    Settings& settings = Settings::Instance();
    settings.SetInt("a", 1);
    settings.SetString("b", "x");
    settings.SetInt("a", 2);
    EXPECT_EQ(settings.GetInt("a"), 2);
    settings.DeleteKey("a");
    settings.DeleteKey("never");
    EXPECT_FALSE(settings.HasKey("a"));
    EXPECT_TRUE(settings.HasKey("b"));
    settings.DeleteAll();
    EXPECT_FALSE(settings.HasKey("b"));
    ASSERT_TRUE(settings.Save());
    // A default-constructed nlohmann value is null, not an object, so this makes sure that an
    // emptied store is still written as {}.
    EXPECT_EQ(nlohmann::json::parse(ReadText(File())), nlohmann::json::object());
}

TEST_F(SettingsTest, AMissingFileIsEmptyAndQuiet) {
    // Recording starts before Open so that a line logged during loading is caught.
    LogRecorder log;
    Settings::Open(folder.Path());
    EXPECT_FALSE(Settings::Instance().HasKey("anything"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(File())) << "opening alone must not write";
}

TEST_F(SettingsTest, ABadFileIsSetAsideWithOneWarning) {
    // Valid JSON nested this deep would overflow the stack when printed, and grow to gigabytes when saved.
    const std::string deep = "{\"level\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // In order: an object cut short, two valid documents that are not objects, an empty file,
    // bytes that are not UTF-8, and the deep nesting.
    const std::string contents[] = {"{\"level\": 3", "[1, 2]", "\"text\"", "", "\xff\xfe{}", deep};
    for (const std::string& content : contents) {
        // A fresh folder for each content keeps the number of the set-aside copy at 1.
        TempFolder data;
        WriteText(data / "settings.json", content);
        LogRecorder log;
        Settings::Open(data.Path());
        Settings& settings = Settings::Instance();
        EXPECT_FALSE(settings.HasKey("level")) << content.substr(0, 40);
        EXPECT_EQ(log.Lines().size(), 1u) << content.substr(0, 40);
        EXPECT_EQ(log.Count(platform::LogKind::Warning), 1) << content.substr(0, 40);
        EXPECT_EQ(ReadText(data / "settings.json.broken-1"), content);

        settings.SetInt("level", 1);
        ASSERT_TRUE(settings.Save());
        EXPECT_EQ(ReadText(data / "settings.json.broken-1"), content) << "the broken copy must be kept";
        EXPECT_EQ(Listing(data.Path()), (std::vector<std::string>{"settings.json", "settings.json.broken-1"}));
    }
}

TEST_F(SettingsTest, APipeOrALinkInPlaceOfTheFileIsSetAsideWithoutWaiting) {
    TempFolder data, outside;
    WriteText(outside / "theirs.json", R"({"level": 9})");
    // Opening a pipe for reading normally blocks until a writer appears, so a plain open would
    // hang the test here.
    ASSERT_EQ(::mkfifo((data / "settings.json").c_str(), 0600), 0);
    // Round 0 moves the pipe to broken-1 and round 1 moves the link to broken-2. create_symlink
    // throws if the name is taken, so each round also proves that Open freed it. The link made at
    // the end of round 1 is the one Save() meets below.
    for (int round = 0; round < 2; ++round) {
        LogRecorder log;
        Settings::Open(data.Path());
        EXPECT_FALSE(Settings::Instance().HasKey("level"));
        EXPECT_EQ(log.Count(platform::LogKind::Warning), 1);
        // The second round: a link to someone else's file, which is neither read nor written through.
        std::filesystem::create_symlink(outside / "theirs.json", data / "settings.json");
        platform::ConfineFiles({data.Path()});
    }
    Settings::Instance().SetInt("level", 1);
    ASSERT_TRUE(Settings::Instance().Save());
    platform::ConfineFiles({});
    EXPECT_EQ(ReadText(outside / "theirs.json"), R"({"level": 9})");
    EXPECT_EQ(Listing(data.Path()),
              (std::vector<std::string>{"settings.json", "settings.json.broken-1", "settings.json.broken-2"}));
}

TEST_F(SettingsTest, SavingWithoutAFolderFails) {
    LogRecorder log;
    Settings unbound;
    unbound.SetInt("a", 1);
    EXPECT_FALSE(unbound.Save());

    // A regular file cannot act as a folder, so this path fails for root too, which missing write
    // permission would not ensure.
    WriteText(folder / "plain", "x");
    Settings blocked(folder / "plain" / "settings.json");
    EXPECT_FALSE(blocked.Save());
    EXPECT_EQ(log.Count(platform::LogKind::Error), 2);
}

}  // namespace
