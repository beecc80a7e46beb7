// The input devices over the platform layer.
#include "input/input.h"

#include <vector>

#include "app/settings.h"
#include "input/controls.h"
#include "platform/platform.h"

int deviceAvailable[4];

namespace {

int joystickInstance = -1;  // the controller found as the joystick, -1 until one is
int gamepadInstance = -1;   // the controller found as the gamepad, -1 until one is
std::vector<int> lookedAt;  // the ids of the controllers attached at the last look

bool devicesOpen = false;    // a screen has the devices open: the keyboard, and what players chose
bool mouseOpen = false;      // opened only when a player uses the mouse
bool mouseCaptured = false;  // the pointer is held in the window for the pad

// A player's joystick or gamepad.
struct PlayerController {
    int handle = -1;   // the open controller, or -1
    int id = -1;       // which attachment of a controller it is
    bool lost = true;  // none is open, or the last read failed: look again at the next read
};
PlayerController players[2];
bool sharedController;  // both players steer the one controller there was when the devices opened

// The next read of each kind, when the autoplay has set one.
struct Synthetic {
    bool keysSet, mouseSet, joySet;
    uint8_t keys[256];
    DIMouseState mouse;
    DIJoyState joy;
} synthetic;

// Calls the rule for each attached controller until it says stop.
void EnumDevices(int (*rule)(const I_ControllerInfo&, int))
{
    const std::vector<I_ControllerInfo> devices = I_EnumControllers();
    for (size_t i = 0; i < devices.size(); i++)
        if (rule(devices[i], static_cast<int>(i)) == DIENUM_STOP)
            return;
}

// Whether the found controller opens at all.
int Probe(int instance)
{
    const int handle = instance >= 0 ? I_OpenController(instance) : -1;
    if (handle < 0)
        return 0;
    I_CloseController(handle);
    return 1;
}

bool UsesController(int player)
{
    return inputDevice[player] == DEVICE_JOYSTICK || inputDevice[player] == DEVICE_GAMEPAD;
}

// Whether a controller serves as the device: any as a gamepad, as a joystick only one that
// is no plain game controller (the rules of DIEnumPad and DIEnumJoy).
bool Serves(const I_ControllerInfo& controller, int device)
{
    return device == DEVICE_GAMEPAD || !controller.plainGameController;
}

void Close(PlayerController& c)
{
    if (c.handle >= 0)
        I_CloseController(c.handle);
    c = PlayerController{};
}

// Opens a controller for the player: the first of the player's kind that the other player
// does not hold, or, when sharing is allowed and there is none, the other player's.
void FindController(int player, bool mayShare)
{
    PlayerController& c = players[player];
    Close(c);
    const PlayerController& other = players[1 - player];
    const int othersId = UsesController(1 - player) && !other.lost ? other.id : -1;
    const std::vector<I_ControllerInfo> found = I_EnumControllers();
    int pick = -1, theirs = -1;
    for (size_t i = 0; i < found.size() && pick < 0; i++) {
        if (!Serves(found[i], inputDevice[player]))
            continue;
        if (found[i].id != othersId)
            pick = int(i);
        else if (theirs < 0)
            theirs = int(i);
    }
    if (pick < 0 && mayShare)
        pick = theirs;
    if (pick < 0 || (c.handle = I_OpenController(pick)) < 0)
        return;
    // The game's ranges: the joystick's x axis reads -30..30, the gamepad's -3..3.
    const int rangeX = inputDevice[player] == DEVICE_JOYSTICK ? 30 : 3;
    I_SetControllerRange(c.handle, 0, -rangeX, rangeX);
    I_SetControllerRange(c.handle, 1, -3, 3);
    c.id = found[size_t(pick)].id;
    c.lost = false;
}

bool PlayerUses(int device)
{
    return inputDevice[0] == device || inputDevice[1] == device;
}

}  // namespace

int DIEnumJoy(const I_ControllerInfo& device, int index)
{
    if (device.plainGameController)
        return DIENUM_CONTINUE;
    joystickInstance = index;
    return DIENUM_STOP;
}

int DIEnumPad(const I_ControllerInfo&, int index)
{
    gamepadInstance = index;
    return DIENUM_STOP;
}

void CheckInputs()
{
    deviceAvailable[DEVICE_KEYBOARD - 1] = 1;
    deviceAvailable[DEVICE_MOUSE - 1] = 1;
    // Looked at again while the game runs, a controller pulled out must not stay found.
    joystickInstance = gamepadInstance = -1;
    lookedAt.clear();
    for (const I_ControllerInfo& c : I_EnumControllers())
        lookedAt.push_back(c.id);
    EnumDevices(DIEnumJoy);
    deviceAvailable[DEVICE_JOYSTICK - 1] = Probe(joystickInstance);
    EnumDevices(DIEnumPad);
    deviceAvailable[DEVICE_GAMEPAD - 1] = Probe(gamepadInstance);
}

