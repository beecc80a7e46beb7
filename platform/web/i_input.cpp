// Browser input: the keyboard state by key code from KeyboardEvent.code, typed characters,
// the mouse's motion (through pointer lock while the game holds the pointer), and gamepads
// through the Gamepad API, read as the SDL backend reads its controllers.
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#include "platform/keys.h"
#include "platform/web/web_backend.h"

namespace web {

namespace {

struct KeyMapping {
    const char* code;   // KeyboardEvent.code: where the key sits, whatever the layout prints on it
    uint8_t key;
};

// The one table that knows both the browser's key names and the game's key codes.
const KeyMapping keyTable[] = {
    {"Escape", DIK_ESCAPE},
    {"Digit1", DIK_1}, {"Digit2", DIK_2}, {"Digit3", DIK_3}, {"Digit4", DIK_4},
    {"Digit5", DIK_5}, {"Digit6", DIK_6}, {"Digit7", DIK_7}, {"Digit8", DIK_8},
    {"Digit9", DIK_9}, {"Digit0", DIK_0},
    {"Minus", DIK_MINUS}, {"Equal", DIK_EQUALS}, {"Backspace", DIK_BACK}, {"Tab", DIK_TAB},
    {"KeyQ", DIK_Q}, {"KeyW", DIK_W}, {"KeyE", DIK_E}, {"KeyR", DIK_R}, {"KeyT", DIK_T},
    {"KeyY", DIK_Y}, {"KeyU", DIK_U}, {"KeyI", DIK_I}, {"KeyO", DIK_O}, {"KeyP", DIK_P},
    {"BracketLeft", DIK_LBRACKET}, {"BracketRight", DIK_RBRACKET},
    {"Enter", DIK_RETURN}, {"ControlLeft", DIK_LCONTROL},
    {"KeyA", DIK_A}, {"KeyS", DIK_S}, {"KeyD", DIK_D}, {"KeyF", DIK_F}, {"KeyG", DIK_G},
    {"KeyH", DIK_H}, {"KeyJ", DIK_J}, {"KeyK", DIK_K}, {"KeyL", DIK_L},
    {"Semicolon", DIK_SEMICOLON}, {"Quote", DIK_APOSTROPHE}, {"Backquote", DIK_GRAVE},
    {"ShiftLeft", DIK_LSHIFT}, {"Backslash", DIK_BACKSLASH},
    {"KeyZ", DIK_Z}, {"KeyX", DIK_X}, {"KeyC", DIK_C}, {"KeyV", DIK_V}, {"KeyB", DIK_B},
    {"KeyN", DIK_N}, {"KeyM", DIK_M},
    {"Comma", DIK_COMMA}, {"Period", DIK_PERIOD}, {"Slash", DIK_SLASH},
    {"ShiftRight", DIK_RSHIFT}, {"NumpadMultiply", DIK_MULTIPLY}, {"AltLeft", DIK_LMENU},
    {"Space", DIK_SPACE}, {"CapsLock", DIK_CAPITAL},
    {"F1", DIK_F1}, {"F2", DIK_F2}, {"F3", DIK_F3}, {"F4", DIK_F4}, {"F5", DIK_F5},
    {"F6", DIK_F6}, {"F7", DIK_F7}, {"F8", DIK_F8}, {"F9", DIK_F9}, {"F10", DIK_F10},
    {"NumLock", DIK_NUMLOCK}, {"ScrollLock", DIK_SCROLL},
    {"Numpad7", DIK_NUMPAD7}, {"Numpad8", DIK_NUMPAD8}, {"Numpad9", DIK_NUMPAD9},
    {"NumpadSubtract", DIK_SUBTRACT},
    {"Numpad4", DIK_NUMPAD4}, {"Numpad5", DIK_NUMPAD5}, {"Numpad6", DIK_NUMPAD6},
    {"NumpadAdd", DIK_ADD},
    {"Numpad1", DIK_NUMPAD1}, {"Numpad2", DIK_NUMPAD2}, {"Numpad3", DIK_NUMPAD3},
    {"Numpad0", DIK_NUMPAD0}, {"NumpadDecimal", DIK_DECIMAL}, {"IntlBackslash", DIK_OEM_102},
    {"F11", DIK_F11}, {"F12", DIK_F12},
    {"NumpadEnter", DIK_NUMPADENTER}, {"ControlRight", DIK_RCONTROL},
    {"NumpadDivide", DIK_DIVIDE}, {"PrintScreen", DIK_SYSRQ}, {"AltRight", DIK_RMENU},
    {"Pause", DIK_PAUSE}, {"Home", DIK_HOME}, {"ArrowUp", DIK_UP}, {"PageUp", DIK_PRIOR},
    {"ArrowLeft", DIK_LEFT}, {"ArrowRight", DIK_RIGHT}, {"End", DIK_END},
    {"ArrowDown", DIK_DOWN}, {"PageDown", DIK_NEXT}, {"Insert", DIK_INSERT},
    {"Delete", DIK_DELETE}, {"MetaLeft", DIK_LWIN}, {"MetaRight", DIK_RWIN},
    {"ContextMenu", DIK_APPS},
};

// The browser's standard gamepad layout in the order of SDL's controller buttons (south,
// east, west, north face buttons, back, guide, start, the sticks' buttons, the shoulders,
// the d-pad up, down, left, right), so a pad reads here as it does on the desktop.
const int standardButtonForSdl[] = {0, 1, 2, 3, 8, 16, 9, 10, 11, 4, 5, 12, 13, 14, 15};

const char* const page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
const char* const screenCanvas = "#screen";

uint8_t keys[256];                   // the keyboard state by key code
int mouseDx, mouseDy;                // mouse motion since the last read
uint8_t mouseButtons[4];             // left, right, middle, fourth
bool charCapture;                    // typed characters become messages
bool mouseCapture;                   // the game holds the pointer
// An open handle's gamepad: the browser's index and which attachment at that index it was.
struct OpenGamepad {
    long index = -1;      // -1: the handle is closed
    int attachment = -1;
};
std::vector<OpenGamepad> openGamepads;   // by handle
std::map<long, int> attachmentOfGamepad; // each connected gamepad's attachment id, by index
int nextAttachment;                      // the id the next gamepad seen connected gets
std::vector<uint8_t> platformKeys;   // keys pressed since the last pump, for the platform to answer

uint8_t KeyOf(const char* code)
{
    for (const KeyMapping& m : keyTable)
        if (std::strcmp(m.code, code) == 0)
            return m.key;
    return 0;
}

// Keys the browser keeps even while the game has the keyboard: reloading, and its
// shortcuts with Ctrl or the logo key held (a new tab, closing one, finding text...).
bool BrowserKey(const EmscriptenKeyboardEvent& e)
{
    if (std::strcmp(e.code, "F5") == 0 || e.metaKey)
        return true;
    return e.ctrlKey && (std::strncmp(e.code, "Key", 3) == 0 || std::strncmp(e.code, "Digit", 5) == 0);
}

// The typed character of a key press: printable ASCII only, as the name entry takes.
int TypedChar(const EmscriptenKeyboardEvent& e)
{
    const unsigned char c = static_cast<unsigned char>(e.key[0]);
    if (e.key[1] != '\0' || e.ctrlKey || e.metaKey || e.altKey)
        return 0;
    return c >= 32 && c <= 126 ? c : 0;
}

void KeyDown(const EmscriptenKeyboardEvent& e, uint8_t key)
{
    const bool enter = key == DIK_RETURN || key == DIK_NUMPADENTER;
    if (!e.repeat && (key == DIK_F11 || (enter && e.altKey))) {
        // Alt+Enter belongs to the page, not to the game.
        taltrix_toggle_fullscreen();
        if (enter)
            return;
    }
    // The platform's own keys write files, which waits for the browser's storage: they are
    // answered at the next pump, outside the browser's event.
    if (!e.repeat && key)
        platformKeys.push_back(key);
    if (charCapture) {
        const int c = I_KeyControlChar(key) ? I_KeyControlChar(key) : TypedChar(e);
        if (c)
            I_PostMessage(I_MSG_CHAR, c);
    }
    if (key)
        keys[key] = 0x80;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*)
{
    // An open box has the keyboard, as a modal box has on the desktop.
    if (taltrix_box_open())
        return EM_FALSE;
    const uint8_t key = KeyOf(e->code);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN)
        KeyDown(*e, key);
    else if (key)
        keys[key] = 0;
    return key && !BrowserKey(*e);
}

// The DOM's button numbers (left, middle, right, back) in the game's order (left, right,
// middle, fourth).
int GameButton(unsigned short domButton)
{
    static const int order[] = {0, 2, 1, 3};
    return domButton < 4 ? order[domButton] : -1;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*)
{
    if (taltrix_box_open())
        return EM_FALSE;
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        // Motion counts while the game holds the pointer, locked or (until the browser
        // grants the lock) over the page.
        if (mouseCapture) {
            mouseDx += e->movementX;
            mouseDy += e->movementY;
        }
        return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
    case EMSCRIPTEN_EVENT_MOUSEUP: {
        const int button = GameButton(e->button);
        if (button >= 0)
            mouseButtons[button] = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? 0x80 : 0;
        // A click is the moment the browser grants the pointer lock it refused before.
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && mouseCapture && !taltrix_pointer_locked())
            taltrix_capture_pointer(1);
        return EM_FALSE;
    }
    default:
        return EM_FALSE;
    }
}

