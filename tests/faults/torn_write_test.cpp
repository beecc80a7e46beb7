// The game's own files under fire: a writer killed at random moments leaves each file as
// its old or its new complete version, and a user directory that cannot be written to
// costs the game nothing but the write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/settings.h"
#include "common/run_game.h"
#include "gamemode/savegame.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "screens/hiscore.h"

namespace {

// These are the user files that WriteVersion produces. The torn-write check indexes versions[v][f]
// by position in this list, so the names and that table must stay in the same order.
const char* const gameFiles[] = {"vexa.cfg", "scores.cfg", "1.sav", "2.sav"};
// The count sizes the versions table and bounds every per-file loop, so adding a name here is all
// that is needed to cover another file.
constexpr int kFiles = sizeof gameFiles / sizeof gameFiles[0];

std::string MakeDir()
{
    // mkdtemp overwrites the six X characters in place, so the template must be a writable array
    // and not a pointer to a literal.
    char dir[] = "/tmp/taltrix-faults-XXXXXX";
    // On failure this returns an empty string, and callers then use that empty string as the user
    // directory.
    return mkdtemp(dir) ? dir : "";
}

void RemoveDir(const std::string& dir)
{
    // This uses the error_code overload, so cleanup of a missing or half-removed directory never
    // throws.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void UseUserDir(const std::string& dir)
{
    I_Options opts;
    // Both the data and user folders point at the temporary directory, so every read and write in
    // the test stays inside it.
    opts.dataDir = opts.userDir = dir;
    std::string error;
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
    // even after this fails.
    ASSERT_TRUE(I_InitFiles(opts, error)) << error;
}

std::vector<uint8_t> ReadUserFile(const char* name)
{
    std::vector<uint8_t> bytes;
    // The whole file is read, up to 1 << 20 = 1048576 bytes. Callers treat an empty result as a
    // missing file.
    I_ReadFile(I_UserPath(name), bytes, 1 << 20, I_Bound::WHOLE);
    return bytes;
}

// Version 0 or 1 of every file, the two of different lengths.
void WriteVersion(int v)
{
    soundVolume = v ? 100 : 5;
    musicSetting = v ? 0 : 100;
    SaveOptions();
    ResetHiScore();
    // Only version 1 adds a score, which makes the scores file differ between the two versions.
    if (v)
        AddHiScore("Second", 123456, 7, 3, 0);
    SaveHiScore();
    SavedGame game = {};
    for (SavedPlayer& player : game.players) {
        std::strcpy(player.background, v ? "Backs\\Stars.pcx" : "Backs\\Grid.pcx");
        std::strcpy(player.song, "Midi\\Tune1.mid");
        player.lives = v ? 3 : 5;
        player.difficulty = 3;
        player.level = v;
    }
    // SaveFileName(1) and SaveFileName(2) give the one-player and two-player saves, 1.sav and
    // 2.sav.
    for (int players = 1; players <= 2; players++) {
        const std::vector<uint8_t> bytes = EncodeSavedGame(game, players);
        I_WriteUserFile(SaveFileName(players).c_str(), bytes.data(), bytes.size());
    }
}

int Rounds()
{
    const char* text = std::getenv("TALTRIX_FAULT_ROUNDS");
    // The default is 100 rounds. A non-numeric value makes atoi return 0, which means no rounds
    // are run.
    return text ? std::atoi(text) : 100;
}

} // namespace

TEST(TornWrite, AKilledWriterLeavesTheOldOrTheNewFile)
{
    const std::string dir = MakeDir();
    UseUserDir(dir);
    // versions[v][f] holds the complete bytes of file f as written in version v.
    std::vector<uint8_t> versions[2][kFiles];
    // Version 0 is written last, so the directory holds version 0 when the first writer is killed.
    for (int v = 1; v >= 0; v--) {
        WriteVersion(v);
        for (int f = 0; f < kFiles; f++) {
            versions[v][f] = ReadUserFile(gameFiles[f]);
            ASSERT_FALSE(versions[v][f].empty()) << gameFiles[f];
        }
    }
    // If the two versions of vexa.cfg were equal, any content would match one of them and the
    // check below would prove nothing.
    ASSERT_NE(versions[0][0], versions[1][0]);

    // A fixed seed repeats the same sequence of kill delays on every run.
    std::mt19937 rng(12345);
    const int rounds = Rounds();
    for (int round = 0; round < rounds; round++) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child writes versions 1, 0, 1, and so on without end. Only the SIGKILL below stops
        // it.
        if (child == 0) {
            for (int v = 1;; v ^= 1)
                WriteVersion(v);
        }
        // rng() % 5000 lies in 0..4999, so the writer runs for 200 to 5199 microseconds before it
        // is killed.
        usleep(200 + rng() % 5000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // This requires the child to have ended by a signal rather than by exiting.
        ASSERT_TRUE(WIFSIGNALED(status));
        for (int f = 0; f < kFiles; f++) {
            const std::vector<uint8_t> now = ReadUserFile(gameFiles[f]);
            // A file must equal one complete version byte for byte. A prefix, or a mix of the two
            // versions, fails.
            ASSERT_TRUE(now == versions[0][f] || now == versions[1][f])
                << gameFiles[f] << " torn in round " << round << ": " << now.size() << " bytes";
        }
    }

    // The temporaries of the killed writes go when the game next starts, once they are old
    // enough to be nobody's write in progress.
    const std::string temporaries = "find '" + dir + "' -regextype posix-extended -regex '.*/\\..+\\.[[:alnum:]]{6}' -type f";
    // Every leftover temporary (a dot, a name, a dot, then six letters or digits) is aged by two
    // minutes, so the start-up sweep treats it as stale.
    const std::string backdate = temporaries + " -exec touch -d '-2 minutes' {} +";
    ASSERT_EQ(std::system(backdate.c_str()), 0);
    // Running I_InitFiles again is the game's start-up, which performs the sweep.
    UseUserDir(dir);
    // grep -q . exits with 0 only if find printed a line, so a nonzero status means no temporaries
    // are left.
    EXPECT_NE(std::system((temporaries + " | grep -q .").c_str()), 0) << "stale temporaries were kept";
    for (int f = 0; f < kFiles; f++)
        EXPECT_FALSE(ReadUserFile(gameFiles[f]).empty()) << gameFiles[f];
    // This file matches the temporary naming pattern but is not backdated, so it stands for a
    // write that another process still has in progress.
    const std::string fresh = dir + "/.scores.cfg.a1B2c3";
    std::FILE* another = std::fopen(fresh.c_str(), "w");
    ASSERT_NE(another, nullptr);
    std::fclose(another);
    UseUserDir(dir);
    // access with F_OK returns 0 only if the file still exists.
    EXPECT_EQ(access(fresh.c_str(), F_OK), 0) << "another writer's temporary was taken";
    RemoveDir(dir);
}

// As root every directory is writable, so the writer gives up its rights first.
static void BecomeNobody()
{
    // The group is dropped before the user, because once the user id is given up the group can no
    // longer be changed. Exit code 3 marks a failed drop.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(3);
}

TEST(ReadOnlyUserDir, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind)
{
    const std::string dir = MakeDir();
    UseUserDir(dir);
    WriteVersion(0);
    const std::vector<uint8_t> before = ReadUserFile("vexa.cfg");
    // Mode 0555 lets no one create files in the directory. Root ignores this mode, which is why
    // the child calls BecomeNobody.
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        BecomeNobody();
        soundVolume = 77;
        // The exit status carries SaveOptions's result: the child exits with 0 exactly when
        // SaveOptions returned 0.
        _exit(SaveOptions() == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
    EXPECT_EQ(ReadUserFile("vexa.cfg"), before);
    // Any dot file in the directory counts as a leftover. This is broader than the temporary
    // naming pattern.
    const std::string leftovers = "find '" + dir + "' -name '.*' -type f | grep -q .";
    EXPECT_NE(std::system(leftovers.c_str()), 0) << "a temporary file was left behind";
    // Write permission is restored so that remove_all can delete the directory's contents.
    chmod(dir.c_str(), 0755);
    RemoveDir(dir);
}

TEST(FullDisk, AWriteThatRunsOutOfRoomKeepsTheOldFileAndLeavesNothingBehind)
{
    const std::string dir = MakeDir();
    UseUserDir(dir);
    WriteVersion(0);
    const std::vector<uint8_t> before = ReadUserFile("scores.cfg");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file size limit fails the write part-way, as a full disk does.
        signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are both 16 bytes, and they apply only to the forked child.
        const rlimit room = {16, 16};
        setrlimit(RLIMIT_FSIZE, &room);
        AddHiScore("Third", 654321, 9, 2, 0);
        SaveHiScore();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // A save that fails part-way must leave the earlier scores file exactly as it was.
    EXPECT_EQ(ReadUserFile("scores.cfg"), before) << "the scores were changed or lost";
    const std::string leftovers = "find '" + dir + "' -name '.*' -type f | grep -q .";
    EXPECT_NE(std::system(leftovers.c_str()), 0) << "a temporary file was left behind";
    RemoveDir(dir);
}

TEST(ReadOnlyUserDir, TheGamePlaysOnWhenNothingCanBeSaved)
{
    // The test is skipped unless the real or effective user id is root, since setpriv needs root
    // to switch users.
    if (getuid() != 0 && geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to another user";
    const std::string dir = MakeDir();
    // The outer directory is open to everyone so that the dropped user can write stats.json and
    // out.txt. The read-only user folder inside it is what blocks the saves.
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    const std::string userDir = dir + "/user";
    ASSERT_EQ(mkdir(userDir.c_str(), 0555), 0);
    // The game runs headless with autoplay for up to 20000 ms, and all of its output goes to
    // out.txt.
    const std::string command = "cd '" + dir + "' && setpriv --reuid=65534 --regid=65534 --clear-groups '" +
                                TALTRIX_EXE + "' --headless --data '" + TALTRIX_DATA + "' --user-dir '" + userDir +
                                "' --until-ms 20000 --start-game --autoplay --stats '" + dir +
                                "/stats.json' > '" + dir + "/out.txt' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    GameRun files;
    files.dir = dir;
    const std::string stats = files.Read("stats.json");
    const size_t at = stats.find("\"gameFrames\": ");
    // If the key is missing, the game's own output is printed to explain why.
    ASSERT_NE(at, std::string::npos) << files.Read("out.txt");
    // The 14 characters skipped are the length of "gameFrames": followed by a space (1 + 10 + 1 +
    // 1 + 1). The game must have played more than 500 frames.
    EXPECT_GT(std::atoi(stats.c_str() + at + 14), 500) << "the game stopped with nothing saved";
    RemoveDir(dir);
}
