// The 640 x 480 8-bit display: the primary surface, the palette, the frame that is due and
// what changed since the last frame was shown.
#include "platform/display.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/display_settings.h"
#include "platform/note.h"

namespace {

// Changes are kept as cells of 16 pixels of a row: a row's cells fit one 64-bit word, and a
// moving sprite marks a few of them.
constexpr int cellWidth = 16;
constexpr int cellsPerRow = I_SCREEN_WIDTH / cellWidth;
constexpr uint64_t allCells = (uint64_t(1) << cellsPerRow) - 1;

I_Surface* primary;                       // the display's pixels; null until the mode is set
uint8_t palette[256 * 3];                 // the display palette, 0..255 per component
uint8_t shownPalette[256 * 3];            // the palette of the frame last shown
bool frameDue;                            // the picture or palette changed since it was last shown
uint64_t changedCells[I_SCREEN_HEIGHT];   // a row's cells written since the last frame was shown
std::vector<I_Rect> changedAreas;         // what changed, for the backend presenting the frame
bool noteShown;                           // the last frame shown carried the platform's note
I_Rect notedArea;                         // where the note was over the last frame shown
std::vector<uint8_t> notedFrame;          // the picture with the note drawn over it

// One row of an area, each pixel made Scale pixels wide; a scale known here unrolls to plain
// stores.
template <int Scale>
void ConvertRow(const uint8_t* src, int w, const uint32_t colours[256], uint32_t* dst, int scale = Scale)
{
    for (int x = 0; x < w; x++, dst += scale)
        for (int k = 0; k < (Scale ? Scale : scale); k++)
            dst[k] = colours[src[x]];
}

// The cells columns x0 to x1 (exclusive) touch.
uint64_t CellsOf(int x0, int x1)
{
    const int first = x0 / cellWidth, last = (x1 + cellWidth - 1) / cellWidth;
    return (allCells >> (cellsPerRow - (last - first))) << first;
}

// Whether N words are the same in both.
template <int N>
bool SameWords(const uint8_t* a, const uint8_t* b)
{
    uint64_t differ = 0;
    for (int k = 0; k < N; k++) {
        uint64_t wa, wb;
        std::memcpy(&wa, a + 8 * k, 8);
        std::memcpy(&wb, b + 8 * k, 8);
        differ |= wa ^ wb;
    }
    return differ == 0;
}

// The cell column x lies in.
uint64_t CellBit(int x)
{
    return uint64_t(1) << unsigned(x / cellWidth);
}

// Marks the cells of an area, clipped to the picture, as changed.
void NoteArea(const I_Rect& area)
{
    const int x0 = std::max(area.x, 0), x1 = std::min(area.x + area.w, int(I_SCREEN_WIDTH));
    const int y0 = std::max(area.y, 0), y1 = std::min(area.y + area.h, int(I_SCREEN_HEIGHT));
    if (x0 >= x1)
        return;
    const uint64_t cells = CellsOf(x0, x1);
    for (int y = y0; y < y1; y++)
        changedCells[y] |= cells;
}

// Turns the changed cells into rectangles, and starts the next frame with none changed. A
// run of cells carries on down the rows for as long as the same run changed in each, so a
// moving sprite is one rectangle.
void CollectChangedAreas()
{
    struct Run {
        int first, end, top;  // cells first to end (exclusive), from row top
    };
    static std::vector<Run> open, next;
    changedAreas.clear();
    open.clear();
    auto close = [](const Run& r, int bottom) {
        changedAreas.push_back({r.first * cellWidth, r.top, (r.end - r.first) * cellWidth, bottom - r.top});
    };
    for (int y = 0; y <= I_SCREEN_HEIGHT; y++) {
        uint64_t cells = y < I_SCREEN_HEIGHT ? changedCells[y] : 0;
        next.clear();
        size_t o = 0;
        while (cells) {
            const int first = __builtin_ctzll(cells);
            const int end = first + __builtin_ctzll(~(cells >> first));
            cells &= ~(allCells >> (cellsPerRow - end));
            while (o < open.size() && open[o].first < first)
                close(open[o++], y);
            if (o < open.size() && open[o].first == first && open[o].end == end)
                next.push_back(open[o++]);
            else
                next.push_back({first, end, y});
        }
        while (o < open.size())
            close(open[o++], y);
        open.swap(next);
    }
    std::fill(std::begin(changedCells), std::end(changedCells), 0);
}

} // namespace

