/*
 * Checks where the app puts its data and its gallery by default, and whether a folder can be made
 * and written to. The default folders depend on environment variables and on user-dirs.dirs, so
 * the fixture points HOME at a temporary folder and clears the XDG variables before each test.
 * Tests then override single variables for the length of a scope.
 */
#include "platform/DataFolders.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

/// A fake home folder with the XDG variables cleared.
class DataFoldersTest : public ::testing::Test {
protected:
    // Must stay the first member: homeEnv below reads its path while being built. Members go in
    // reverse order, so the variables are put back before the folder goes.
    TempFolder home;
    ScopedEnv homeEnv{"HOME", home.Path().string()};
    ScopedEnv dataEnv{"XDG_DATA_HOME", std::nullopt};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(DataFoldersTest, DataFolderFollowsXdgDataHome) {
    EXPECT_EQ(platform::DefaultDataFolder(), home / ".local/share/gilvo-cooking");
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/dir");  // not absolute, so ignored
        EXPECT_EQ(platform::DefaultDataFolder(), home / ".local/share/gilvo-cooking");
    }
    ScopedEnv data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(platform::DefaultDataFolder(), std::filesystem::path("/srv/data/gilvo-cooking"));
}

TEST_F(DataFoldersTest, GalleryFolderReadsTheUserDirsFile) {
    struct Case {
        const char* file;
        std::filesystem::path expected;  // relative ones are under the home folder
    };
    // A pictures folder counts only if it is quoted and is absolute or starts with $HOME as a
    // whole word, so $HOMEBOY falls back to Pictures. Leading blanks are allowed, and an escaped
    // quote becomes a plain one.
    const Case cases[] = {
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder"},
        {"  XDG_PICTURES_DIR=\"/media/photos\"\n", "/media/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/My\\\"Pics\"\n", "My\"Pics"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", "Pictures"},  // set to the home folder: disabled
        {"XDG_PICTURES_DIR=relative\n", "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOMEBOY/x\"\n", "Pictures"},
        {"", "Pictures"},
    };
    for (const Case& c : cases) {
        WriteText(home / ".config/user-dirs.dirs", c.file);
        // Joining an absolute path to home gives the absolute path alone, so /media/photos needs
        // no case of its own.
        EXPECT_EQ(platform::DefaultGalleryFolder(), home / c.expected) << c.file;
    }
    std::filesystem::remove(home / ".config/user-dirs.dirs");
    EXPECT_EQ(platform::DefaultGalleryFolder(), home / "Pictures");

    // The file under .config was removed above, so Fotos can come only from the moved
    // configuration folder. $HOME inside it still means the home folder.
    ScopedEnv config("XDG_CONFIG_HOME", (home / "elsewhere").string());
    WriteText(home / "elsewhere/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(platform::DefaultGalleryFolder(), home / "Fotos");
}

TEST_F(DataFoldersTest, EnsureWritableFolderCreatesOrExplains) {
    auto nested = home / "a/b/c";
    std::string why;
    EXPECT_TRUE(platform::EnsureWritableFolder(nested, &why));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(std::filesystem::is_empty(nested)) << "the probe file is left behind";

    WriteText(home / "file", "x");
    EXPECT_FALSE(platform::EnsureWritableFolder(home / "file", &why));
    EXPECT_NE(why.find((home / "file").string()), std::string::npos) << why;
    // Cleared so that the next check cannot pass on the text of the failure before it.
    why.clear();
    EXPECT_FALSE(platform::EnsureWritableFolder(home / "file/sub", &why));
    EXPECT_NE(why.find("cannot create"), std::string::npos) << why;
    // The reason is optional; a failure without a place to put it is still just false.
    EXPECT_FALSE(platform::EnsureWritableFolder(home / "file/sub", nullptr));
}

}  // namespace
