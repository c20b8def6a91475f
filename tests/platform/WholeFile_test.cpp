// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/SmallDisk.h"
#include "platform/output/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Checks that writeWholeFile either puts all the bytes in place or changes nothing and gives a
// reason. The failures are real ones from the system: a tiny or read-only tmpfs, a folder in the
// file's place, a missing folder and a limit on file size. After each write the tests read the
// folder's listing as well as the outcome, so a leftover working file would show. Tests that need
// a mount are skipped where mounting is not allowed.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Larger than the small disks, in many different bytes.
std::string bigContent()
{
    std::string bytes;
    // Appends 0,1,2, and so on until 200 KiB are reached, overshooting by a few bytes at most. A
    // block lost or written twice would break the run of numbers and fail the comparison.
    for (int i = 0; bytes.size() < 200 * 1024; ++i)
        bytes += std::to_string(i) + ",";
    return bytes;
}

// For as long as it lives, no file of the process may grow beyond `bytes`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saved first, because the new limit reuses the old hard maximum and the destructor needs
        // the old values.
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
        // Only the soft limit is lowered; a process without privileges could not raise the hard
        // one again.
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal's old handling, whose default would end the
        // process on a write beyond the limit.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST(WholeFile, WritesTheBytesAndLeavesNothingElse)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("page.pdf").toStdString();
    const std::string bytes = bigContent();
    const FileOutcome outcome = writeWholeFile(path, bytes);
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.reason, "");
    EXPECT_EQ(contentOf(path), bytes);
    EXPECT_EQ(filesIn(dir.path().toStdString()), std::vector<std::string>{"page.pdf"});
}

TEST(WholeFile, ReplacesAnOldFileKeepingItsPermissions)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("page.pdf").toStdString();
    // The temporary stream closes at the end of this statement, so the old bytes are in the file
    // before the new ones come.
    std::ofstream(path) << "old and longer than the new";
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeWholeFile(path, "new").written);
    EXPECT_EQ(contentOf(path), "new");
    struct stat status {};
    stat(path.c_str(), &status);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(filesIn(dir.path().toStdString()).size(), 1u);
}

// Wherever the writing fails, the user hears why; no new file stays behind and an old file
// of the same name is as it was.
TEST(WholeFile, AFailedWriteIsToldAndKeepsTheOldFile)
{
    struct Case {
        const char* place;
        std::function<void(const std::string& folder)> prepare;  // the old file is there
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"full disk", [](const std::string&) {}, bigContent(), "空きが足りません"},
        {"a folder of the name", [](const std::string& folder) {
             fs::remove(folder + "/page.pdf");
             fs::create_directory(folder + "/page.pdf");
         }, "x", "同じ名前のフォルダー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Each case gets a fresh disk, so what one leaves behind cannot affect the next.
        SmallDisk disk("64k");
        if (!disk.mounted())
            GTEST_SKIP() << "a small disk needs the right to mount one";
        std::ofstream(disk.file("page.pdf")) << "old";
        c.prepare(disk.folder());
        // Taken after prepare, which may have changed what stands under the name.
        const std::vector<std::string> before = disk.files();
        const FileOutcome outcome = writeWholeFile(disk.file("page.pdf"), c.bytes);
        EXPECT_FALSE(outcome.written);
        EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << outcome.reason;
        EXPECT_EQ(disk.files(), before);
        // In the folder case there is no content to read. A vanished file does not slip through
        // here, since the listing above would differ.
        if (fs::is_regular_file(disk.file("page.pdf"))) {
            EXPECT_EQ(contentOf(disk.file("page.pdf")), "old");
        }
    }
}

TEST(WholeFile, AReadOnlyDiskIsTold)
{
    // Nothing can be put on this disk beforehand, so the test has no old file and expects an empty
    // listing.
    SmallDisk disk("64k", true);
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk needs the right to mount one";
    const FileOutcome outcome = writeWholeFile(disk.file("page.pdf"), "x");
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.reason.find("読み取り専用"), std::string::npos) << outcome.reason;
    EXPECT_TRUE(disk.files().empty());
}

TEST(WholeFile, AMissingFolderIsTold)
{
    QTemporaryDir dir;
    const FileOutcome outcome =
        writeWholeFile(dir.filePath("no such folder/page.pdf").toStdString(), "x");
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.reason.find("フォルダーが見つかりません"), std::string::npos) << outcome.reason;
    // The missing folder must not have been created on the way either.
    EXPECT_TRUE(filesIn(dir.path().toStdString()).empty());
}

// The limit on a file's size fails the write half way, as a full disk does, without root.
TEST(WholeFile, AWriteCutShortLeavesNoFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("page.pdf").toStdString();
    FileOutcome outcome;
    {
        // The limit holds for the whole process, so it ends with this block, before the checks
        // read files and report.
        const FileSizeLimit limit(16 * 1024);
        outcome = writeWholeFile(path, bigContent());
    }
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.reason.find("大きすぎます"), std::string::npos) << outcome.reason;
    EXPECT_TRUE(filesIn(dir.path().toStdString()).empty());
}

}  // namespace