void I_PaletteColours(const uint8_t rgb[256 * 3], uint32_t colours[256])
{
    for (int i = 0; i < 256; i++)
        colours[i] = 0xFF000000u | uint32_t(rgb[i * 3]) << 16 | uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
}

void I_ConvertArea(const uint8_t* pixels, int pitch, const uint32_t colours[256], const I_Rect& area, uint32_t* out,
                   int outPitch, int scale)
{
    for (int y = 0; y < area.h; y++) {
        const uint8_t* src = pixels + size_t(area.y + y) * pitch + area.x;
        uint32_t* dst = out + size_t(y) * scale * outPitch;
        switch (scale) {
        case 1: ConvertRow<1>(src, area.w, colours, dst); break;
        case 2: ConvertRow<2>(src, area.w, colours, dst); break;
        case 3: ConvertRow<3>(src, area.w, colours, dst); break;
        default: ConvertRow<0>(src, area.w, colours, dst, scale); break;
        }
        for (int copy = 1; copy < scale; copy++)
            std::memcpy(dst + size_t(copy) * outPitch, dst, size_t(area.w) * scale * 4);
    }
}

void I_ConvertFrame(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3], uint32_t* out,
                    int outPitch, int scale)
{
    I_ConvertAreas(pixels, pitch, rgb, {{0, 0, I_SCREEN_WIDTH, I_SCREEN_HEIGHT}}, out, outPitch, scale);
}

void I_ConvertAreas(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3],
                    const std::vector<I_Rect>& areas, uint32_t* origin, int outPitch, int scale)
{
    uint32_t colours[256];
    I_PaletteColours(rgb, colours);
    for (const I_Rect& a : areas)
        I_ConvertArea(pixels, pitch, colours, a, origin + size_t(a.y) * scale * outPitch + size_t(a.x) * scale,
                      outPitch, scale);
}

std::vector<uint8_t> I_FrameRgb(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3])
{
    std::vector<uint8_t> out(size_t(I_SCREEN_WIDTH) * I_SCREEN_HEIGHT * 3);
    uint8_t* dst = out.data();
    for (int y = 0; y < I_SCREEN_HEIGHT; y++)
        for (int x = 0; x < I_SCREEN_WIDTH; x++, dst += 3)
            std::memcpy(dst, &rgb[pixels[y * pitch + x] * 3], 3);
    return out;
}

bool I_DisplayedFrame(std::vector<uint8_t>& rgb)
{
    if (!primary)
        return false;
    int pitch = 0;
    const uint8_t* pixels = I_LockSurface(primary, &pitch);
    rgb = I_FrameRgb(pixels, pitch, palette);
    return true;
}

I_Rect I_FitDisplay(int outWidth, int outHeight, bool fit)
{
    int w = I_SCREEN_WIDTH, h = I_SCREEN_HEIGHT;
    const int scale = std::min(outWidth / w, outHeight / h);
    if (scale >= 1 && !fit) {
        w *= scale;
        h *= scale;
    } else if (outWidth * 3 > outHeight * 4) {
        h = std::max(outHeight, 0);
        w = h * 4 / 3;
    } else {
        w = std::max(outWidth, 0);
        h = w * 3 / 4;
    }
    return I_Rect{(outWidth - w) / 2, (outHeight - h) / 2, w, h};
}

void I_ToggleFit()
{
    displaySettings.fit = !displaySettings.fit;
    if (!I_SaveDisplaySettings())
        std::fprintf(stderr, "taltrix: cannot keep the scaling for later runs\n");
    // The note makes a frame due, and the backend shows it at the new scaling.
    I_ShowNote(displaySettings.fit ? "Fit to the screen" : "Whole pixels");
}

