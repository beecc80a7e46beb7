// The display's bookkeeping shared by every backend: when a frame is due, what changed
// since the last one was shown, and how an 8-bit frame becomes 32-bit colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// The palette as 0xAARRGGBB colours (alpha 0xFF).
void I_PaletteColours(const uint8_t rgb[256 * 3], uint32_t colours[256]);
// Converts an area of a 640 x 480 8-bit picture through the colours into 32-bit pixels,
// each pixel made a scale x scale square; `out` is where the area's top-left pixel goes,
// outPitch is counted in pixels.
void I_ConvertArea(const uint8_t* pixels, int pitch, const uint32_t colours[256], const I_Rect& area, uint32_t* out,
                   int outPitch, int scale = 1);
// The whole picture, into a 0xAARRGGBB picture whose top-left pixel is `out`.
void I_ConvertFrame(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3], uint32_t* out,
                    int outPitch, int scale = 1);
// The areas of the picture, in an output whose picture starts at `origin`.
void I_ConvertAreas(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3],
                    const std::vector<I_Rect>& areas, uint32_t* origin, int outPitch, int scale = 1);

// A 640 x 480 8-bit picture through the palette as rows of 8-bit red, green, blue.
std::vector<uint8_t> I_FrameRgb(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3]);
// The display as the player sees it, as I_FrameRgb gives it; false before the mode is set.
bool I_DisplayedFrame(std::vector<uint8_t>& rgb);

// Where the 640 x 480 picture goes in an output of the given size, centred: scaled by the
// largest whole factor that fits (an output smaller than the picture gets it shrunk to fit),
// or with fit on the largest 4:3 area of the output.
I_Rect I_FitDisplay(int outWidth, int outHeight, bool fit);
// The whole factor fit scaling first enlarges the picture by for an output of that size:
// the smallest that reaches it.
int I_FitWholeFactor(int outWidth, int outHeight);
// Fit scaling into a picture of outWidth x outHeight 0xAARRGGBB pixels whose top-left pixel
// is `out`: the picture enlarged by the whole factor, each pixel a square, then brought to
// the output's size with linear filtering, so that only the edges between pixels blend.
// Converts what the areas of the picture reach; `touched` receives those output rectangles.
void I_FitAreas(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3], const std::vector<I_Rect>& areas,
                uint32_t* out, int outPitch, int outWidth, int outHeight, std::vector<I_Rect>& touched);
// Switches between whole and fit scaling, keeps the choice for later runs and says which is
// on in a note.
void I_ToggleFit();

// Notes that a surface's pixels changed, all of them or an area: a change to the primary
// surface makes a frame due, and the area is shown anew.
void I_NoteSurfaceChanged(const I_Surface* s);
void I_NoteSurfaceChanged(const I_Surface* s, const I_Rect& area);
// Copies w pixels into row y of the primary surface from column x, writing only where they
// differ from what is there, and noting only that as changed. Most of a frame is the
// frame before it.
void I_CopyIntoPrimaryRow(uint8_t* row, int y, int x, const uint8_t* from, int w);
// The areas of the picture being presented that differ from the picture presented before
// it, in whole cells of 16 pixels of a row: the whole picture after a palette change or a
// change of mode. A backend that keeps what it showed (window pixels, a texture, a canvas)
// converts and sends only these from its Present; one that lost it (a new window surface)
// converts the whole picture instead. Valid until the next frame is presented.
const std::vector<I_Rect>& I_ChangedAreas();
// Makes a frame due (a window that needs repainting).
void I_MarkFrameDue();
// The window was uncovered, or shown again after it was hidden: it shows again what it last
// showed. A screen never redraws for it; only setting a display mode asks a screen to paint.
void I_WindowExposed();
// Shows the primary surface through the palette if a frame is due.
void I_PresentIfDue();
// Drops the primary surface (shut-down).
void I_ResetDisplay();

// The frame log (frame_log.cpp): opened once the backend's clock runs, a line for every
// frame shown, closed at shut-down.
bool I_OpenFrameLog(const std::string& file, std::string& error);
void I_LogFrame(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3]);
void I_CloseFrameLog();
