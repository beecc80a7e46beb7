// Pieces the menu and its overlays share.
#include "screens/screen_kit.h"

#include "app/shell.h"
#include "app/state.h"
#include "gfx/gui.h"
#include "input/input.h"

// Fills in a full-screen buffer with its view at the origin; the result of CreateSurface is passed
// back, and KeepBackBuffer treats nonzero as a surface made.
int MakeScreenBuffer(Q2SL_drawBuffer& buffer)
{
    buffer.width = buffer.viewWidth = I_SCREEN_WIDTH;
    buffer.height = buffer.viewHeight = I_SCREEN_HEIGHT;
    buffer.viewX = buffer.viewY = 0;
    return buffer.CreateSurface(8, 0);
}

void KeepBackBuffer(Q2SL_drawBuffer& kept)
{
    // When no surface can be made, nothing is copied and kept.surface stays unset, which
    // CloseOptionsBox checks before drawing.
    if (MakeScreenBuffer(kept))
        dBuffer.Draw(&kept);
}

void RestoreKeptScreen(Q2SL_drawBuffer& kept)
{
    screen.Vsync();
    kept.Draw(&screen);
    kept.Draw(&dBuffer);
    // The kept picture goes to both screen and back buffer, then its surface is released, so each
    // keep is paired with one restore or release.
    kept.ReleaseSurface();
}

void PresentBackBuffer()
{
    screen.Vsync();
    dBuffer.Draw(&screen);
}

void DeviceReadFailed(const char* text)
{
    ErrorBox(text);
    ReinstallBox();
    SetProgramState(MODE_QUIT);
}

// False when the keyboard cannot be read: the program is already set to quit and the caller skips
// the frame.
bool StartRowsFrame(uint8_t keys[256], Q2SL_label& selectedTitle)
{
    if (!ReadKeyboard(keys)) {
        DeviceReadFailed("Can't read keyboard");
        return false;
    }
    screen.Vsync();
    selectedTitle.Erase();
    selectedTitle.Flash();
    return true;
}

void VsyncFade(const Q2SL_palette& from, const Q2SL_palette& to, int steps)
{
    FadePalStart(from, to, steps);
    // Blocks, one vertical sync per fade step, until FadePal reports the fade finished.
    do
        screen.Vsync();
    while (!FadePal());
}

void RunOverlayPhase(int phase, void (*setUp)(), void (*frame)(), void (*tearDown)())
{
    // Any phase other than 0, 1 or 2 does nothing.
    switch (phase) {
    case 1:
        setUp();
        break;
    case 0:
        frame();
        break;
    case 2:
        tearDown();
        break;
    }
}
