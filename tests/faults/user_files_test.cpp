// The player's own files in the user folder: one the game cannot read is never replaced by
// what the game built without it, and the start-up sweep takes only the game's temporaries.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/settings.h"
#include "input/controls.h"
#include "platform/display_settings.h"
#include "platform/files.h"
#include "screens/hiscore.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& path)
{
    // The file is opened in binary mode so the bytes are compared exactly as stored. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the game's load and save of one file in a child that cannot read it (as root, the
// child becomes nobody; the folder stays writable to it).
void LoadAndSaveUnreadable(const std::string& dir, void (*loadAndSave)())
{
    // The fork keeps both the loss of rights and any globals that the load fills inside the child,
    // so each case starts fresh.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped before the user, and exit code 3 marks a failed drop.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        I_Options opts;
        opts.dataDir = opts.userDir = dir;
        std::string error;
        // Exit code 4 marks a failed file setup. The parent's check for exit status 0 catches both
        // this and code 3.
        if (!I_InitFiles(opts, error))
            _exit(4);
        loadAndSave();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Being inside a helper, this ASSERT returns only from LoadAndSaveUnreadable, and the calling
    // loop goes on.
    ASSERT_EQ(WEXITSTATUS(status), 0);
}

} // namespace

TEST(UserFiles, OneThatCannotBeReadIsNeverWrittenOver)
{
    // Each case pairs a user file with the load-then-save steps the game runs on it.
    const struct {
        const char* name;
        void (*loadAndSave)();
    } cases[] = {
        {"scores.cfg",
         [] {
             // The table is cleared first, so what gets saved is only what LoadHiScore read plus
             // the new score.
             ResetHiScore();
             LoadHiScore();
             AddHiScore("New", 100, 1, 3, 0);
             SaveHiScore();
         }},
        {"vexa.cfg",
         [] {
             LoadOptions();
             SaveOptions();
         }},
        {"display.cfg",
         [] {
             I_LoadDisplaySettings();
             I_SaveDisplaySettings();
         }},
        {"controls.cfg",
         [] {
             LoadControls();
             SaveControls();
         }},
    };
    for (const auto& c : cases) {
        char name[] = "/tmp/taltrix-unreadable-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        const std::string dir = name, file = dir + "/" + c.name;
        // Mode 0777 lets the dropped child still create files in the folder, so only the
        // unreadable file itself stands in the way.
        ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
        std::ofstream(file) << "the player's own";
        // Mode 0 makes the file unreadable to anyone but root, and the child drops root before
        // loading.
        ASSERT_EQ(chmod(file.c_str(), 0), 0);
        LoadAndSaveUnreadable(dir, c.loadAndSave);
        // Unchanged text shows the save did not replace the file it could not read.
        EXPECT_EQ(ReadText(file), "the player's own") << c.name;
        fs::remove_all(dir);
    }
}

TEST(UserFiles, TheStartUpSweepTakesOnlyTheGamesOwnTemporaries)
{
    char name[] = "/tmp/taltrix-sweep-XXXXXX";
    ASSERT_TRUE(mkdtemp(name));
    const std::string dir = name;
    // Each of these is a dot, a game file name (SCORES.CFG shows that case is ignored), a dot and
    // six letters or digits.
    const char* const own[] = {".vexa.cfg.a1B2c3", ".SCORES.CFG.zz9yy8", ".display.cfg.000000", ".1.sav.Ab12Cd",
                               ".2.sav.qwerty", ".controls.cfg.Zz0000"};
    // These either use names that are not the game's, such as .bashrc, .profile and .3.sav, or
    // have a five- or seven-character suffix.
    const char* const others[] = {".bashrc.backup", ".bashrc.a1B2c3", ".profile.XyZ123", ".3.sav.a1B2c3",
                                  ".vexa.cfg.a1B2c", ".vexa.cfg.a1B2c3d"};
    for (const char* file : own)
        std::ofstream(dir + "/" + file) << "left by a killed write";
    for (const char* file : others)
        std::ofstream(dir + "/" + file) << "the player's own";
    // The .[!.]* glob covers every dot file but skips . and .., so a file that survives the sweep
    // is not spared for being new.
    ASSERT_EQ(std::system(("touch -d '-2 minutes' '" + dir + "'/.[!.]*").c_str()), 0);
    I_Options opts;
    opts.dataDir = opts.userDir = dir;
    std::string error;
    ASSERT_TRUE(I_InitFiles(opts, error)) << error;
    for (const char* file : own)
        EXPECT_FALSE(fs::exists(dir + "/" + file)) << file;
    for (const char* file : others)
        EXPECT_EQ(ReadText(dir + "/" + file), "the player's own") << file;
    fs::remove_all(dir);
}
