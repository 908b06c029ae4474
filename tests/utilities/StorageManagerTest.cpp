/*
 * Exercises the static StorageManager against real files in a temporary folder, covering reads,
 * writes, lookups and deletions and the names it must refuse. The fixture points the manager at
 * new data and assets folders before each test, because its configuration is shared static state.
 * Tests set files up either through Write or directly on disk, then compare the returned value
 * with what is really there. Where a warning matters, a LogRecorder is created just before the
 * call so that it holds only that call's messages.
 */
#include "utilities/StorageManager.h"

#include "../platform/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace std::string_literals;
using utilities::StorageManager;
namespace fs = std::filesystem;

namespace {

/// A data folder and a packaged assets folder of their own, with a folder beside them that must never be touched.
class StorageManagerTest : public ::testing::Test {
protected:
    // The file outside the storage folders gives later tests something to check: its text must
    // still be "keep" after every attempt to reach it.
    void SetUp() override {
        StorageManager::Configure(temp / "data", temp / "assets");
        WriteText(Outside() / "secret", "keep");
    }

    // Configure gets two folders, and the manager derives three roots from them. These helpers
    // spell the roots out independently, so a change to the layout shows up in the tests.
    fs::path Cache() const { return temp / "data/Storage"; }
    fs::path Streaming() const { return temp / "assets/streaming/Storage"; }
    fs::path Resources() const { return temp / "assets/resources/Storage"; }
    fs::path Outside() const { return temp / "outside"; }

    TempFolder temp;
};

// The closing slash is part of the contract, since callers append a relative name directly, as in
// ExternalLocation() + "b.json".
TEST_F(StorageManagerTest, RootsEndInASlash) {
    EXPECT_EQ(StorageManager::ExternalLocation(), Cache().string() + "/");
    EXPECT_EQ(StorageManager::InternalLocation(), Streaming().string() + "/");
    EXPECT_EQ(StorageManager::ResourcesLocation(), Resources().string() + "/");
}

TEST_F(StorageManagerTest, WriteCreatesFoldersAndReadsBack) {
    ASSERT_TRUE(StorageManager::Write("MoreApps/list.json", "[1, 2]"));
    EXPECT_EQ(ReadText(Cache() / "MoreApps/list.json"), "[1, 2]");
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/list.json", "none"), "[1, 2]");

    // The zero byte in the middle would cut the content short if it were handled as a C string, so
    // all six bytes must come back.
    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 0xff};
    ASSERT_TRUE(StorageManager::Write("VideoMoreApp/icon.png", bytes));
    EXPECT_EQ(ReadText(Cache() / "VideoMoreApp/icon.png"), std::string(bytes.begin(), bytes.end()));

    ASSERT_TRUE(StorageManager::Write("MoreApps/list.json", "[3]"));
    // Rewriting an existing file must leave that one name in the folder, with nothing left over
    // from the way the new content was put in place.
    EXPECT_EQ(Listing(Cache() / "MoreApps"), std::vector<std::string>{"list.json"}) << "temporary files left";
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/list.json", "none"), "[3]");
}

// Sources are added from the weakest to the strongest. The resource is list.txt, yet both
// "list.json" and "list" find it, so the extension is dropped for that lookup. The streaming copy
// is there to show that ReadNow ignores it.
TEST_F(StorageManagerTest, ReadNowFallsBackToTheResourceThenTheDefault) {
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/list.json", "default"), "default");
    WriteText(Resources() / "MoreApps/list.txt", "packaged");
    WriteText(Streaming() / "MoreApps/list.json", "streaming copies are for paths only");
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/list.json", "default"), "packaged");
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/list", "default"), "packaged");
    WriteText(Cache() / "MoreApps/list.json", "");
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/list.json", "default"), "") << "an empty cached file still wins";
}

TEST_F(StorageManagerTest, ReadNowDecodesByteOrderMarks) {
    WriteText(Cache() / "utf8.txt", "\xEF\xBB\xBFZo\xC3\xAB");
    // The lengths are given because the literals contain zero bytes, at which a plain C string
    // would end. Here a 2-byte mark, three 2-byte units and a surrogate pair of 4 bytes make 12;
    // the big-endian text has 2 + 6 = 8.
    WriteText(Cache() / "utf16le.txt", std::string("\xFF\xFEZ\0o\0\xEB\0\x3C\xD8\x55\xDF", 12));  // Zoë and U+1F355
    WriteText(Cache() / "utf16be.txt", std::string("\xFE\xFF\0Z\0o\0\xEB", 8));
    EXPECT_EQ(StorageManager::ReadNow("utf8.txt", ""), "Zo\xC3\xAB");
    EXPECT_EQ(StorageManager::ReadNow("utf16le.txt", ""), "Zo\xC3\xAB\xF0\x9F\x8D\x95");
    EXPECT_EQ(StorageManager::ReadNow("utf16be.txt", ""), "Zo\xC3\xAB");
}

