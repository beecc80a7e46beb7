// Game paths under the data and user folders, bounded reads and whole-file writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/headless_session.h"
#include "common/run_game.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Reads the file's bytes exactly, in binary mode; a missing file gives an empty string.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(Files, GamePathsMatchEachComponentIgnoringCase)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    session.WriteData("wavs/Pass2.wav", {1, 2, 3});
    session.WriteData("Levels/1.lvl", {4});
    const std::string data = session.dir + "/data";

    // A backslash separates components as a slash does, and the returned path takes the spelling
    // found on disk, whatever case the name was given in.
    EXPECT_EQ(I_DataPath("wavs\\Pass2.wav"), data + "/wavs/Pass2.wav");
    EXPECT_EQ(I_DataPath("WAVS\\pass2.WAV"), data + "/wavs/Pass2.wav");
    EXPECT_EQ(I_DataPath("levels/1.LVL"), data + "/Levels/1.lvl");
    // A name with no file behind it gives an empty path, not a made-up one.
    EXPECT_EQ(I_DataPath("wavs\\Pass3.wav"), "");
    // A folder is not a data file.
    EXPECT_EQ(I_DataPath("wavs"), "");
    EXPECT_EQ(I_DataPath("wavs\\Pass2.wav\\x"), "");
}

TEST(Files, NamesThatWouldLeaveTheirFolderAreRefused)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    session.WriteData("wavs/a.wav", {1});
    session.WriteUser("vexa.cfg", "x");
    // A file beside the data folder that an escaping name would reach.
    std::ofstream(session.dir + "/secret.txt") << "no";

    // Refused here: the empty name, any "." or ".." component even when it would come back inside,
    // absolute and drive-letter names, a leading or trailing separator, and an empty component
    // between two separators.
    const char* const bad[] = {
        "", "..\\secret.txt", "wavs\\..\\..\\secret.txt", "/etc/passwd", "\\wavs\\a.wav",
        "C:\\wavs\\a.wav", "c:secret.txt", "wavs\\\\a.wav", "wavs\\", ".\\wavs\\a.wav",
        "wavs/../wavs/a.wav",
    };
    // Each bad name must be refused by both path lookups and by a write, which must report
    // failure.
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        EXPECT_EQ(I_DataPath(name), "");
        EXPECT_EQ(I_UserPath(name), "");
        EXPECT_FALSE(I_WriteUserFile(name, "x", 1));
    }
    EXPECT_EQ(I_DataPath(nullptr), "");
    // The file beside the data folder still holds its text, so no write reached it.
    EXPECT_EQ(ReadText(session.dir + "/secret.txt"), "no");
}

TEST(Files, UserPathsFindAnExistingFileInAnyCaseOrNameANewOne)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    session.WriteUser("SCORES.CFG", "old");
    const std::string user = session.dir + "/user";
    // An existing user file is found in any case and named as it lies on disk; a missing one is
    // named as given, with backslashes turned into slashes.
    EXPECT_EQ(I_UserPath("scores.cfg"), user + "/SCORES.CFG");
    EXPECT_EQ(I_UserPath("1.sav"), user + "/1.sav");
    // A level set's files lie in a folder of its own, made by their first write.
    EXPECT_EQ(I_UserPath("sets\\Mine\\1.sav"), user + "/sets/Mine/1.sav");
    // The first write makes the missing sets and Mine folders on the way.
    EXPECT_TRUE(I_WriteUserFile("sets\\Mine\\1.sav", "x", 1));
    EXPECT_TRUE(fs::is_regular_file(user + "/sets/Mine/1.sav"));
    EXPECT_EQ(I_UserPath("sets\\..\\1.sav"), "");
}

TEST(Files, MissingUserFolderIsCreated)
{
    // The process id in the name keeps runs from sharing the folder, and removing it first clears
    // what an earlier run left.
    const std::string dir = fs::temp_directory_path() / (std::string("taltrix-platform-userdir-") + std::to_string(getpid()));
    fs::remove_all(dir);
    I_Options opts;
    // Neither deep nor er exists, so I_InitFiles must make the user folder's whole chain.
    opts.userDir = dir + "/deep/er";
    opts.dataDir = fs::temp_directory_path();
    std::string error;
    ASSERT_TRUE(I_InitFiles(opts, error)) << error;
    EXPECT_TRUE(fs::is_directory(opts.userDir));
    fs::remove_all(dir);

    // The user folder was removed too, yet the message names the missing data folder.
    opts.dataDir = dir + "/no-such-data";
    EXPECT_FALSE(I_InitFiles(opts, error));
    EXPECT_EQ(error, "data directory " + opts.dataDir + " not found");
}

