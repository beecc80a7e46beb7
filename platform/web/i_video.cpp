// The browser's display: the picture through the palette into the page's canvas, which
// the page scales by whole factors (or to fit) with its pixels kept square and sharp.
#include <unistd.h>

#include <ctime>
#include <vector>

#include "platform/display.h"
#include "platform/display_settings.h"
#include "platform/note.h"
#include "platform/screenshot.h"
#include "platform/web/web_backend.h"

namespace web {

namespace {

constexpr size_t maxScreenshotBytes = 8u << 20;   // far more than a stored 640 x 480 PNG
const char* const screenshotTemp = "/tmp/taltrix-screenshot.png";

std::vector<uint32_t> frame;   // the picture the canvas shows, in its own byte order
int pageFit = -1;              // the scaling the page was last given: 1 fit, 0 whole, -1 none yet

void Present(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3])
{
    // The canvas keeps what it showed: only what changed is converted and sent.
    const std::vector<I_Rect>& areas = I_ChangedAreas();
    if (areas.empty())
        return;
    // The canvas keeps red first in memory: the palette goes in with red and blue
    // exchanged, so the converted words come out in its order.
    uint8_t swapped[256 * 3];
    for (int i = 0; i < 256; i++) {
        swapped[i * 3] = rgb[i * 3 + 2];
        swapped[i * 3 + 1] = rgb[i * 3 + 1];
        swapped[i * 3 + 2] = rgb[i * 3];
    }
    frame.resize(size_t(I_SCREEN_WIDTH) * I_SCREEN_HEIGHT);
    I_ConvertAreas(pixels, pitch, swapped, areas, frame.data(), I_SCREEN_WIDTH);
    taltrix_present(frame.data(), areas.data(), int(areas.size()));
}

// The canvas keeps what it showed, hidden or covered.
void Redraw()
{
}

void ShowCursor(bool show)
{
    taltrix_show_cursor(show);
}

} // namespace

void ShowScaling()
{
    if (pageFit != int(displaySettings.fit)) {
        pageFit = displaySettings.fit;
        taltrix_set_fit(pageFit);
    }
}

void DownloadScreenshot()
{
    std::vector<uint8_t> rgb, png;
    const std::time_t now = std::time(nullptr);
    std::tm when{};
    localtime_r(&now, &when);
    const bool saved = I_DisplayedFrame(rgb) &&
                       I_WritePng(screenshotTemp, I_SCREEN_WIDTH, I_SCREEN_HEIGHT, 3, rgb.data()) &&
                       I_ReadFile(screenshotTemp, png, maxScreenshotBytes, I_Bound::WHOLE) == I_Read::OK;
    unlink(screenshotTemp);
    if (saved)
        taltrix_download(I_ScreenshotName(when).c_str(), png.data(), int(png.size()));
    I_ShowNote(saved ? "Screenshot saved" : "Screenshot failed");
}

const I_VideoModule videoModule = {Present, Redraw, ShowCursor};

} // namespace web
