/*
 * Checks the file layer on real folders: atomic writes, appends, bounded reads, clearing of
 * leftovers and setting broken files aside. Writes are made to fail through a size cap, a full
 * disk, a folder in the way or a link, and the old content must survive. Folder listings show
 * whether a temporary file was left beside the target. The Confined tests share a process-wide
 * list of allowed folders, which has to be lifted again after each of them.
 */
#include "platform/Files.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "SmallDisk.h"

using namespace testing_support;

namespace {

TEST(WriteFileAtomic, ReplacesTheFileAndLeavesNothingElse) {
    TempFolder folder;
    auto file = folder / "data.bin";
    // The length is given because a plain C string would end at the zero byte and leave only
    // "one".
    const std::string bytes("one\0two", 7);
    ASSERT_TRUE(platform::WriteFileAtomic(file, "old"));
    ASSERT_TRUE(platform::WriteFileAtomic(file, bytes));
    EXPECT_EQ(ReadText(file), bytes);
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"data.bin"});
}

TEST(WriteFileAtomic, AWriteThatFailsMidwayKeepsTheOldFile) {
    TempFolder folder;
    auto file = folder / "settings.json";
    WriteText(file, "old content");
    LogRecorder log;
    {
        // Only the write runs under the cap; it ends with this block, before the results are read
        // back. The 4096 bytes go far past 16, so the write has to fail.
        FileSizeCap cap(16);
        EXPECT_FALSE(platform::WriteFileAtomic(file, std::string(4096, 'x')));
    }
    EXPECT_EQ(ReadText(file), "old content");
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"settings.json"}) << "the cut temporary file is left";
    EXPECT_EQ(log.Count(platform::LogKind::Error), 1);
}

// Failure shows as false and one logged error for each of the two bad targets. The listing also
// shows that the write which could not replace the folder left no temporary file.
TEST(WriteFileAtomic, FailsWithoutThrowingWhereNoFileCanBe) {
    TempFolder folder;
    WriteText(folder / "plain", "x");
    LogRecorder log;
    EXPECT_FALSE(platform::WriteFileAtomic(folder / "plain" / "a.txt", "x"));  // a file where a folder should be
    std::filesystem::create_directory(folder / "dir");
    EXPECT_FALSE(platform::WriteFileAtomic(folder / "dir", "x"));  // cannot replace a folder
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir"));
    EXPECT_EQ(Listing(folder.Path()), (std::vector<std::string>{"dir", "plain"}));
    EXPECT_EQ(log.Count(platform::LogKind::Error), 2);
    // A missing folder is made, as every caller wants.
    EXPECT_TRUE(platform::WriteFileAtomic(folder / "missing" / "a.txt", "x"));
    EXPECT_EQ(ReadText(folder / "missing" / "a.txt"), "x");
}

TEST(ReadFile, ReadsBytesAndRefusesWhatIsNoFile) {
    TempFolder folder;
    // A zero byte and 0xff show that the content is handled as raw bytes, neither cut short nor
    // checked as text.
    const std::string bytes("a\0b\xff", 4);
    WriteText(folder / "f", bytes);
    EXPECT_EQ(platform::ReadFile(folder / "f"), bytes);
    LogRecorder log;
    EXPECT_EQ(platform::ReadFile(folder / "none"), std::nullopt);
    EXPECT_EQ(platform::ReadFile(folder.Path()), std::nullopt);
}

TEST(ReadFile, APipeADeviceOrAnOversizedFileIsRefusedAtOnce) {
    TempFolder folder;
    // A pipe nobody writes to would block an ordinary open for ever; a device would give bytes without end.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    WriteText(folder / "big", std::string(2000, 'x'));
    // The pipe and the device are refused for their kind, whatever the limit; the 2000-byte file
    // is refused only for its size against 1000.
    struct Case {
        std::filesystem::path path;
        std::uintmax_t limit;
        const char* why;
    } cases[] = {{folder / "pipe", platform::kMaxReadBytes, "not a regular file"},
                 {"/dev/zero", platform::kMaxReadBytes, "not a regular file"},
                 {folder / "big", 1000, "larger than 1000 bytes"}};
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(platform::ReadFile(c.path, &why, c.limit), std::nullopt) << c.path;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // The limit is inclusive: 2000 bytes pass under a limit of 2000. The reason pointer may be
    // null.
    EXPECT_EQ(platform::ReadFile(folder / "big", nullptr, 2000)->size(), 2000u);
}

