#include "platform/Files.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

using namespace testing_support;

namespace {

/// Caps the size of any file this process writes, so a write fails part of the way through (even for root).
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // fail the write with EFBIG instead of killing the process
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit capped = old_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(WriteFileAtomic, ReplacesTheFileAndLeavesNothingElse) {
    TempFolder folder;
    auto file = folder / "data.bin";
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
        FileSizeCap cap(16);
        EXPECT_FALSE(platform::WriteFileAtomic(file, std::string(4096, 'x')));
    }
    EXPECT_EQ(ReadText(file), "old content");
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"settings.json"}) << "the cut temporary file is left";
    EXPECT_EQ(log.Count(platform::LogKind::Error), 1);
}

TEST(WriteFileAtomic, FailsWithoutThrowingWhereNoFileCanBe) {
    TempFolder folder;
    WriteText(folder / "plain", "x");
    LogRecorder log;
    EXPECT_FALSE(platform::WriteFileAtomic(folder / "missing" / "a.txt", "x"));
    EXPECT_FALSE(platform::WriteFileAtomic(folder / "plain" / "a.txt", "x"));  // a file where a folder should be
    std::filesystem::create_directory(folder / "dir");
    EXPECT_FALSE(platform::WriteFileAtomic(folder / "dir", "x"));  // cannot replace a folder
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir"));
    EXPECT_EQ(Listing(folder.Path()), (std::vector<std::string>{"dir", "plain"}));
    EXPECT_EQ(log.Count(platform::LogKind::Error), 3);
}

TEST(ReadFile, ReadsBytesAndRefusesWhatIsNoFile) {
    TempFolder folder;
    const std::string bytes("a\0b\xff", 4);
    WriteText(folder / "f", bytes);
    EXPECT_EQ(platform::ReadFile(folder / "f"), bytes);
    LogRecorder log;
    EXPECT_EQ(platform::ReadFile(folder / "none"), std::nullopt);
    EXPECT_EQ(platform::ReadFile(folder.Path()), std::nullopt);
}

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
    EXPECT_FALSE(platform::SetAside(folder / "missing"));
    EXPECT_EQ(log.Count(platform::LogKind::Error), 1);
}

}  // namespace