TEST(Files, WritesReplaceTheOldFileWholeAndLeaveNoTemporaryBehind)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    // The old contents are longer than the new, so a write that only overwrote the start would
    // leave a tail behind.
    session.WriteUser("Vexa.cfg", "the old settings, longer than the new");
    const std::string user = session.dir + "/user";

    // The lower-case name reaches the file already there as Vexa.cfg instead of making a second
    // one.
    ASSERT_TRUE(I_WriteUserFile("vexa.cfg", "new", 3));
    EXPECT_EQ(ReadText(user + "/Vexa.cfg"), "new");
    ASSERT_TRUE(I_WriteUserFile("2.sav", "", 0));
    EXPECT_TRUE(fs::exists(user + "/2.sav"));
    EXPECT_EQ(fs::file_size(user + "/2.sav"), 0u);

    // A write that cannot be put in place (a folder holds the name) keeps what was there.
    fs::create_directories(user + "/1.sav/inside");
    EXPECT_FALSE(I_WriteUserFile("1.sav", "abc", 3));
    EXPECT_TRUE(fs::is_directory(user + "/1.sav/inside"));

    int entries = 0;
    for (const auto& entry : fs::directory_iterator(user)) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
        entries++;
    }
    // No entry's name starts with a dot, and there are exactly three: Vexa.cfg, 2.sav and the
    // 1.sav folder.
    EXPECT_EQ(entries, 3);
}

TEST(Files, ReadsAreBoundedAndTakeOnlyPlainFiles)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    session.WriteData("a.bin", {1, 2, 3, 4});
    const std::string path = I_DataPath("a.bin");
    const struct {
        size_t bound;
        I_Bound how;
        I_Read result;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {4, I_Bound::WHOLE, I_Read::OK, {1, 2, 3, 4}},
        {3, I_Bound::WHOLE, I_Read::TOO_LARGE, {}},
        {3, I_Bound::HEAD, I_Read::OK, {1, 2, 3}},
        {100, I_Bound::HEAD, I_Read::OK, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // Each read starts from a vector holding one byte, so the result must replace its
        // contents, and a read that fails leaves it empty.
        std::vector<uint8_t> bytes{9};
        EXPECT_EQ(I_ReadFile(path, bytes, c.bound, c.how), c.result) << c.bound;
        EXPECT_EQ(bytes, c.bytes) << c.bound;
    }
    std::vector<uint8_t> bytes;
    // A folder exists but cannot be read as a file; a missing path and the empty name both read as
    // missing.
    EXPECT_EQ(I_ReadFile(session.dir + "/data", bytes, 100, I_Bound::HEAD), I_Read::UNREADABLE);
    EXPECT_EQ(I_ReadFile(session.dir + "/nothing", bytes, 100, I_Bound::HEAD), I_Read::MISSING);
    EXPECT_EQ(I_ReadFile("", bytes, 100, I_Bound::HEAD), I_Read::MISSING);
}

// A FIFO or a device under the name of a user file is never opened (opening a FIFO waits
// for a writer), never written over, and the read says so at once.
TEST(Files, UserFilesThatAreNoPlainFilesAreLeftAlone)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    const std::string user = session.dir + "/user";
    const char* const names[] = {"vexa.cfg", "scores.cfg", "display.cfg", "1.sav"};
    for (const char* name : names)
        ASSERT_EQ(mkfifo((user + "/" + name).c_str(), 0600), 0) << name;
    // A device reached through a link, under a save's name.
    fs::create_symlink("/dev/zero", user + "/2.sav");

    // The reads run in a child, so an open that blocks on a FIFO stalls only the child; the alarm
    // ends it after 20 seconds, and then it has not exited normally.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        int wrong = 0;
        for (const char* name : {"vexa.cfg", "scores.cfg", "display.cfg", "1.sav", "2.sav"}) {
            std::vector<uint8_t> bytes;
            // A failure is counted for each read that does not report UNREADABLE and each write
            // that reports success; the count becomes the exit status.
            wrong += I_ReadUserFile(name, bytes, 4096, I_Bound::HEAD) != I_Read::UNREADABLE;
            wrong += I_WriteUserFile(name, "x", 1);
        }
        _exit(wrong);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "a read waited on a FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The writes replaced none of them: they are still FIFOs and a link.
    for (const char* name : names)
        EXPECT_TRUE(fs::is_fifo(user + "/" + name)) << name;
    EXPECT_TRUE(fs::is_symlink(user + "/2.sav"));
}

TEST(Files, AFolderWithoutTheGamesDataIsRefusedInOneLine)
{
    char name[] = "/tmp/taltrix-nodata-XXXXXX";
    ASSERT_TRUE(mkdtemp(name));
    std::ofstream(std::string(name) + "/notes.txt") << "not game data";
    // A folder holding only notes.txt is given as the data folder.
    const GameRun run = RunGame("", 5000, {"--data", name, "--skip-intro", "--event-log", "@events.txt"});
    // The run ends with code 1 and prints exactly one line naming the folder and the file it
    // lacks.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "taltrix: " + std::string(name) + " is not a Taltrix data folder: it has no GFonts.qsl\n");
    EXPECT_EQ(run.Read("events.txt"), "") << "no box was shown";
    fs::remove_all(name);
    fs::remove_all(run.dir);
}
