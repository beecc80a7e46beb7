// The game brought up headless in the benchmark's own process.
#include "bench/game_start.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/settings.h"
#include "app/shell.h"
#include "app/state.h"
#include "audio/sound.h"
#include "game/lives.h"
#include "game/world.h"
#include "gamemode/autoplay.h"
#include "gamemode/levels.h"
#include "gamemode/setup.h"
#include "gfx/buffer.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

// Brings the program up in start-up order: the platform, palettes, the screen, inputs and sound,
// then the game's globals, before GameInit. It reports false after any failed step, printing the
// platform's error.
bool StartGame()
{
    I_Options options;
    options.headless = true;
    options.dataDir = TALTRIX_DATA;
    // User files go to a directory of their own under the system's temp directory.
    options.userDir = (std::filesystem::temp_directory_path() / "taltrix_levelloop_bench").string();
    std::string error;
    if (!I_Init(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    SetupPalettes();
    screen.InitDirectX();
    screen.SetVideoMode(I_SCREEN_WIDTH, I_SCREEN_HEIGHT, 8);
    CheckInputs();
    DSound_Init(100);
    LoadSoundGroups();
    shadowSetting = 1;
    numPlayers = playersLeft = 1;
    inGame[0] = 1;
    SetDifficulty(0, 3);
    // Levels count from 0, so NUM_LEVELS - 1 is the last level.
    startLevelOption = NUM_LEVELS - 1;
    autoplayOn = 1;
    noDie = 1;
    programState = MODE_GAME;
    if (!GameInit())
        return false;
    windowPainted = 1;
    return true;
}

} // namespace

bool StartGameOnLastLevel()
{
    // A function-local static runs StartGame on the first call only. A failure is kept too: later
    // calls answer false without trying again.
    static const bool started = StartGame();
    return started;
}
