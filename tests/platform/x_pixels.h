// What an X server shows, read back from the server (DISPLAY); kept apart from the tests,
// whose names Xlib's macros would clash with.
#pragma once

// The red of the screen's pixel at (x, y), or -1 when it cannot be read.
int XShownRed(int x, int y);
