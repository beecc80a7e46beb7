// taltrix: the command line, the platform, then the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/cmdline.h"
#include "app/tape_settings.h"
#include "app/winmain.h"
#include "gamemode/level_set.h"
#include "gamemode/proof.h"
#include "input/controls.h"
#include "input/input.h"
#include "platform/platform.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    I_Options platformOptions;
    // A data folder holds at least one of these; one with none of them is somewhere else.
    platformOptions.dataFiles = {"GFonts.qsl", "ZQMenu.qsl", "ZQGame.qsl", "GamePal.pcx", "blkbrk.trg"};
    platformOptions.tapeValues = TapeSettingKinds();
    std::string error;
    if (!I_ParseOptions(args, platformOptions, error)) {
        std::fprintf(stderr, "taltrix: %s\n", error.c_str());
        return 2;
    }
    switch (ParseCommandLine(args, commandLine)) {
    case PARSE_EXIT_OK:
        return 0;
    case PARSE_ERROR:
        return 2;
    case PARSE_RUN:
        break;
    }
    // The keys need only the user folder, which the headless platform finds without a window
    // (as does the device-only start of a listing of devices).
    if (commandLine.listControls && !platformOptions.listDevices)
        platformOptions.headless = true;
    if (!commandLine.convertIn.empty())
        return ConvertLevel(commandLine.convertIn, commandLine.convertOut);
    // A tape keeps a game's input, not the level in the editor or under proof: such a run is
    // neither recorded nor replayed (a replayed editor could save over the player's level).
    if ((commandLine.edit || !commandLine.proveFile.empty()) && (I_Recording() || I_Replaying())) {
        std::fprintf(stderr, "taltrix: --record and --replay play games, not --edit or --prove\n");
        return 2;
    }
    if (!commandLine.backsDir.empty())
        I_MountDataFolder("Backs\\User", commandLine.backsDir);
    if (!commandLine.proveFile.empty()) {
        LevelFile level;
        if (!ReadLevelPath(commandLine.proveFile, level, error)) {
            std::printf("failed %s\n", error.c_str());
            return 1;
        }
        TryOutLevel(level);
        // A proof is read, not watched: it runs with no window, as fast as the machine goes.
        platformOptions.headless = true;
        commandLine.startGame = commandLine.autoplay = commandLine.noDie = true;
        commandLine.level = 1;
        proofOn = 1;
    }
    if (!commandLine.levelsDir.empty()) {
        if (!OpenLevelSet(commandLine.levelsDir, error)) {
            std::fprintf(stderr, "taltrix: %s\n", error.c_str());
            return 2;
        }
        if (commandLine.level > LevelCount()) {
            std::fprintf(stderr, "taltrix: --level %d: the set's levels are 1 to %d\n", commandLine.level, LevelCount());
            return 2;
        }
    }
    if (!RecallTapeSettings(error)) {
        std::fprintf(stderr, "taltrix: %s\n", error.c_str());
        return 2;
    }
    if (!I_Init(platformOptions, error)) {
        std::fprintf(stderr, "taltrix: %s\n", error.c_str());
        return 1;
    }
    if (platformOptions.listDevices || commandLine.listControls) {
        if (platformOptions.listDevices)
            std::fputs(DescribeControllers().c_str(), stdout);
        if (commandLine.listControls) {
            LoadControls();
            std::fputs(FormatControls(controlKeys).c_str(), stdout);
        }
        I_Shutdown();
        return 0;
    }
    const int code = WinMain();
    I_Shutdown();
    return code;
}
