// The keys of a game and the file that keeps them.
#include "input/controls.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"

// One row per action, in ControlAction order. Places a row leaves out are 0, the unused mark, so
// fire fills all three places and the others one.
const ControlKeys defaultControls = {{
    {DIK_LEFT},
    {DIK_RIGHT},
    {DIK_SPACE, DIK_LCONTROL, DIK_RCONTROL},
    {DIK_P},
    {DIK_F2},
    {DIK_F3},
}};

ControlKeys controlKeys = defaultControls;

namespace {

const char* const controlsFile = "controls.cfg";
constexpr size_t maxControlsBytes = 4096;  // six short lines and a comment: the rest is not read

struct Action {
    const char* name;   // in the file
    const char* title;  // on screen
};

// Indexed by ControlAction, so its order must follow the enum's.
const Action actions[CONTROL_COUNT] = {
    {"left", "Move Left"}, {"right", "Move Right"}, {"fire", "Fire"},
    {"pause", "Pause"},    {"save", "Save Game"},   {"load", "Load Game"},
};

// Keys a game gives a meaning of their own, whatever the controls: leaving, the frame rate,
// fullscreen, the screenshot, the scaling, and the developer's level keys.
const uint8_t reservedKeys[] = {DIK_ESCAPE, DIK_F10,    DIK_F11,  DIK_F12, DIK_F4,    DIK_F9,  DIK_F8,
                                DIK_F7,     DIK_MINUS, DIK_EQUALS, DIK_HOME, DIK_END, DIK_PRIOR, DIK_NEXT};

bool Reserved(uint8_t key)
{
    // Zero is refused as the unused-place mark, and so is any code the platform has no name for.
    return key == 0 || !I_KeyName(key) || std::count(std::begin(reservedKeys), std::end(reservedKeys), key) > 0;
}

bool Has(const ControlKeys& controls, int action, uint8_t key)
{
    const uint8_t* keys = controls.keys[action];
    // Searches every place of the row. A key of 0 would match an unused place, so callers pass
    // only non-zero keys.
    return std::find(keys, keys + MAX_CONTROL_KEYS, key) != keys + MAX_CONTROL_KEYS;
}

// The action other than `except` that has the key, or -1.
int Owner(const ControlKeys& controls, uint8_t key, int except)
{
    for (int action = 0; action < CONTROL_COUNT; action++)
        if (action != except && Has(controls, action, key))
            return action;
    return -1;
}

int ActionByName(const std::string& name)
{
    for (int action = 0; action < CONTROL_COUNT; action++)
        if (name == actions[action].name)
            return action;
    return -1;
}

// Applies one "ACTION KEY..." line; what is wrong with it, or "".
std::string ParseLine(const std::string& line, ControlKeys& out, bool seen[CONTROL_COUNT])
{
    std::istringstream words(line);
    std::string name, keyName;
    // The first word names the action and the rest are keys; blank and comment lines never reach
    // here.
    words >> name;
    const int action = ActionByName(name);
    if (action < 0)
        return "unknown action '" + name + "'";
    if (seen[action])
        return "'" + name + "' is given twice";
    seen[action] = true;
    std::vector<uint8_t> keys;
    while (words >> keyName) {
        const uint8_t key = I_KeyByName(keyName.c_str());
        // A zero code is taken as an unknown name.
        if (!key)
            return "unknown key '" + keyName + "'";
        keys.push_back(key);
    }
    // The count, reserved keys and repeats are checked there; a line with the action alone fails
    // as having no key.
    return SetControlKeys(out, action, keys);
}

std::string KeyNames(const uint8_t keys[MAX_CONTROL_KEYS])
{
    std::string text;
    for (int i = 0; i < MAX_CONTROL_KEYS; i++)
        if (keys[i])
            text += std::string(text.empty() ? "" : " ") + I_KeyName(keys[i]);
    return text;
}

}  // namespace

const char* ControlTitle(int action)
{
    return actions[action].title;
}

const char* ControlName(int action)
{
    return actions[action].name;
}

std::string SetControlKeys(ControlKeys& controls, int action, const std::vector<uint8_t>& keys)
{
    const std::string name = actions[action].name;
    if (keys.empty())
        return "'" + name + "' has no key";
    if (keys.size() > MAX_CONTROL_KEYS)
        return "'" + name + "' has more than " + std::to_string(MAX_CONTROL_KEYS) + " keys";
    // Every key is checked before anything is written, so on an error the action keeps its keys.
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        if (!I_KeyName(*key))
            return "no key has the code " + std::to_string(*key);
        if (Reserved(*key))
            return std::string(I_KeyName(*key)) + " is kept for its own use";
        // Only earlier keys are searched, so the second of two equal keys is the one reported.
        if (std::find(keys.begin(), key, *key) != key)
            return std::string(I_KeyName(*key)) + " is given twice";
    }
    // Clearing first drops the old keys: two new keys over fire's three leave its third place 0.
    std::fill(std::begin(controls.keys[action]), std::end(controls.keys[action]), 0);
    std::copy(keys.begin(), keys.end(), controls.keys[action]);
    return "";
}