void SetCharCapture(bool on)
{
    charCapture = on;
}

// The page offers no pointer over the picture: the level editor is worked with the keys.
bool GetPointer(int*, int*)
{
    return false;
}

void GetKeyboardState(uint8_t out[256])
{
    std::memcpy(out, keys, sizeof keys);
}

void GetMouseState(int* dx, int* dy, uint8_t buttons[4])
{
    *dx = mouseDx;
    *dy = mouseDy;
    mouseDx = mouseDy = 0;
    std::memcpy(buttons, mouseButtons, sizeof mouseButtons);
}

void SetMouseCapture(bool on)
{
    mouseCapture = on;
    mouseDx = mouseDy = 0;
    taltrix_capture_pointer(on);
}

// The state of a connected gamepad; false when there is none at that index.
bool GamepadState(long index, EmscriptenGamepadEvent& state)
{
    return emscripten_get_gamepad_status(int(index), &state) == EMSCRIPTEN_RESULT_SUCCESS && state.connected;
}

// The connected gamepads in the browser's order: their indices. Each gamepad seen connected
// keeps its attachment's id until it is seen gone.
std::vector<long> ConnectedGamepads()
{
    std::vector<long> found;
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS)
        return found;
    EmscriptenGamepadEvent state;
    for (int i = 0; i < emscripten_get_num_gamepads(); i++)
        if (GamepadState(i, state))
            found.push_back(i);
    std::erase_if(attachmentOfGamepad, [&found](const auto& seen) {
        return std::find(found.begin(), found.end(), seen.first) == found.end();
    });
    for (long index : found)
        if (!attachmentOfGamepad.count(index))
            attachmentOfGamepad[index] = nextAttachment++;
    return found;
}

