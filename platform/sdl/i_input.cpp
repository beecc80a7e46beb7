// Real input: the keyboard state by key code from SDL's scancodes, the mouse's relative
// motion, and joysticks and game controllers.
#include <cstring>
#include <map>
#include <vector>

#include "platform/display.h"
#include "platform/display_settings.h"
#include "platform/keys.h"
#include "platform/sdl/sdl_backend.h"

namespace sdl {

namespace {

struct KeyMapping {
    SDL_Scancode scancode;
    uint8_t key;
};

// The one table that knows both SDL's scancodes and the game's key codes.
const KeyMapping keyTable[] = {
    {SDL_SCANCODE_ESCAPE, DIK_ESCAPE},
    {SDL_SCANCODE_1, DIK_1}, {SDL_SCANCODE_2, DIK_2}, {SDL_SCANCODE_3, DIK_3},
    {SDL_SCANCODE_4, DIK_4}, {SDL_SCANCODE_5, DIK_5}, {SDL_SCANCODE_6, DIK_6},
    {SDL_SCANCODE_7, DIK_7}, {SDL_SCANCODE_8, DIK_8}, {SDL_SCANCODE_9, DIK_9},
    {SDL_SCANCODE_0, DIK_0},
    {SDL_SCANCODE_MINUS, DIK_MINUS}, {SDL_SCANCODE_EQUALS, DIK_EQUALS},
    {SDL_SCANCODE_BACKSPACE, DIK_BACK}, {SDL_SCANCODE_TAB, DIK_TAB},
    {SDL_SCANCODE_Q, DIK_Q}, {SDL_SCANCODE_W, DIK_W}, {SDL_SCANCODE_E, DIK_E},
    {SDL_SCANCODE_R, DIK_R}, {SDL_SCANCODE_T, DIK_T}, {SDL_SCANCODE_Y, DIK_Y},
    {SDL_SCANCODE_U, DIK_U}, {SDL_SCANCODE_I, DIK_I}, {SDL_SCANCODE_O, DIK_O},
    {SDL_SCANCODE_P, DIK_P},
    {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET}, {SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET},
    {SDL_SCANCODE_RETURN, DIK_RETURN}, {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
    {SDL_SCANCODE_A, DIK_A}, {SDL_SCANCODE_S, DIK_S}, {SDL_SCANCODE_D, DIK_D},
    {SDL_SCANCODE_F, DIK_F}, {SDL_SCANCODE_G, DIK_G}, {SDL_SCANCODE_H, DIK_H},
    {SDL_SCANCODE_J, DIK_J}, {SDL_SCANCODE_K, DIK_K}, {SDL_SCANCODE_L, DIK_L},
    {SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON}, {SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, DIK_GRAVE}, {SDL_SCANCODE_LSHIFT, DIK_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH},
    {SDL_SCANCODE_Z, DIK_Z}, {SDL_SCANCODE_X, DIK_X}, {SDL_SCANCODE_C, DIK_C},
    {SDL_SCANCODE_V, DIK_V}, {SDL_SCANCODE_B, DIK_B}, {SDL_SCANCODE_N, DIK_N},
    {SDL_SCANCODE_M, DIK_M},
    {SDL_SCANCODE_COMMA, DIK_COMMA}, {SDL_SCANCODE_PERIOD, DIK_PERIOD},
    {SDL_SCANCODE_SLASH, DIK_SLASH}, {SDL_SCANCODE_RSHIFT, DIK_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY}, {SDL_SCANCODE_LALT, DIK_LMENU},
    {SDL_SCANCODE_SPACE, DIK_SPACE}, {SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL},
    {SDL_SCANCODE_F1, DIK_F1}, {SDL_SCANCODE_F2, DIK_F2}, {SDL_SCANCODE_F3, DIK_F3},
    {SDL_SCANCODE_F4, DIK_F4}, {SDL_SCANCODE_F5, DIK_F5}, {SDL_SCANCODE_F6, DIK_F6},
    {SDL_SCANCODE_F7, DIK_F7}, {SDL_SCANCODE_F8, DIK_F8}, {SDL_SCANCODE_F9, DIK_F9},
    {SDL_SCANCODE_F10, DIK_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, DIK_NUMLOCK}, {SDL_SCANCODE_SCROLLLOCK, DIK_SCROLL},
    {SDL_SCANCODE_KP_7, DIK_NUMPAD7}, {SDL_SCANCODE_KP_8, DIK_NUMPAD8},
    {SDL_SCANCODE_KP_9, DIK_NUMPAD9}, {SDL_SCANCODE_KP_MINUS, DIK_SUBTRACT},
    {SDL_SCANCODE_KP_4, DIK_NUMPAD4}, {SDL_SCANCODE_KP_5, DIK_NUMPAD5},
    {SDL_SCANCODE_KP_6, DIK_NUMPAD6}, {SDL_SCANCODE_KP_PLUS, DIK_ADD},
    {SDL_SCANCODE_KP_1, DIK_NUMPAD1}, {SDL_SCANCODE_KP_2, DIK_NUMPAD2},
    {SDL_SCANCODE_KP_3, DIK_NUMPAD3}, {SDL_SCANCODE_KP_0, DIK_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL}, {SDL_SCANCODE_NONUSBACKSLASH, DIK_OEM_102},
    {SDL_SCANCODE_F11, DIK_F11}, {SDL_SCANCODE_F12, DIK_F12},
    {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER}, {SDL_SCANCODE_RCTRL, DIK_RCONTROL},
    {SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE}, {SDL_SCANCODE_PRINTSCREEN, DIK_SYSRQ},
    {SDL_SCANCODE_RALT, DIK_RMENU}, {SDL_SCANCODE_PAUSE, DIK_PAUSE},
    {SDL_SCANCODE_HOME, DIK_HOME}, {SDL_SCANCODE_UP, DIK_UP},
    {SDL_SCANCODE_PAGEUP, DIK_PRIOR}, {SDL_SCANCODE_LEFT, DIK_LEFT},
    {SDL_SCANCODE_RIGHT, DIK_RIGHT}, {SDL_SCANCODE_END, DIK_END},
    {SDL_SCANCODE_DOWN, DIK_DOWN}, {SDL_SCANCODE_PAGEDOWN, DIK_NEXT},
    {SDL_SCANCODE_INSERT, DIK_INSERT}, {SDL_SCANCODE_DELETE, DIK_DELETE},
    {SDL_SCANCODE_LGUI, DIK_LWIN}, {SDL_SCANCODE_RGUI, DIK_RWIN},
    {SDL_SCANCODE_APPLICATION, DIK_APPS},
};

struct Controller {
    SDL_GameController* pad = nullptr;   // set for a device SDL knows as a game controller
    SDL_Joystick* joystick = nullptr;    // set for any other joystick
};

uint8_t scancodeToKey[SDL_NUM_SCANCODES];   // keyTable turned into a lookup
uint8_t keys[256];                          // the keyboard state by key code
uint8_t tappedKeys[256];                    // keys pressed since the last read, 0x80 each
int mouseDx, mouseDy;                       // mouse motion since the last read
uint8_t clickedButtons;                     // buttons pressed since the last read, a bit each
bool charCapture;                           // typed characters become messages
std::map<int, Controller> controllers;      // the game's open controllers by handle
int nextHandle;                             // the handle the next opening gets
// Every attached game controller, opened as it is plugged in, for the controllers' keys.
std::map<SDL_JoystickID, SDL_GameController*> pads;

void HandleKey(const SDL_KeyboardEvent& e)
{
    const SDL_Scancode scancode = e.keysym.scancode;
    const bool down = e.state == SDL_PRESSED;
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (down && !e.repeat && (scancode == SDL_SCANCODE_F11 || (enter && (e.keysym.mod & KMOD_ALT)))) {
        // Alt+Enter belongs to the window, not to the game.
        ToggleFullscreen();
        if (enter)
            return;
    }
    const uint8_t key = scancodeToKey[scancode];
    if (down && !e.repeat)
        I_PlatformKeyDown(key);
    if (down && charCapture && I_KeyControlChar(key))
        I_PostMessage(I_MSG_CHAR, I_KeyControlChar(key));
    if (key)
        keys[key] = down ? 0x80 : 0;
    if (key && down)
        tappedKeys[key] = 0x80;
}

void HandleText(const char* text)
{
    if (!charCapture)
        return;
    for (const char* p = text; *p; p++)
        if (*p >= 32 && *p <= 126)
            I_PostMessage(I_MSG_CHAR, *p);
}

void SetCharCapture(bool on)
{
    charCapture = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void GetKeyboardState(uint8_t out[256])
{
    // A key let go before the read that would have seen it (a remote desktop's or a key
    // mapper's press and release come together) is held for that one read.
    for (int k = 0; k < 256; k++)
        out[k] = keys[k] | tappedKeys[k];
    std::memset(tappedKeys, 0, sizeof tappedKeys);
}

void GetMouseState(int* dx, int* dy, uint8_t buttons[4])
{
    *dx = mouseDx;
    *dy = mouseDy;
    mouseDx = mouseDy = 0;
    const Uint32 held = SDL_GetMouseState(nullptr, nullptr);
    const Uint32 masks[4] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};
    // A click shorter than a frame (a touchpad's tap is one) is held for one read.
    for (int i = 0; i < 4; i++)
        buttons[i] = ((held & masks[i]) || (clickedButtons & (1 << i))) ? 0x80 : 0;
    clickedButtons = 0;
}

void SetMouseCapture(bool on)
{
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

// The pointer in the picture's pixels, through where the picture lies in the window.
bool GetPointer(int* x, int* y)
{
    SDL_Window* window = Window();
    if (!window || SDL_GetMouseFocus() != window)
        return false;
    int mx = 0, my = 0, w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetMouseState(&mx, &my);
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (w <= 0 || h <= 0)
        return false;
    // The mouse is reported in the desktop's units, the picture is placed in pixels.
    const I_Rect fit = I_FitDisplay(pw, ph, displaySettings.fit);
    const int px = mx * pw / w - fit.x, py = my * ph / h - fit.y;
    if (fit.w <= 0 || fit.h <= 0 || px < 0 || py < 0 || px >= fit.w || py >= fit.h)
        return false;
    *x = px * I_SCREEN_WIDTH / fit.w;
    *y = py * I_SCREEN_HEIGHT / fit.h;
    return true;
}

std::vector<I_ControllerInfo> EnumControllers()
{
    std::vector<I_ControllerInfo> found;
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        const bool pad = SDL_IsGameController(i);
        const char* name = pad ? SDL_GameControllerNameForIndex(i) : SDL_JoystickNameForIndex(i);
        found.push_back({name ? name : "Controller", pad, int(SDL_JoystickGetDeviceInstanceID(i))});
    }
    return found;
}

int OpenController(int index)
{
    if (index < 0 || index >= SDL_NumJoysticks())
        return -1;
    // A controller opened twice is one device to SDL, closed when both have closed it.
    Controller c;
    if (SDL_IsGameController(index))
        c.pad = SDL_GameControllerOpen(index);
    else
        c.joystick = SDL_JoystickOpen(index);
    if (!c.pad && !c.joystick)
        return -1;
    controllers[nextHandle] = c;
    return nextHandle++;
}

void CloseController(int handle)
{
    const auto found = controllers.find(handle);
    if (found == controllers.end())
        return;
    if (found->second.pad)
        SDL_GameControllerClose(found->second.pad);
    if (found->second.joystick)
        SDL_JoystickClose(found->second.joystick);
    controllers.erase(found);
}

// A game controller's stick and buttons, in the standard layout's order: SDL's own.
void ReadPadState(SDL_GameController* pad, I_ControllerReading& reading)
{
    reading.x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    reading.y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    for (int i = 0; i < SDL_CONTROLLER_BUTTON_MAX && i < 32; i++)
        reading.buttons[i] = SDL_GameControllerGetButton(pad, SDL_GameControllerButton(i)) ? 0x80 : 0;
}

bool ReadPad(SDL_GameController* pad, I_ControllerReading& reading)
{
    if (!SDL_GameControllerGetAttached(pad))
        return false;
    ReadPadState(pad, reading);
    return true;
}

bool ReadJoystick(SDL_Joystick* joystick, I_ControllerReading& reading)
{
    if (!SDL_JoystickGetAttached(joystick))
        return false;
    const int axes = SDL_JoystickNumAxes(joystick);
    reading.x = axes > 0 ? SDL_JoystickGetAxis(joystick, 0) : 0;
    reading.y = axes > 1 ? SDL_JoystickGetAxis(joystick, 1) : 0;
    const int buttons = SDL_JoystickNumButtons(joystick);
    for (int i = 0; i < buttons && i < 32; i++)
        reading.buttons[i] = SDL_JoystickGetButton(joystick, i) ? 0x80 : 0;
    return true;
}

bool ReadController(int handle, I_ControllerReading& reading)
{
    const auto found = controllers.find(handle);
    if (found == controllers.end())
        return false;
    const Controller& c = found->second;
    if (c.pad)
        return ReadPad(c.pad, reading);
    return c.joystick && ReadJoystick(c.joystick, reading);
}

void ReadPads(std::vector<I_ControllerReading>& readings)
{
    for (const auto& [id, pad] : pads) {
        I_ControllerReading reading{};
        ReadPadState(pad, reading);
        readings.push_back(reading);
    }
}

void Rumble(int handle, double strength, int ms)
{
    const auto found = controllers.find(handle);
    if (found == controllers.end())
        return;
    // The gentler, low-frequency motor takes the whole strength, the other a third of it.
    const auto low = Uint16(strength * 0xFFFF), high = Uint16(strength * 0xFFFF / 3);
    if (found->second.pad)
        SDL_GameControllerRumble(found->second.pad, low, high, Uint32(ms));
    else if (found->second.joystick)
        SDL_JoystickRumble(found->second.joystick, low, high, Uint32(ms));
}

// A game controller plugged in is opened for its keys; one pulled out is closed.
void PadAttached(int index)
{
    if (SDL_GameController* pad = SDL_GameControllerOpen(index))
        pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

void PadRemoved(SDL_JoystickID id)
{
    const auto found = pads.find(id);
    if (found == pads.end())
        return;
    SDL_GameControllerClose(found->second);
    pads.erase(found);
}

} // namespace

void InputInit()
{
    std::memset(scancodeToKey, 0, sizeof scancodeToKey);
    for (const KeyMapping& m : keyTable)
        scancodeToKey[m.scancode] = m.key;
    ForgetHeldInput();
    charCapture = false;
    // SDL starts with text input on; characters are only wanted while captured.
    SDL_StopTextInput();
}

void InputShutdown()
{
    while (!controllers.empty())
        CloseController(controllers.begin()->first);
    while (!pads.empty())
        PadRemoved(pads.begin()->first);
}

void ForgetHeldInput()
{
    std::memset(keys, 0, sizeof keys);
    std::memset(tappedKeys, 0, sizeof tappedKeys);
    mouseDx = mouseDy = 0;
    clickedButtons = 0;
}

void HandleInputEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e.key);
        break;
    case SDL_TEXTINPUT:
        HandleText(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        mouseDx += e.motion.xrel;
        mouseDy += e.motion.yrel;
        break;
    case SDL_CONTROLLERDEVICEADDED:
        PadAttached(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        PadRemoved(e.cdevice.which);
        break;
    case SDL_MOUSEBUTTONDOWN: {
        // In the order GetMouseState reports them: left, right, middle, the first extra.
        const int bit[] = {-1, 0, 2, 1, 3};
        if (e.button.button < 5 && bit[e.button.button] >= 0)
            clickedButtons |= uint8_t(1 << bit[e.button.button]);
        break;
    }
    default:
        break;
    }
}

const I_InputModule inputModule = {
    SetCharCapture, GetKeyboardState, GetMouseState, SetMouseCapture, GetPointer, EnumControllers,
    OpenController, CloseController,  ReadController, ReadPads,        Rumble,
};

} // namespace sdl