std::string SharedControlKey(const ControlKeys& controls, int pair[2])
{
    for (int action = 0; action < CONTROL_COUNT; action++)
        for (uint8_t key : controls.keys[action]) {
            // Actions are scanned in order, so the earlier action comes first in the pair. If fire
            // and pause shared P, pair would be {CONTROL_FIRE, CONTROL_PAUSE}.
            const int owner = key ? Owner(controls, key, action) : -1;
            if (owner < 0)
                continue;
            if (pair)
                pair[0] = action, pair[1] = owner;
            return std::string(I_KeyName(key)) + " is given to both '" + actions[action].name + "' and '" +
                   actions[owner].name + "'";
        }
    return "";
}

bool ControlDown(const uint8_t keys[256], int action)
{
    for (uint8_t key : controlKeys.keys[action])
        if (key && (keys[key] & 0x80))
            return true;
    return false;
}

BindResult BindControl(ControlKeys& controls, int action, uint8_t key, int* taken)
{
    if (Reserved(key))
        return BIND_RESERVED;
    const int owner = Owner(controls, key, action);
    if (owner >= 0) {
        if (taken)
            *taken = owner;
        return BIND_TAKEN;
    }
    // On success the action keeps only the new key; on BIND_TAKEN or BIND_RESERVED nothing
    // changes.
    std::fill(std::begin(controls.keys[action]), std::end(controls.keys[action]), 0);
    controls.keys[action][0] = key;
    return BIND_OK;
}

bool ParseControls(const std::string& text, ControlKeys& out, std::string& error)
{
    // Starting from the defaults lets an action the file leaves out keep its default keys.
    out = defaultControls;
    error.clear();
    bool seen[CONTROL_COUNT] = {};
    std::istringstream lines(text);
    int number = 0;
    // A NUL byte marks a binary file, and the error set here keeps the loop from running.
    if (text.find('\0') != std::string::npos)
        error = "not a text file";
    // The loop stops at the first error. number counts blank and comment lines too, so it matches
    // the file's line.
    for (std::string line; error.empty() && std::getline(lines, line);) {
        number++;
        // Drops the carriage return of a CRLF line so the last key name is read whole.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        error = ParseLine(line, out, seen);
        if (!error.empty())
            error = "line " + std::to_string(number) + ": " + error;
    }
    // Shared keys are looked for only once all lines are in, since a later line may move a key off
    // an action.
    if (error.empty())
        error = SharedControlKey(out);
    if (error.empty())
        return true;
    // A partly applied file is thrown away: on any error out holds the defaults.
    out = defaultControls;
    return false;
}

std::string FormatControls(const ControlKeys& controls)
{
    std::string text =
        "# The keys of a game: an action (left, right, fire, pause, save or load) and up to three\n"
        "# keys a line. Key names: A to Z, 0 to 9, F1 to F3, F5, F6, SPACE, LEFT, RIGHT, UP, DOWN, RETURN,\n"
        "# TAB, BACK, LCONTROL, RCONTROL, LSHIFT, RSHIFT, LMENU, RMENU (the Alt keys), INSERT,\n"
        "# DELETE, NUMPAD0 to NUMPAD9, NUMPADENTER, ADD, SUBTRACT, MULTIPLY, DIVIDE, DECIMAL,\n"
        "# COMMA, PERIOD, SLASH, SEMICOLON, APOSTROPHE, LBRACKET, RBRACKET, BACKSLASH, GRAVE.\n";
    for (int action = 0; action < CONTROL_COUNT; action++) {
        char name[16];
        // %-6s pads each name to six columns and a space follows, so "left" gets three spaces
        // after it and the keys line up.
        std::snprintf(name, sizeof name, "%-6s ", actions[action].name);
        text += name + KeyNames(controls.keys[action]) + "\n";
    }
    return text;
}

void LoadControls()
{
    // Reset first, so a missing or unreadable file leaves the defaults.
    controlKeys = defaultControls;
    std::vector<uint8_t> bytes;
    if (I_ReadUserFile(controlsFile, bytes, maxControlsBytes, I_Bound::HEAD) != I_Read::OK)
        return;
    std::string error;
    // On failure ParseControls has already put the defaults back into controlKeys.
    if (!ParseControls(std::string(bytes.begin(), bytes.end()), controlKeys, error))
        std::fprintf(stderr, "taltrix: %s is not valid (%s); using the default keys\n",
                     I_UserPath(controlsFile).c_str(), error.c_str());
}

int SaveControls()
{
    const std::string text = FormatControls(controlKeys);
    return I_WriteUserFile(controlsFile, text.data(), text.size()) ? 1 : 0;
}
