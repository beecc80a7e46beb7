// Headless input: the script's events applied at their virtual times to a keyboard, a
// mouse and two controllers, a gamepad and a joystick, attached by the options and plugged
// in and out by the script.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/headless/event_log.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/keys.h"

namespace headless {

namespace {

// Largest script we read: far more than any run needs.
constexpr size_t maxScriptBytes = 16u << 20;

// Button states (0x80 down) where every press is seen by at least one read: a release
// that comes before the press was read waits until after the next read.
template <int N>
struct Buttons {
    uint8_t state[N] = {};
    bool unread[N] = {};        // pressed since the last read
    bool releaseAfterRead[N] = {};

    void Set(int i, bool down)
    {
        if (down) {
            state[i] = 0x80;
            unread[i] = true;
            releaseAfterRead[i] = false;
        } else if (unread[i]) {
            releaseAfterRead[i] = true;
        } else {
            state[i] = 0;
        }
    }
    void Read(uint8_t* out)
    {
        std::memcpy(out, state, N);
        for (int i = 0; i < N; i++) {
            if (releaseAfterRead[i])
                state[i] = 0;
            unread[i] = releaseAfterRead[i] = false;
        }
    }
};

std::vector<ScriptEvent> script;    // the whole script, in time order
size_t nextEvent;                   // the first event not yet applied
bool charCapture;                   // typed characters become messages
Buttons<256> keyboard;              // by key code
Buttons<4> mouseButtons;            // left, right, middle, fourth
int mouseDx, mouseDy;               // motion since the last read
int pointerX = I_SCREEN_WIDTH / 2;  // where the pointer is over the picture
int pointerY = I_SCREEN_HEIGHT / 2;
Buttons<32> joyButtons;             // one stick and button set serves every controller
Buttons<32> padButtons;             // the same buttons, as the controllers' keys read them
double joyX, joyY;                  // stick position, -1..1

enum { GAMEPAD, JOYSTICK, VIRTUAL_CONTROLLERS };

struct VirtualController {
    I_ControllerInfo info;
    bool attached = false;
};
VirtualController controllers[VIRTUAL_CONTROLLERS];  // the gamepad found first, then the joystick
int nextControllerId;                                  // the id the next controller plugged in gets
std::vector<int> openings;                             // the controller id each handle opened

void Plug(int which, bool in)
{
    VirtualController& c = controllers[which];
    if (in && !c.attached)
        c.info.id = nextControllerId++;
    c.attached = in;
}

// The attached controller of that id, or null.
const VirtualController* Attached(int id)
{
    for (const VirtualController& c : controllers)
        if (c.attached && c.info.id == id)
            return &c;
    return nullptr;
}

void TypeChar(int c)
{
    if (charCapture && c)
        I_PostMessage(I_MSG_CHAR, c);
}

void Apply(const ScriptEvent& e)
{
    switch (e.kind) {
    case ScriptEvent::KEY:
        keyboard.Set(e.code, e.down);
        if (e.down)
            I_PlatformKeyDown(uint8_t(e.code));
        if (e.down)
            TypeChar(I_KeyControlChar(uint8_t(e.code)));
        break;
    case ScriptEvent::CHAR:
        TypeChar(e.code);
        break;
    case ScriptEvent::MOUSE_MOVE:
        mouseDx += e.dx;
        mouseDy += e.dy;
        pointerX = std::clamp(pointerX + e.dx, 0, I_SCREEN_WIDTH - 1);
        pointerY = std::clamp(pointerY + e.dy, 0, I_SCREEN_HEIGHT - 1);
        break;
    case ScriptEvent::POINTER:
        mouseDx += e.dx - pointerX;
        mouseDy += e.dy - pointerY;
        pointerX = e.dx;
        pointerY = e.dy;
        break;
    case ScriptEvent::MOUSE_BUTTON:
        mouseButtons.Set(e.code, e.down);
        break;
    case ScriptEvent::JOY_MOVE:
        joyX = e.x;
        joyY = e.y;
        break;
    case ScriptEvent::JOY_BUTTON:
        joyButtons.Set(e.code, e.down);
        padButtons.Set(e.code, e.down);
        break;
    case ScriptEvent::PLUG:
        Plug(e.code, e.down);
        break;
    case ScriptEvent::FOCUS_LOST:
        // Headless runs are never fullscreen.
        I_PostMessage(I_MSG_KILLFOCUS, 0);
        break;
    case ScriptEvent::EXPOSE:
        I_WindowExposed();
        break;
    case ScriptEvent::QUIT:
        I_PostMessage(I_MSG_CLOSE);
        break;
    }
}

void SetCharCapture(bool on)
{
    charCapture = on;
}

void GetKeyboardState(uint8_t keys[256])
{
    keyboard.Read(keys);
}

void GetMouseState(int* dx, int* dy, uint8_t buttons[4])
{
    *dx = mouseDx;
    *dy = mouseDy;
    mouseDx = mouseDy = 0;
    mouseButtons.Read(buttons);
}

void SetMouseCapture(bool on)
{
    LogPointer(on);
}

bool GetPointer(int* x, int* y)
{
    *x = pointerX;
    *y = pointerY;
    return true;
}

std::vector<I_ControllerInfo> EnumControllers()
{
    std::vector<I_ControllerInfo> found;
    for (const VirtualController& c : controllers)
        if (c.attached)
            found.push_back(c.info);
    return found;
}

int OpenController(int index)
{
    const std::vector<I_ControllerInfo> found = EnumControllers();
    if (index < 0 || size_t(index) >= found.size())
        return -1;
    openings.push_back(found[size_t(index)].id);
    return int(openings.size() - 1);
}

void CloseController(int)
{
}

// The controller a handle opened, while it is still attached; null after it was pulled out,
// even when it has been plugged in again.
const VirtualController* Opened(int handle)
{
    return handle >= 0 && size_t(handle) < openings.size() ? Attached(openings[size_t(handle)]) : nullptr;
}

bool ReadController(int handle, I_ControllerReading& reading)
{
    if (!Opened(handle))
        return false;
    reading.x = I_AxisFromUnit(joyX);
    reading.y = I_AxisFromUnit(joyY);
    joyButtons.Read(reading.buttons);
    return true;
}

void ReadPads(std::vector<I_ControllerReading>& pads)
{
    const VirtualController& pad = controllers[GAMEPAD];
    if (!pad.attached)
        return;
    I_ControllerReading reading{I_AxisFromUnit(joyX), I_AxisFromUnit(joyY), {}};
    padButtons.Read(reading.buttons);
    pads.push_back(reading);
}

void Rumble(int handle, double strength, int ms)
{
    if (const VirtualController* c = Opened(handle))
        LogRumble(c->info.id, strength, ms);
}

} // namespace

bool LoadScript(const std::string& file, std::string& error)
{
    std::vector<uint8_t> bytes;
    if (const I_Read result = I_ReadFile(file, bytes, maxScriptBytes, I_Bound::WHOLE); result != I_Read::OK) {
        error = "script " + file + (result == I_Read::TOO_LARGE ? ": too large" : ": cannot be read");
        return false;
    }
    return ParseScript(std::string(bytes.begin(), bytes.end()), file, script, error);
}

void SetControllers(bool joystick, bool gamepad)
{
    // The gamepad comes first, so that each kind of device finds its own.
    controllers[GAMEPAD] = {{"Virtual Gamepad", true, -1}};
    controllers[JOYSTICK] = {{"Virtual Joystick", false, -1}};
    nextControllerId = 0;
    Plug(GAMEPAD, gamepad);
    Plug(JOYSTICK, joystick);
}

void RunScript(uint64_t now)
{
    while (nextEvent < script.size() && script[nextEvent].ms <= now)
        Apply(script[nextEvent++]);
}

void ResetInput()
{
    script.clear();
    nextEvent = 0;
    charCapture = false;
    keyboard = {};
    mouseButtons = {};
    joyButtons = {};
    padButtons = {};
    openings.clear();
    mouseDx = mouseDy = 0;
    joyX = joyY = 0;
    SetControllers(false, false);
}

const I_InputModule inputModule = {
    SetCharCapture, GetKeyboardState, GetMouseState, SetMouseCapture, GetPointer, EnumControllers,
    OpenController, CloseController,  ReadController, ReadPads,        Rumble,
};

} // namespace headless