bool StandardLayout(const EmscriptenGamepadEvent& state)
{
    return std::strcmp(state.mapping, "standard") == 0;
}

std::vector<I_ControllerInfo> EnumControllers()
{
    std::vector<I_ControllerInfo> found;
    EmscriptenGamepadEvent state;
    for (long index : ConnectedGamepads())
        if (GamepadState(index, state))
            found.push_back({state.id[0] ? state.id : "Gamepad", StandardLayout(state), attachmentOfGamepad[index]});
    return found;
}

int OpenController(int index)
{
    const std::vector<long> connected = ConnectedGamepads();
    if (index < 0 || size_t(index) >= connected.size())
        return -1;
    const OpenGamepad opened = {connected[size_t(index)], attachmentOfGamepad[connected[size_t(index)]]};
    for (size_t handle = 0; handle < openGamepads.size(); handle++) {
        if (openGamepads[handle].index < 0) {
            openGamepads[handle] = opened;
            return int(handle);
        }
    }
    openGamepads.push_back(opened);
    return int(openGamepads.size() - 1);
}

void CloseController(int handle)
{
    if (handle >= 0 && size_t(handle) < openGamepads.size())
        openGamepads[size_t(handle)] = OpenGamepad{};
}

// The browser's index of an open handle's gamepad while that attachment is still connected;
// -1 once it was pulled out, even if a gamepad has come back at the same index.
long OpenedGamepad(int handle)
{
    if (handle < 0 || size_t(handle) >= openGamepads.size() || openGamepads[size_t(handle)].index < 0)
        return -1;
    const OpenGamepad& g = openGamepads[size_t(handle)];
    ConnectedGamepads();
    const auto seen = attachmentOfGamepad.find(g.index);
    return seen != attachmentOfGamepad.end() && seen->second == g.attachment ? g.index : -1;
}

