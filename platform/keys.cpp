// Key names for scripts, files and diagnostics (the key code's name without its prefix), and
// the labels the game shows for keys.
#include "platform/keys.h"

#include <cstring>

namespace {

// One row of the key table: a name and a label for a DirectInput key code, so that lookups can go
// from name to code and from code to name or label.
struct KeyName {
    const char* name;   // for scripts and files
    uint8_t code;
    const char* label;  // as the key is shown on screen
};

// KEY(F1) makes {"F1", DIK_F1, "F1"}, with the same text as name and label; KEY_AS(BACK,
// "Backspace") makes {"BACK", DIK_BACK, "Backspace"}, so the name stays the code's suffix and only
// the label differs.
#define KEY(n) {#n, DIK_##n, #n}
#define KEY_AS(n, label) {#n, DIK_##n, label}

// Every key of the keyboard state, by name, with its label.
const KeyName keyNames[] = {
    KEY_AS(ESCAPE, "Escape"), KEY(1), KEY(2), KEY(3), KEY(4), KEY(5), KEY(6), KEY(7), KEY(8), KEY(9), KEY(0),
    KEY_AS(MINUS, "-"), KEY_AS(EQUALS, "="), KEY_AS(BACK, "Backspace"), KEY_AS(TAB, "Tab"), KEY(Q), KEY(W),
    KEY(E), KEY(R), KEY(T), KEY(Y), KEY(U), KEY(I), KEY(O), KEY(P), KEY_AS(LBRACKET, "["),
    KEY_AS(RBRACKET, "]"), KEY_AS(RETURN, "Enter"), KEY_AS(LCONTROL, "Left Ctrl"), KEY(A), KEY(S), KEY(D),
    KEY(F), KEY(G), KEY(H), KEY(J), KEY(K), KEY(L), KEY_AS(SEMICOLON, ";"), KEY_AS(APOSTROPHE, "'"),
    KEY_AS(GRAVE, "`"), KEY_AS(LSHIFT, "Left Shift"), KEY_AS(BACKSLASH, "\\"), KEY(Z), KEY(X), KEY(C), KEY(V),
    KEY(B), KEY(N), KEY(M), KEY_AS(COMMA, ","), KEY_AS(PERIOD, "."), KEY_AS(SLASH, "/"),
    KEY_AS(RSHIFT, "Right Shift"), KEY_AS(MULTIPLY, "Keypad *"), KEY_AS(LMENU, "Left Alt"),
    KEY_AS(SPACE, "Space"), KEY_AS(CAPITAL, "Caps Lock"), KEY(F1), KEY(F2), KEY(F3), KEY(F4), KEY(F5),
    KEY(F6), KEY(F7), KEY(F8), KEY(F9), KEY(F10), KEY_AS(NUMLOCK, "Num Lock"), KEY_AS(SCROLL, "Scroll Lock"),
    KEY_AS(NUMPAD7, "Keypad 7"), KEY_AS(NUMPAD8, "Keypad 8"), KEY_AS(NUMPAD9, "Keypad 9"),
    KEY_AS(SUBTRACT, "Keypad -"), KEY_AS(NUMPAD4, "Keypad 4"), KEY_AS(NUMPAD5, "Keypad 5"),
    KEY_AS(NUMPAD6, "Keypad 6"), KEY_AS(ADD, "Keypad +"), KEY_AS(NUMPAD1, "Keypad 1"),
    KEY_AS(NUMPAD2, "Keypad 2"), KEY_AS(NUMPAD3, "Keypad 3"), KEY_AS(NUMPAD0, "Keypad 0"),
    KEY_AS(DECIMAL, "Keypad ."), KEY_AS(OEM_102, "< >"), KEY(F11), KEY(F12),
    KEY_AS(NUMPADENTER, "Keypad Enter"), KEY_AS(RCONTROL, "Right Ctrl"), KEY_AS(DIVIDE, "Keypad /"),
    KEY_AS(SYSRQ, "Print Screen"), KEY_AS(RMENU, "Right Alt"), KEY_AS(PAUSE, "Pause"), KEY_AS(HOME, "Home"),
    KEY_AS(UP, "Up"), KEY_AS(PRIOR, "Page Up"), KEY_AS(LEFT, "Left"), KEY_AS(RIGHT, "Right"),
    KEY_AS(END, "End"), KEY_AS(DOWN, "Down"), KEY_AS(NEXT, "Page Down"), KEY_AS(INSERT, "Insert"),
    KEY_AS(DELETE, "Delete"), KEY_AS(LWIN, "Left Super"), KEY_AS(RWIN, "Right Super"), KEY_AS(APPS, "Menu"),
};

#undef KEY
#undef KEY_AS

// Linear search that returns the first row with this code, or null for a code the table does not
// list, such as a key left out of it.
const KeyName* KeyByCode(uint8_t code)
{
    for (const KeyName& key : keyNames)
        if (key.code == code)
            return &key;
    return nullptr;
}

} // namespace

// Matches the script name exactly and with case, against the code's suffix ("RETURN"), never
// against the label ("Enter"). Returns 0 when nothing matches, so callers treat 0 as "no such
// key".
uint8_t I_KeyByName(const char* name)
{
    for (const KeyName& key : keyNames)
        if (std::strcmp(key.name, name) == 0)
            return key.code;
    return 0;
}

// Null for a code the table lacks, so callers must check before printing or comparing it.
const char* I_KeyName(uint8_t code)
{
    const KeyName* key = KeyByCode(code);
    return key ? key->name : nullptr;
}

// The on-screen text ("Left Ctrl", "Keypad 7"), or null for an unlisted code, in the same way as
// I_KeyName.
const char* I_KeyLabel(uint8_t code)
{
    const KeyName* key = KeyByCode(code);
    return key ? key->label : nullptr;
}

// Gives the control character that character capture sends for an editing key. Both Enter keys
// give the same character, and any other key gives 0, meaning it types no control character.
int I_KeyControlChar(uint8_t code)
{
    switch (code) {
    case DIK_BACK: return CHAR_BACKSPACE;
    case DIK_RETURN:
    case DIK_NUMPADENTER: return CHAR_ENTER;
    case DIK_ESCAPE: return CHAR_ESCAPE;
    default: return 0;
    }
}
