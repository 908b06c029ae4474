// Saving into the gallery's albums: pictures never replace each other, and names cannot leave the album.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/AppConfig.h"
#include "platform/Files.h"
#include "platform/Gallery.h"

namespace {

using platform::Gallery;

// Points the gallery at a Pictures folder inside a temporary one by changing the process-wide
// configuration, and puts the saved one back afterwards. Pictures itself is not created here,
// which lets a test see whether a refused save made it.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = platform::CurrentConfig();
        auto config = saved_;
        config.galleryDir = folder_ / "Pictures";
        platform::SetCurrentConfig(config);
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before a
        // test saves the picture.
        std::ofstream(folder_ / "photo.png") << "picture bytes";
    }
    void TearDown() override { platform::SetCurrentConfig(saved_); }
    testing_support::TempFolder folder_;
    platform::AppConfig saved_;
};

TEST_F(GalleryTest, PicturesWithTheSameNameAllSurvive) {
    const auto first = Gallery::SaveImage(folder_ / "photo.png", "Gilvo Cooking", "Screenshot20260101120000.png");
    const auto second = Gallery::SaveImage(folder_ / "photo.png", "Gilvo Cooking", "Screenshot20260101120000.png");
    const auto third = Gallery::SaveImage(folder_ / "photo.png", "Gilvo Cooking", "Screenshot20260101120000.png");
    ASSERT_TRUE(first.success && second.success && third.success) << first.error << second.error << third.error;
    const auto album = folder_ / "Pictures" / "Gilvo Cooking";
    EXPECT_EQ(album / "Screenshot20260101120000.png", first.path);
    EXPECT_EQ(album / "Screenshot20260101120000-2.png", second.path);
    EXPECT_EQ(album / "Screenshot20260101120000-3.png", third.path);
    EXPECT_EQ("picture bytes", platform::ReadFile(second.path).value_or(""));
    int files = 0;
    // The iterator also gives names that begin with a dot, so a hidden temporary file would raise
    // the count above 3.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(album)) ++files;
    EXPECT_EQ(3, files) << "no part-written file is left behind";
}

TEST_F(GalleryTest, WhatACutOffSaveLeftIsClearedAndAnAlbumThatIsALinkIsRefused) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const auto album = folder_ / "Pictures" / "Gilvo Cooking";
    std::filesystem::create_directories(album);
    // Named after an ended process and another picture than the one saved next. Saving a.png must
    // still clear it, so the clearing goes by album and not by picture name.
    const auto left = album / (".Screenshot1.png.tmp-" + std::to_string(gone) + "-abcdef-0");
    std::ofstream(left) << "cut";
    ASSERT_TRUE(Gallery::SaveImage(folder_ / "photo.png", "Gilvo Cooking", "a.png").success);
    EXPECT_FALSE(std::filesystem::exists(left));

    // With the gallery confined, an album that is a link to elsewhere is not written through.
    std::filesystem::create_directories(folder_ / "elsewhere");
    std::filesystem::create_directory_symlink(folder_ / "elsewhere", folder_ / "Pictures" / "Linked");
    // Only Pictures is allowed: the link lies inside it, but its target does not. The source photo
    // lies outside as well, which is no hindrance because only writes are held to the list there.
    platform::ConfineFiles({folder_ / "Pictures"});
    const auto result = Gallery::SaveImage(folder_ / "photo.png", "Linked", "a.png");
    // Lifted before the checks, since TearDown restores the configuration but not this list.
    platform::ConfineFiles({});
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "elsewhere"));
}

TEST_F(GalleryTest, NamesThatAreNotPlainAreRefusedAndWriteNothing) {
    // One part of each pair is bad and the other is plain, so a refusal can be put down to a
    // single cause: a way up, a slash, a leading dot, an empty name or a line break.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"../Outside", "a.png"}, {"Gilvo Cooking", "../a.png"}, {"Gilvo/Cooking", "a.png"},
        {".hidden", "a.png"},    {"Gilvo Cooking", ""},         {"Gilvo Cooking", "a\nb.png"},
        {"", "a.png"},
    };
    for (const auto& [album, name] : cases) {
        const auto result = Gallery::SaveImage(folder_ / "photo.png", album, name);
        EXPECT_FALSE(result.success) << album << " / " << name;
        EXPECT_FALSE(result.error.empty());
    }
    // Names are checked before folders are made, so not even Pictures exists. Outside is where
    // ../Outside would lead from there.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Pictures"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Outside"));
}

TEST_F(GalleryTest, AMissingPictureFailsWithAReason) {
    const auto result = Gallery::SaveImage(folder_ / "none.png", "Gilvo Cooking", "a.png");
    EXPECT_FALSE(result.success);
    // The reason has to speak of reading the source, not of the album.
    EXPECT_NE(std::string::npos, result.error.find("cannot be read"));
}

}  // namespace
