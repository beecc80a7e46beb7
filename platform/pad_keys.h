// Game controllers as keys. Every attached controller of the standard layout stands for the
// keys the screens read, from one table: on the screens outside a game the d-pad and the
// left stick are the arrows, the bottom face button and Start are Enter, the right face
// button and Back are Escape; in a game only Start (the key that pauses) and Back (Escape)
// are keys, the rest being the player's own device. While the name entry captures
// characters, the controller writes a name arcade-style instead. Every backend reads its
// controllers' buttons in the order of I_PadButton.
#pragma once

#include <cstdint>
#include <vector>

// The buttons of the standard layout, in the order controller readings give them.
enum I_PadButton {
    I_PAD_SOUTH,           // the bottom face button (A)
    I_PAD_EAST,            // the right face button (B)
    I_PAD_WEST,
    I_PAD_NORTH,
    I_PAD_BACK,
    I_PAD_GUIDE,
    I_PAD_START,
    I_PAD_LEFT_STICK,      // the sticks pressed in
    I_PAD_RIGHT_STICK,
    I_PAD_LEFT_SHOULDER,
    I_PAD_RIGHT_SHOULDER,
    I_PAD_UP,              // the d-pad
    I_PAD_DOWN,
    I_PAD_LEFT,
    I_PAD_RIGHT,
    I_PAD_BUTTONS
};

// The button a script names ("a", "start", "dpad-left"), or -1.
int I_PadButtonByName(const char* name);

// Adds the keys the attached controllers' held buttons stand for to a keyboard state.
void I_AddPadKeys(uint8_t keys[256]);
// While characters are captured: posts what the controllers type since the last call, a
// held direction again and again as a held key repeats.
void I_TypePadChars();
// Forgets the buttons held (shut-down, character capture switched).
void I_ResetPadKeys();