TEST(WriteFileAtomic, AFullDiskFailsLoudlyAndKeepsTheOldFile) {
    TempFolder folder;
    SmallDisk disk(folder / "disk", 64 * 1024);
    // Where the small disk cannot be set up the test is skipped, not failed.
    if (!disk.Ready()) GTEST_SKIP() << disk.Why();
    const auto file = folder / "disk" / "painting.png";
    ASSERT_TRUE(platform::WriteFileAtomic(file, "the old painting"));
    // The old painting has to be on the disk before the rest is taken up, since it is what must
    // survive. The new 32 KiB then find no room.
    FillUp(folder / "disk");
    LogRecorder log;
    EXPECT_FALSE(platform::WriteFileAtomic(file, std::string(32 * 1024, 'p')));
    EXPECT_EQ(ReadText(file), "the old painting");
    EXPECT_EQ(Listing(folder / "disk"), (std::vector<std::string>{"filler", "painting.png"}));
    // An assertion that stops the test, because the next line reads the first log entry.
    ASSERT_EQ(log.Count(platform::LogKind::Error), 1);
    EXPECT_NE(log.Lines()[0].text.find("No space left"), std::string::npos) << log.Lines()[0].text;

    // An append that runs out of room is cut back: the file keeps only whole lines.
    std::filesystem::remove(folder / "disk" / "filler");
    // With the filler gone there is room for one whole line of 8 bytes. The disk is filled again
    // so that the next append starts and cannot finish.
    ASSERT_TRUE(platform::AppendToFile(folder / "disk" / "events.jsonl", "{\"a\":1}\n"));
    FillUp(folder / "disk");
    std::string why;
    EXPECT_FALSE(platform::AppendToFile(folder / "disk" / "events.jsonl", std::string(32 * 1024, 'e'), &why));
    EXPECT_EQ(ReadText(folder / "disk" / "events.jsonl"), "{\"a\":1}\n");
}

TEST(WriteFileAtomic, TwoWritersOnOneFileNeverMixTheirBytes) {
    TempFolder folder;
    const auto file = folder / "page.png";
    // Every writer has its own letter and length (100000, 70000 and 50000 bytes), so a file made
    // from two of them equals none of the three.
    const std::string mine(100000, 'a'), theirs(70000, 'b');
    constexpr int kRounds = 60;
    // A second copy of the app is a second process; a saving thread is a second writer in this one.
    const pid_t other = ::fork();
    // The child is forked before the thread starts, because a fork copies only the calling thread
    // and could leave locks held by others. It leaves through _exit, so it runs no destructors and
    // does not take the shared folder away from the parent.
    if (other == 0) {
        for (int i = 0; i < kRounds; ++i) platform::WriteFileAtomic(file, theirs);
        ::_exit(0);
    }
    std::thread second([&] {
        for (int i = 0; i < kRounds; ++i) platform::WriteFileAtomic(file, std::string(50000, 'c'));
    });
    int failures = 0;
    for (int i = 0; i < kRounds; ++i) {
        failures += !platform::WriteFileAtomic(file, mine);
        // Any of the three whole contents is right here: another writer may have replaced the file
        // since the write above.
        const std::string now = ReadText(file);
        EXPECT_TRUE(now == mine || now == theirs || now == std::string(50000, 'c')) << "a mixed file of " << now.size();
    }
    // Both other writers must be finished before the folder is listed, or a temporary file still
    // in use would show up.
    second.join();
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"page.png"});
}

// Allows writes only under data_, with outside_ as a neighbour that must stay as it was. The
// folders are made first, before the confinement is switched on.
class Confined : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(data_ / "Paintings");
        std::filesystem::create_directories(outside_);
        platform::ConfineFiles({data_});
    }
    // The list belongs to the whole process. An empty one lifts the confinement, without which
    // later tests could not write in their own folders.
    void TearDown() override { platform::ConfineFiles({}); }
    // Holds only after a test has put `target` there; one extra name in the folder makes it false.
    bool OutsideUntouched() { return Listing(outside_) == std::vector<std::string>{"target"}; }

    TempFolder folder_;
    std::filesystem::path data_ = folder_ / "data", outside_ = folder_ / "outside";
};

