// Start-up and shut-down of the platform: the files, then the chosen backend.
#include <cstdio>

#include "platform/backend.h"
#include "platform/display_settings.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/replay.h"

const I_Backend* backend = &headlessBackend;   // until I_Init picks

bool I_Init(const I_Options& opts, std::string& error)
{
    // A failure here returns before any backend is started, leaving the headless one in place.
    if (!I_InitFiles(opts, error))
        return false;
    I_LoadDisplaySettings();
    // Sensitivity counts as given only when positive, and rumble only when non-negative; a rumble
    // of 1 turns it on and any other given value turns it off. A failed save only warns.
    if (opts.mouseSensitivity > 0 || opts.rumble >= 0) {
        if (opts.mouseSensitivity > 0)
            displaySettings.mouseSensitivity = opts.mouseSensitivity;
        if (opts.rumble >= 0)
            displaySettings.rumble = opts.rumble == 1;
        if (!I_SaveDisplaySettings())
            std::fprintf(stderr, "taltrix: cannot keep the options given for later runs\n");
    }
    backend = opts.headless ? &headlessBackend : &windowBackend;
    if (backend->system->Init(opts, error)) {
        // The frame log opens only when a file is named. If it or the replay fails, the log is
        // closed and the backend's system shut down before falling back to headless.
        if ((opts.frameLogFile.empty() || I_OpenFrameLog(opts.frameLogFile, error)) && I_StartReplay(opts, error))
            return true;
        I_CloseFrameLog();
        backend->system->Shutdown();
    }
    backend = &headlessBackend;
    return false;
}

void I_Shutdown()
{
    // Replay, music and input are stopped before the backend's system shuts down; the frame log,
    // display state and messages are cleared after it.
    I_StopReplay();
    I_MusicClose();
    I_ResetInput();
    backend->system->Shutdown();
    I_CloseFrameLog();
    I_ResetDisplay();
    I_ClearMessages();
    backend = &headlessBackend;
}
