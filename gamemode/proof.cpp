// The proof run's reports, and its end.
#include "gamemode/proof.h"

#include <cstdio>

#include "app/shell.h"

int32_t proofOn = 0;

static void Report(const char* what, const std::string& value)
{
    std::printf("%s %s\n", what, value.c_str());
    // Flushed at once so each line reaches the reading process while the run goes on, not when a
    // pipe's buffer fills.
    std::fflush(stdout);
}

void ProofFrame(int32_t frames)
{
    if (!proofOn)
        return;
    // Checked before the progress line: at frame 40000, a multiple of 100, only "stuck" is
    // printed.
    if (frames >= PROOF_FRAME_BOUND) {
        Report("stuck", std::to_string(frames));
        ExitWindowsLoop();
    } else if (frames % PROOF_REPORT_FRAMES == 0) {
        Report("frames", std::to_string(frames));
    }
}

void ProofCleared(int32_t frames)
{
    if (!proofOn)
        return;
    Report("cleared", std::to_string(frames));
    ExitWindowsLoop();
}

void ProofFailed(const std::string& why)
{
    // Unlike the other two reports, this one does not check proofOn and ends the loop in any run.
    Report("failed", why);
    ExitWindowsLoop();
}
