// The options screen: each player's input device, shadows, stereo, sound volume and music,
// changed with the arrow keys and saved when the screen closes.
#pragma once

#include "gfx/buffer.h"
#include "gfx/gui.h"

// The overlay: phase 1 set-up, 0 one frame, 2 tear-down.
void OptionsSub(int phase);

// The box the options show in, which the controls screen shares.
struct OptionsBox {
    int mid;     // the vertical centre of the menu's options item
    int top;     // the top of the box
    int bottom;  // its bottom
};
enum { OPTIONS_BOX_LEFT = 85, OPTIONS_BOX_RIGHT = 555, OPTIONS_TITLE_X = 101 };
OptionsBox OptionsBoxLayout();
// Keeps the back buffer's picture, then grows the box out of the menu's options item over
// it, or, when the box is up already (passing between the options and the controls), draws
// it at once.
void OpenOptionsBox(Q2SL_drawBuffer& kept, bool grow);
// Shrinks the box back into the menu's item and puts the kept picture back; when the box
// stays up for the next screen, only the back buffer gets the picture back.
void CloseOptionsBox(Q2SL_drawBuffer& kept, bool shrink);
// How far below a row's top a text in the font stands to share the row's middle.
int RowShift(int font);
// Sets a note at the box's bottom edge (the keys of the screen, in the panel font) and
// draws it right-aligned on the row at y.
void PlaceBoxHint(Q2SL_label& hint, const char* text, int y);