bool I_SetVideoMode(int width, int height, int bpp)
{
    if (width != I_SCREEN_WIDTH || height != I_SCREEN_HEIGHT || bpp != 8)
        return false;
    if (!primary)
        primary = I_CreateSurface(I_SCREEN_WIDTH, I_SCREEN_HEIGHT);
    I_FillSurface(primary, 0);
    // A mode switch repaints the window: that is what lets a screen's first frame start.
    I_PostMessage(I_MSG_PAINT);
    return true;
}

I_Surface* I_PrimarySurface()
{
    return primary;
}

void I_SetPalette(const uint8_t rgb[256 * 3])
{
    std::memcpy(palette, rgb, sizeof palette);
    frameDue = primary != nullptr;
}

void I_GetPalette(uint8_t rgb[256 * 3])
{
    std::memcpy(rgb, palette, sizeof palette);
}

void I_NoteSurfaceChanged(const I_Surface* s)
{
    I_NoteSurfaceChanged(s, {0, 0, I_SCREEN_WIDTH, I_SCREEN_HEIGHT});
}

void I_NoteSurfaceChanged(const I_Surface* s, const I_Rect& area)
{
    if (!s || s != primary)
        return;
    frameDue = true;
    NoteArea(area);
}

void I_CopyIntoPrimaryRow(uint8_t* row, int y, int x, const uint8_t* from, int w)
{
    frameDue = true;
    uint8_t* to = row + x;
    if (std::memcmp(to, from, size_t(w)) == 0)
        return;
    // A cell's width at a time: only what differs is written, and its cells noted.
    uint64_t cells = 0;
    int i = 0;
    for (; i + 16 <= w; i += 16) {
        if (!SameWords<2>(to + i, from + i)) {
            std::memcpy(to + i, from + i, 16);
            cells |= CellBit(x + i) | CellBit(x + i + 15);
        }
    }
    for (; i < w; i++) {
        if (to[i] != from[i]) {
            to[i] = from[i];
            cells |= CellBit(x + i);
        }
    }
    changedCells[y] |= cells;
}

const std::vector<I_Rect>& I_ChangedAreas()
{
    return changedAreas;
}

void I_MarkFrameDue()
{
    frameDue = primary != nullptr;
}

void I_WindowExposed()
{
    backend->video->Redraw();
}

void I_PresentIfDue()
{
    // The note comes and goes on its own clock: either is a change of the picture.
    const bool note = I_NoteShowing();
    if (note != noteShown)
        frameDue = primary != nullptr;
    if (!frameDue)
        return;
    frameDue = false;
    // The note lies over a copy of the picture: where it was is shown anew, and so is where
    // it is, whatever changed beneath it.
    if (noteShown)
        NoteArea(notedArea);
    noteShown = note;
    int pitch = 0;
    const uint8_t* pixels = I_LockSurface(primary, &pitch);
    if (note) {
        notedFrame.resize(size_t(I_SCREEN_WIDTH) * I_SCREEN_HEIGHT);
        for (int y = 0; y < I_SCREEN_HEIGHT; y++)
            std::memcpy(&notedFrame[size_t(y) * I_SCREEN_WIDTH], pixels + y * pitch, I_SCREEN_WIDTH);
        notedArea = I_DrawNote(notedFrame.data(), I_SCREEN_WIDTH, palette);
        NoteArea(notedArea);
        pixels = notedFrame.data();
        pitch = I_SCREEN_WIDTH;
    }
    // Every colour may have changed: all of the picture is shown anew.
    if (std::memcmp(palette, shownPalette, sizeof palette) != 0)
        NoteArea({0, 0, I_SCREEN_WIDTH, I_SCREEN_HEIGHT});
    std::memcpy(shownPalette, palette, sizeof palette);
    CollectChangedAreas();
    backend->video->Present(pixels, pitch, palette);
    I_LogFrame(pixels, pitch, palette);
}

void I_ResetDisplay()
{
    I_ReleaseSurface(primary);
    primary = nullptr;
    std::memset(palette, 0, sizeof palette);
    std::memset(shownPalette, 0, sizeof shownPalette);
    frameDue = false;
    std::fill(std::begin(changedCells), std::end(changedCells), 0);
    noteShown = false;
    I_ClearNote();
}