TEST_F(Confined, NoWriteFollowsALinkOutOfTheDataFolder) {
    WriteText(outside_ / "target", "not the app's");
    LogRecorder log;
    // A link in place of a painting's folder.
    std::filesystem::remove(data_ / "Paintings");
    // The link has the name of a real folder of the app, so the path looks right and only its
    // middle leads outside.
    std::filesystem::create_directory_symlink(outside_, data_ / "Paintings");
    EXPECT_FALSE(platform::WriteFileAtomic(data_ / "Paintings" / "page.png", "paint"));
    EXPECT_FALSE(platform::MakeFolders(data_ / "Paintings" / "sub"));
    // A link in place of the events file.
    std::filesystem::create_symlink(outside_ / "target", data_ / "analytics.jsonl");
    EXPECT_FALSE(platform::AppendToFile(data_ / "analytics.jsonl", "event\n"));
    // A link named as the next file written aside would be: it is passed over, not written through.
    const std::string used = platform::AsideName("settings.json");
    // Keeps the name up to the last dash and raises the number after it by one: an ending of -7
    // becomes -8. This works only while nothing else asks for a name before the write below.
    std::string next =
        used.substr(0, used.rfind('-') + 1) + std::to_string(std::stoul(used.substr(used.rfind('-') + 1)) + 1);
    std::filesystem::create_symlink(outside_ / "target", data_ / next);
    EXPECT_TRUE(platform::WriteFileAtomic(data_ / "settings.json", "{}"));
    EXPECT_EQ(ReadText(data_ / "settings.json"), "{}");
    // Nothing outside the folders the app was given.
    EXPECT_FALSE(platform::WriteFileAtomic(outside_ / "elsewhere.txt", "x"));
    EXPECT_EQ(ReadText(outside_ / "target"), "not the app's");
    EXPECT_TRUE(OutsideUntouched());
}

// The refusal must name the link as its reason. The same target read by its own path is allowed,
// so it is the link inside the data folder that counts.
TEST_F(Confined, AReadThroughALinkInTheDataFolderIsRefused) {
    WriteText(outside_ / "target", "{\"secret\": 1}");
    std::filesystem::create_symlink(outside_ / "target", data_ / "settings.json");
    std::string why;
    EXPECT_EQ(platform::ReadFile(data_ / "settings.json", &why), std::nullopt);
    EXPECT_NE(why.find("link"), std::string::npos) << why;
    // Outside the app's folders reads are the caller's choice (a configuration file, the assets).
    EXPECT_TRUE(platform::ReadFile(outside_ / "target", &why));
}

TEST(RemoveLeftovers, ClearsWhatWritersThatAreGoneLeftAside) {
    TempFolder folder;
    // A child that has ended and been waited for gives a process id that no longer belongs to a
    // running writer.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // Follows the pattern of the names written aside, with the process id after tmp-. That id
    // tells a leftover from a file still being written.
    const std::string dead = ".page.png.tmp-" + std::to_string(gone) + "-abcdef-3";
    const std::string alive = platform::AsideName("page.png");
    WriteText(folder / dead, "cut");
    WriteText(folder / "Paintings" / dead, "cut");
    WriteText(folder / alive, "being written");
    WriteText(folder / "page.png", "kept");
    // The count of 2 takes in the one under Paintings, so subfolders are searched too. This
    // process is still running, so its own file stays.
    EXPECT_EQ(platform::RemoveLeftovers(folder.Path()), 2);
    EXPECT_EQ(Listing(folder.Path()), (std::vector<std::string>{alive, "Paintings", "page.png"}));
    EXPECT_TRUE(Listing(folder / "Paintings").empty());
}

// The number goes up past copies that exist, so the second broken file does not replace the first.
// The file is moved, not copied: the original name is free afterwards.
TEST(SetAside, KeepsEveryBrokenCopy) {
    TempFolder folder;
    auto file = folder / "settings.json";
    WriteText(file, "first");
    std::filesystem::path aside;
    ASSERT_TRUE(platform::SetAside(file, &aside));
    EXPECT_EQ(aside, folder / "settings.json.broken-1");
    WriteText(file, "second");
    ASSERT_TRUE(platform::SetAside(file, &aside));
    EXPECT_EQ(aside, folder / "settings.json.broken-2");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadText(folder / "settings.json.broken-1"), "first");
    EXPECT_EQ(ReadText(folder / "settings.json.broken-2"), "second");

    LogRecorder log;
    // Here the second argument is left out, and a file that does not exist gives false with one
    // logged error.
    EXPECT_FALSE(platform::SetAside(folder / "missing"));
    EXPECT_EQ(log.Count(platform::LogKind::Error), 1);
}

}  // namespace
