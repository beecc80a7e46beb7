// The game brought up headless in the benchmark's own process, as the program's start-up
// does, with a game started on the last level, the pad playing by itself.
#pragma once

// True once the game is running; the first call starts it, later ones only answer.
bool StartGameOnLastLevel();
