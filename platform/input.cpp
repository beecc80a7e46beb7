// Input devices: the keyboard state, the mouse's motion, and controllers scaled to the
// axis ranges the game sets.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/display_settings.h"
#include "platform/keys.h"
#include "platform/pad_keys.h"
#include "platform/replay.h"
#include "platform/screenshot.h"

namespace {

struct AxisRange {
    int min = -32768, max = 32767;
};

struct OpenController {
    AxisRange axes[2];            // x, y
    bool standard = false;        // a plain game controller, whose d-pad steers as its stick
};

std::map<int, OpenController> openControllers;   // each open controller by its handle
double mouseLeftX, mouseLeftY;   // the parts of a pixel the mouse has moved but not yet given

// Motion in mouse counts as pad pixels; fractions carry over so slow motion is not lost.
int SensitiveMotion(int counts, double& left)
{
    const double pixels = counts * displaySettings.mouseSensitivity + left;
    const double whole = std::trunc(pixels);
    left = pixels - whole;
    return int(std::clamp(whole, -double(I_MAX_MOTION), double(I_MAX_MOTION)));
}

int ScaleAxis(int raw, const AxisRange& range)
{
    // Linear from the full reading span onto the range, rounded to nearest, so that a
    // centred stick reads 0 on a symmetric range.
    const int64_t span = int64_t(range.max) - range.min;
    const int64_t offset = int64_t(std::clamp(raw, -32768, 32767)) + 32768;
    return int(range.min + (offset * span + 32767) / 65535);
}

} // namespace

int I_AxisFromUnit(double position)
{
    const double v = std::clamp(position, -1.0, 1.0);
    return int(std::lround(v < 0 ? v * 32768.0 : v * 32767.0));
}

void I_GetKeyboardState(uint8_t keys[256])
{
    backend->input->GetKeyboardState(keys);
    I_AddPadKeys(keys);
    I_ReplayKeyboard(keys);
}

void I_GetMouseState(int* dx, int* dy, uint8_t buttons[4])
{
    int x = 0, y = 0;
    uint8_t b[4] = {};
    backend->input->GetMouseState(&x, &y, b);
    int mx = SensitiveMotion(x, mouseLeftX), my = SensitiveMotion(y, mouseLeftY);
    I_ReplayMouse(mx, my, b);
    if (dx)
        *dx = mx;
    if (dy)
        *dy = my;
    if (buttons)
        std::memcpy(buttons, b, sizeof b);
}

void I_SetMouseCapture(bool on)
{
    backend->input->SetMouseCapture(on);
    // Motion made before the change is dropped, so that the pad does not leap by what the
    // free pointer did during a question or a pause when play goes on.
    int dx, dy;
    uint8_t buttons[4];
    backend->input->GetMouseState(&dx, &dy, buttons);
    mouseLeftX = mouseLeftY = 0;
}

bool I_GetPointer(int* x, int* y)
{
    return backend->input->GetPointer(x, y);
}

std::vector<I_ControllerInfo> I_EnumControllers()
{
    return backend->input->EnumControllers();
}

int I_OpenController(int index)
{
    const std::vector<I_ControllerInfo> attached = backend->input->EnumControllers();
    const int handle = backend->input->OpenController(index);
    if (handle >= 0 && size_t(index) < attached.size())
        openControllers[handle] = OpenController{{}, attached[size_t(index)].plainGameController};
    return handle;
}

void I_CloseController(int handle)
{
    if (openControllers.erase(handle))
        backend->input->CloseController(handle);
}

void I_SetControllerRange(int handle, int axis, int min, int max)
{
    auto found = openControllers.find(handle);
    if (found == openControllers.end() || axis < 0 || axis > 1 || min > max)
        return;
    found->second.axes[axis] = AxisRange{min, max};
}

bool I_ReadController(int handle, int* x, int* y, uint8_t buttons[32])
{
    auto found = openControllers.find(handle);
    I_ControllerReading reading{};
    bool ok = found != openControllers.end() && backend->input->ReadController(handle, reading);
    // The d-pad held is the stick pushed all the way.
    const uint8_t left = reading.buttons[I_PAD_LEFT], right = reading.buttons[I_PAD_RIGHT];
    if (ok && found->second.standard && (left & 0x80) != (right & 0x80))
        reading.x = left & 0x80 ? -32768 : 32767;
    int sx = ok ? ScaleAxis(reading.x, found->second.axes[0]) : 0;
    int sy = ok ? ScaleAxis(reading.y, found->second.axes[1]) : 0;
    if (!I_ReplayController(ok, sx, sy, reading.buttons))
        return false;
    if (x)
        *x = sx;
    if (y)
        *y = sy;
    if (buttons)
        std::memcpy(buttons, reading.buttons, sizeof reading.buttons);
    return true;
}

void I_RumbleController(int handle, int percent, int ms)
{
    if (displaySettings.rumble && openControllers.count(handle))
        backend->input->Rumble(handle, std::clamp(percent, 0, 100) / 100.0, std::max(ms, 0));
}

void I_PlatformKeyDown(uint8_t key)
{
    if (key == DIK_F12)
        I_TakeScreenshot();
    else if (key == DIK_F4)
        I_ToggleFit();
}

void I_ResetInput()
{
    mouseLeftX = mouseLeftY = 0;
    I_SetControllerKeys(false, DIK_P);
    I_ResetPadKeys();
    for (const auto& open : openControllers)
        backend->input->CloseController(open.first);
    openControllers.clear();
}
