// The input devices: which kinds this machine has, opening the ones the two players need
// for a screen, and the per-frame reads of their state. Controllers may be plugged in and
// pulled out while the game runs.
#pragma once

#include <cstdint>
#include <string>

struct I_ControllerInfo;

extern int deviceAvailable[4];  // keyboard, mouse, joystick, gamepad: 1 when usable here

// The mouse's motion since the last read and its four buttons (0x80 = down).
struct DIMouseState {
    int32_t lX, lY, lZ;
    uint8_t rgbButtons[4];
};

// A joystick's or gamepad's axes in the ranges the game sets and its buttons (0x80 = down).
// One record serves both kinds.
struct DIJoyState {
    int32_t lX, lY;
    uint8_t rgbButtons[32];
};

enum { DIENUM_STOP = 0, DIENUM_CONTINUE = 1 };

// Finds which device kinds exist; the keyboard and the mouse always do.
void CheckInputs();
// Looks again when the controllers attached are not those of the last look; true when that
// made a device kind come or go.
bool RecheckInputs();
// Opens the keyboard and each device a player has chosen, and returns 1. Two players who
// both steer with a controller each get one of their own where there are two; where there
// is one they share it, taking turns. A controller that is not attached is looked for at
// each read.
int DirectInputInit();
// Closes every open device.
void DirectInputShutdown();
// Holds the pointer in the window for the pad (hidden, every motion read however far it
// goes) or lets it go. Only the game's own frames hold it, and only while the player whose
// turn it is steers with the mouse; it is let go for every overlay and when the devices close.
void HoldMouse(bool hold);

// Enumeration rules, called for each attached controller in turn until one says stop. The
// joystick is the first controller that is not a plain game controller; the gamepad is the
// first of any kind.
int DIEnumJoy(const I_ControllerInfo& device, int index);
int DIEnumPad(const I_ControllerInfo& device, int index);

// One line per attached controller, "0: NAME (gamepad)": its place, its name and what the
// game takes it as (joystick, gamepad, both, or a second player's); a line saying so when
// none.
std::string DescribeControllers();

// Opens the keyboard alone, for a screen that needs none of the players' devices.
void OpenKeyboardOnly();

// The pointer over the screen and the mouse's buttons, for a screen worked with the pointer
// (the level editor).
struct PointerState {
    int x, y;            // in screen pixels, while inside
    bool inside;         // the pointer is over the picture
    uint8_t buttons[4];  // left, right, middle, fourth: 0x80 while down
};

// The per-frame reads; each returns 1, or 0 when the device is not open or cannot be read.
int ReadKeyboard(uint8_t keys[256]);
int ReadMouse(DIMouseState& state);
// The player's joystick or gamepad, whichever the player's device is. One that went away is
// looked for again at every read until one is there: a controller plugged in that the other
// player does not hold, or the one both players shared.
int ReadController(int player, DIJoyState& state);

// Shakes the player's controller gently, if the player steers with one.
enum RumbleKind { RUMBLE_LOST_BALL, RUMBLE_EXPLOSION };
void RumbleController(int player, RumbleKind kind);

// While a game's own frames run, the controllers are keys only for the pause and for
// leaving; on every other screen they stand for the keys the screens read.
void ControllerKeysForGame(bool inGame);
int ReadPointer(PointerState& state);

// The autoplay's hand on the controls: the next read of that kind of device returns this
// instead of what the device gives. Keys are added to the keys really held, so the control
// keys still work; a joystick state serves whichever controller is read.
void SetSyntheticInput(const uint8_t keys[256]);
void SetSyntheticInput(const DIMouseState& state);
void SetSyntheticInput(const DIJoyState& state);
