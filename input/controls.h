// The keyboard keys of a game, which the player may change: moving the pad, firing, the
// pause and the save and load keys. They are kept in "controls.cfg" of the user folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum ControlAction {
    CONTROL_LEFT,
    CONTROL_RIGHT,
    CONTROL_FIRE,
    CONTROL_PAUSE,
    CONTROL_SAVE,
    CONTROL_LOAD,
    CONTROL_COUNT
};

enum { MAX_CONTROL_KEYS = 3 };  // the most keys one action may have (fire has three at first)

// The keys of each action, the unused places 0.
struct ControlKeys {
    uint8_t keys[CONTROL_COUNT][MAX_CONTROL_KEYS];

    bool operator==(const ControlKeys&) const = default;
};

extern ControlKeys controlKeys;           // the keys in use
extern const ControlKeys defaultControls;  // Left, Right; Space or either Ctrl; P; F2; F3

// An action's title on screen ("Move Left").
const char* ControlTitle(int action);
// An action's name in the file ("left").
const char* ControlName(int action);

// True while one of the action's keys is held in a keyboard state.
bool ControlDown(const uint8_t keys[256], int action);

// Why a key cannot be given to an action.
enum BindResult {
    BIND_OK,
    BIND_RESERVED,  // the key has a meaning of its own in a game (Escape, F10, ...)
    BIND_TAKEN,     // another action has it
};

// Makes key the action's only key, unless it is reserved or another action has it; taken
// is then that action.
BindResult BindControl(ControlKeys& controls, int action, uint8_t key, int* taken = nullptr);

// Gives an action the keys listed, in place of its own: "", or what is wrong with them (no
// key, more than MAX_CONTROL_KEYS, one twice, or one that is no key or is kept for its own
// use), and then the action keeps its keys.
std::string SetControlKeys(ControlKeys& controls, int action, const std::vector<uint8_t>& keys);
// The first key two actions share, as an error ("" when none), with the two actions in
// `pair` when it is given.
std::string SharedControlKey(const ControlKeys& controls, int pair[2] = nullptr);

// The file's text: an "ACTION KEY..." line per action, key names as scripts write them
// ("fire SPACE LCONTROL"), '#' comments and blank lines allowed; an action left out keeps
// its default. False, with out at the defaults and why in error, for anything else: an
// unknown action or key, an action twice, too many keys, a reserved key, or a key two
// actions share.
bool ParseControls(const std::string& text, ControlKeys& out, std::string& error);
// The file's text, a comment naming the keys first; also what --list-controls prints.
std::string FormatControls(const ControlKeys& controls);

// Reads the file into controlKeys; a missing file gives the defaults, a bad one the
// defaults and a note on stderr, and one that cannot be read the defaults and is kept as
// it is (the platform writes nothing over it).
void LoadControls();
// Writes controlKeys to the file; 0 when it cannot be written.
int SaveControls();
