// The controls screen: the keys of a game, each set by pressing it, in the options' box.
#pragma once

// The overlay: phase 1 set-up, 0 one frame, 2 tear-down.
void ControlsSub(int phase);
