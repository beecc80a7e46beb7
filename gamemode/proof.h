// The proof that a level can be cleared: the game plays it by itself, a lost ball costing
// nothing, and tells on its standard output how far it has come, one line at a time, for
// the level editor that started it:
//     frames N      N game frames have been played
//     cleared N     the level was cleared in N frames
//     stuck N       it was not cleared within N frames
//     failed TEXT   the level could not be started
#pragma once

#include <cstdint>
#include <string>

enum {
    PROOF_FRAME_BOUND = 40000,   // frames a level may take, the bound the thirty levels keep
    PROOF_REPORT_FRAMES = 100,   // frames between two progress lines
};

extern int32_t proofOn;  // this run proves a level

// One game frame of the proof has run: a progress line now and then, the end at the bound.
void ProofFrame(int32_t frames);
// The level was cleared in that many frames.
void ProofCleared(int32_t frames);
// The level could not be started.
void ProofFailed(const std::string& why);