bool RecheckInputs()
{
    std::vector<int> ids;
    for (const I_ControllerInfo& c : I_EnumControllers())
        ids.push_back(c.id);
    if (ids == lookedAt)
        return false;
    const int joystick = deviceAvailable[DEVICE_JOYSTICK - 1], gamepad = deviceAvailable[DEVICE_GAMEPAD - 1];
    CheckInputs();
    return joystick != deviceAvailable[DEVICE_JOYSTICK - 1] || gamepad != deviceAvailable[DEVICE_GAMEPAD - 1];
}

std::string DescribeControllers()
{
    CheckInputs();
    const std::vector<I_ControllerInfo> devices = I_EnumControllers();
    if (devices.empty())
        return "No joysticks or gamepads found.\n";
    std::string text;
    for (size_t i = 0; i < devices.size(); i++) {
        const bool joystick = joystickInstance == int(i), gamepad = gamepadInstance == int(i);
        const char* role = joystick && gamepad ? "joystick and gamepad"
                           : joystick          ? "joystick"
                           : gamepad           ? "gamepad"
                                               : "a second player's";
        text += std::to_string(i) + ": " + devices[i].name + " (" + role + ")\n";
    }
    return text;
}

int DirectInputInit()
{
    DirectInputShutdown();
    devicesOpen = true;
    mouseOpen = PlayerUses(DEVICE_MOUSE);
    for (int player = 0; player < 2; player++)
        if (UsesController(player))
            FindController(player, true);
    sharedController = UsesController(0) && UsesController(1) && players[0].id >= 0 && players[0].id == players[1].id;
    return 1;
}

void DirectInputShutdown()
{
    devicesOpen = false;
    HoldMouse(false);
    mouseOpen = false;
    for (PlayerController& c : players)
        Close(c);
}

void OpenKeyboardOnly()
{
    DirectInputShutdown();
    devicesOpen = true;
}

int ReadPointer(PointerState& state)
{
    int dx, dy;
    I_GetMouseState(&dx, &dy, state.buttons);
    state.inside = I_GetPointer(&state.x, &state.y);
    return 1;
}

int ReadKeyboard(uint8_t keys[256])
{
    if (!devicesOpen)
        return 0;
    I_GetKeyboardState(keys);
    if (synthetic.keysSet) {
        for (int i = 0; i < 256; i++)
            keys[i] |= synthetic.keys[i];
        synthetic.keysSet = false;
    }
    return 1;
}

void HoldMouse(bool hold)
{
    hold = hold && mouseOpen;
    if (hold != mouseCaptured)
        I_SetMouseCapture(hold);
    mouseCaptured = hold;
}

int ReadMouse(DIMouseState& state)
{
    if (!mouseOpen)
        return 0;
    int dx, dy;
    I_GetMouseState(&dx, &dy, state.rgbButtons);
    state.lX = dx;
    state.lY = dy;
    state.lZ = 0;
    if (synthetic.mouseSet) {
        state = synthetic.mouse;
        synthetic.mouseSet = false;
    }
    return 1;
}

int ReadController(int player, DIJoyState& state)
{
    if (!devicesOpen || !UsesController(player))
        return 0;
    PlayerController& c = players[player];
    if (c.lost)
        FindController(player, sharedController);
    // Read even when none is open: a replay gives every read of the recorded game.
    c.lost = !I_ReadController(c.handle, &state.lX, &state.lY, state.rgbButtons);
    if (c.lost)
        return 0;
    if (synthetic.joySet) {
        state = synthetic.joy;
        synthetic.joySet = false;
    }
    return 1;
}

void RumbleController(int player, RumbleKind kind)
{
    // Short and gentle: the player feels it without being shaken.
    static const struct {
        int percent, ms;
    } rumbles[] = {{40, 200}, {25, 120}};  // a lost ball, an explosion
    if (devicesOpen && UsesController(player) && players[player].handle >= 0)
        I_RumbleController(players[player].handle, rumbles[kind].percent, rumbles[kind].ms);
}

void ControllerKeysForGame(bool inGame)
{
    I_SetControllerKeys(inGame, controlKeys.keys[CONTROL_PAUSE][0]);
}

void SetSyntheticInput(const uint8_t keys[256])
{
    for (int i = 0; i < 256; i++)
        synthetic.keys[i] = keys[i];
    synthetic.keysSet = true;
}

void SetSyntheticInput(const DIMouseState& state)
{
    synthetic.mouse = state;
    synthetic.mouseSet = true;
}

void SetSyntheticInput(const DIJoyState& state)
{
    synthetic.joy = state;
    synthetic.joySet = true;
}