// Writing a file hides the packaged copy of the same name without removing it. If neither exists,
// the result is nullopt and the log names the streaming path, the last place tried.
TEST_F(StorageManagerTest, GetFullPathPrefersTheCacheThenTheStreamingCopy) {
    WriteText(Streaming() / "GilvoStore/icon.png", "packaged");
    EXPECT_EQ(StorageManager::GetFullPath("GilvoStore/icon.png"), (Streaming() / "GilvoStore/icon.png").string());
    ASSERT_TRUE(StorageManager::Write("GilvoStore/icon.png", "fresh"));
    EXPECT_EQ(StorageManager::GetFullPath("GilvoStore/icon.png"), (Cache() / "GilvoStore/icon.png").string());

    LogRecorder log;
    EXPECT_EQ(StorageManager::GetFullPath("GilvoStore/none.png"), std::nullopt);
    EXPECT_TRUE(log.Contains(StorageManager::InternalLocation() + "GilvoStore/none.png Doesn't exist"));
}

TEST_F(StorageManagerTest, IsFileExistChecksBothRootsAndAbsolutePathsInside) {
    WriteText(Streaming() / "a.json", "x");
    WriteText(Cache() / "b.json", "x");
    EXPECT_TRUE(StorageManager::IsFileExist("a.json"));
    EXPECT_TRUE(StorageManager::IsFileExist("b.json"));
    EXPECT_FALSE(StorageManager::IsFileExist("c.json"));
    EXPECT_TRUE(StorageManager::IsFileExist(StorageManager::ExternalLocation() + "b.json"));
    EXPECT_TRUE(StorageManager::IsFileExist(StorageManager::InternalLocation() + "a.json"));
    // A full path is checked only in the root it names. The file a.json exists in the streaming
    // folder, but asking for it under the cache does not fall back there.
    EXPECT_FALSE(StorageManager::IsFileExist(StorageManager::ExternalLocation() + "a.json"));
}

// Only entries directly in the cache root go: two files and a link. GilvoStore stays with its
// content, so callers who want it gone must use DeleteDirectory.
TEST_F(StorageManagerTest, EraseEverythingKeepsSubFolders) {
    ASSERT_TRUE(StorageManager::Write("version.txt", "1"));
    ASSERT_TRUE(StorageManager::Write("list.json", "[]"));
    ASSERT_TRUE(StorageManager::Write("GilvoStore/list.json", "[]"));
    fs::create_symlink(Outside() / "secret", Cache() / "link");
    ASSERT_TRUE(StorageManager::EraseEverything());
    EXPECT_EQ(Listing(Cache()), std::vector<std::string>{"GilvoStore"});
    EXPECT_TRUE(fs::exists(Cache() / "GilvoStore/list.json"));
    EXPECT_EQ(ReadText(Outside() / "secret"), "keep") << "a link is removed, never its target";

    fs::remove_all(Cache());
    EXPECT_TRUE(StorageManager::EraseEverything()) << "nothing cached yet is not an error";
}

// Delete takes files and DeleteDirectory takes folders, each by relative name or full path, and
// both return false when there is nothing to remove. DeleteDirectory takes nested content along,
// whereas deleting a folder's last file leaves the folder standing.
TEST_F(StorageManagerTest, DeleteByNameOrByFullPath) {
    EXPECT_FALSE(StorageManager::Delete("GilvoStore/list.json"));
    ASSERT_TRUE(StorageManager::Write("GilvoStore/list.json", "[]"));
    ASSERT_TRUE(StorageManager::Write("GilvoStore/icon.png", "png"));
    EXPECT_TRUE(StorageManager::Delete("GilvoStore/list.json"));
    EXPECT_FALSE(fs::exists(Cache() / "GilvoStore/list.json"));
    EXPECT_FALSE(StorageManager::Delete("GilvoStore")) << "a folder is not a file";
    EXPECT_TRUE(StorageManager::Delete(*StorageManager::GetFullPath("GilvoStore/icon.png")));
    EXPECT_TRUE(fs::is_directory(Cache() / "GilvoStore"));

    ASSERT_TRUE(StorageManager::Write("MoreApps/a/b.txt", "x"));
    EXPECT_TRUE(StorageManager::DeleteDirectory("MoreApps"));
    EXPECT_FALSE(fs::exists(Cache() / "MoreApps"));
    EXPECT_FALSE(StorageManager::DeleteDirectory("MoreApps"));
    EXPECT_TRUE(StorageManager::DeleteDirectory(StorageManager::ExternalLocation() + "GilvoStore/"));
    EXPECT_EQ(Listing(Cache()), std::vector<std::string>{});
}