// Stick positions of -1..1 as the raw readings of a desktop controller.
int RawAxis(const EmscriptenGamepadEvent& state, int axis)
{
    return axis < state.numAxes ? I_AxisFromUnit(state.axis[axis]) : 0;
}

// A gamepad's stick and buttons; a standard layout's buttons in the desktop's order.
void ReadState(const EmscriptenGamepadEvent& state, I_ControllerReading& reading)
{
    reading.x = RawAxis(state, 0);
    reading.y = RawAxis(state, 1);
    const auto pressed = [&state](int i) { return i < state.numButtons && state.digitalButton[i]; };
    if (!StandardLayout(state)) {
        for (int i = 0; i < 32; i++)
            reading.buttons[i] = pressed(i) ? 0x80 : 0;
        return;
    }
    for (size_t i = 0; i < std::size(standardButtonForSdl); i++)
        reading.buttons[i] = pressed(standardButtonForSdl[i]) ? 0x80 : 0;
}

bool ReadController(int handle, I_ControllerReading& reading)
{
    const long index = OpenedGamepad(handle);
    EmscriptenGamepadEvent state;
    if (index < 0 || !GamepadState(index, state))
        return false;
    ReadState(state, reading);
    return true;
}

void ReadPads(std::vector<I_ControllerReading>& pads)
{
    EmscriptenGamepadEvent state;
    for (long index : ConnectedGamepads()) {
        if (!GamepadState(index, state) || !StandardLayout(state))
            continue;
        I_ControllerReading reading{};
        ReadState(state, reading);
        pads.push_back(reading);
    }
}

void Rumble(int handle, double strength, int ms)
{
    const long index = OpenedGamepad(handle);
    if (index >= 0)
        taltrix_gamepad_rumble(int(index), strength, ms);
}

} // namespace

void InputInit()
{
    ForgetHeldInput();
    charCapture = mouseCapture = false;
    emscripten_set_keydown_callback(page, nullptr, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(page, nullptr, EM_TRUE, OnKey);
    emscripten_set_mousemove_callback(page, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mousedown_callback(screenCanvas, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(page, nullptr, EM_TRUE, OnMouse);
}

void InputShutdown()
{
    emscripten_html5_remove_all_event_listeners();
    taltrix_capture_pointer(0);
    openGamepads.clear();
}

void AnswerPlatformKeys()
{
    std::vector<uint8_t> pressed;
    pressed.swap(platformKeys);
    for (uint8_t key : pressed) {
        // A page's screenshot is a download, not a file in a pictures folder.
        if (key == DIK_F12)
            DownloadScreenshot();
        else
            I_PlatformKeyDown(key);
    }
}

void ForgetHeldInput()
{
    std::memset(keys, 0, sizeof keys);
    std::memset(mouseButtons, 0, sizeof mouseButtons);
    mouseDx = mouseDy = 0;
}

const I_InputModule inputModule = {
    SetCharCapture, GetKeyboardState, GetMouseState, SetMouseCapture, GetPointer, EnumControllers,
    OpenController, CloseController,  ReadController, ReadPads,        Rumble,
};

} // namespace web