// The last part of the name is taken as a file and is not created; only the folders leading to it
// are.
TEST_F(StorageManagerTest, TouchPathCreatesTheFolderPart) {
    EXPECT_TRUE(StorageManager::TouchPath("a/b/c.txt"));
    EXPECT_TRUE(fs::is_directory(Cache() / "a/b"));
    EXPECT_FALSE(fs::exists(Cache() / "a/b/c.txt"));
    EXPECT_TRUE(StorageManager::TouchPath(StorageManager::ExternalLocation() + "d/e.txt"));
    EXPECT_TRUE(fs::is_directory(Cache() / "d"));
}

TEST_F(StorageManagerTest, NamesThatLeaveTheStorageFoldersAreRefused) {
    // The cache folder has to exist before a link can be placed in it. The link's own name looks
    // harmless, so only resolving it reveals that it leads outside.
    fs::create_directories(Cache());
    fs::create_directory_symlink(Outside(), Cache() / "link");
    // From data/Storage, two steps up reach the temporary folder, and from GilvoStore it takes
    // three. The other forms are absolute paths, a link, and a name with a zero byte, whose s
    // suffix keeps the part after the zero in the string.
    const std::string escapes[] = {
        "../../outside/secret",
        "GilvoStore/../../../outside/secret",
        (Outside() / "secret").string(),
        "/etc/passwd",
        "link/secret",
        "link",
        "GilvoStore/list.json\0/../../../outside/secret"s,
    };
    using Operation = std::function<bool(const std::string&)>;  // true when the refusal held
    // The names on the left also form the expected log text, so they must match the methods.
    // TouchPath gets "/x" added because it creates only the folder part, which makes the escaping
    // name itself that part.
    const std::pair<const char*, Operation> operations[] = {
        {"Write", [](const std::string& n) { return !StorageManager::Write(n, "overwritten"); }},
        {"ReadNow", [](const std::string& n) { return StorageManager::ReadNow(n, "default") == "default"; }},
        {"GetFullPath", [](const std::string& n) { return !StorageManager::GetFullPath(n); }},
        {"IsFileExist", [](const std::string& n) { return !StorageManager::IsFileExist(n); }},
        {"Delete", [](const std::string& n) { return !StorageManager::Delete(n); }},
        {"DeleteDirectory", [](const std::string& n) { return !StorageManager::DeleteDirectory(n); }},
        {"TouchPath", [](const std::string& n) { return !StorageManager::TouchPath(n + "/x"); }},
    };
    for (const auto& [operation, run] : operations) {
        for (const std::string& name : escapes) {
            // A new recorder for each of the 49 pairs, so a refusal logged for one cannot satisfy
            // the check for another.
            LogRecorder log;
            EXPECT_TRUE(run(name)) << operation << " " << name;
            EXPECT_TRUE(log.Contains("StorageManager." + std::string(operation) + ": refused"))
                << operation << " " << name;
        }
    }
    EXPECT_EQ(Listing(Outside()), std::vector<std::string>{"secret"});
    EXPECT_EQ(ReadText(Outside() / "secret"), "keep");
    // No assets folder appears, nor any other entry, so the refused calls created nothing beside
    // the data folder either.
    EXPECT_EQ(Listing(temp.Path()), (std::vector<std::string>{"data", "outside"}));
}

// Tries five spellings of the cache root. Each is refused by both calls with one warning apiece,
// hence the count of exactly 2, and the stored file survives them all.
TEST_F(StorageManagerTest, TheRootItselfCannotBeDeletedOrWritten) {
    ASSERT_TRUE(StorageManager::Write("GilvoStore/list.json", "[]"));
    for (const std::string& root :
         {std::string(), std::string("."), std::string("./"), StorageManager::ExternalLocation(), Cache().string()}) {
        LogRecorder log;
        EXPECT_FALSE(StorageManager::DeleteDirectory(root)) << root;
        EXPECT_FALSE(StorageManager::Write(root, "x")) << root;
        EXPECT_EQ(log.Count(platform::LogKind::Warning), 2) << root;
    }
    EXPECT_TRUE(fs::exists(Cache() / "GilvoStore/list.json"));
}

// A link is judged by where it leads, not refused for being a link: this one points to another
// folder inside the cache, so reading through it works.
TEST_F(StorageManagerTest, LinksThatStayInsideAreFollowed) {
    ASSERT_TRUE(StorageManager::Write("v2/list.json", "[2]"));
    fs::create_directory_symlink(Cache() / "v2", Cache() / "current");
    EXPECT_EQ(StorageManager::ReadNow("current/list.json", "none"), "[2]");
}

}  // namespace
