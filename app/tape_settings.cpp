// The settings a recorded game keeps beside its input.
#include "app/tape_settings.h"

#include <algorithm>
#include <cstdio>

#include "app/settings.h"
#include "input/input.h"

namespace {

const char* const deviceNames[2] = {"device1", "device2"};  // each player's input device on a tape

TapeSettings recalled;  // the settings of the tape being played, until the game starts

const I_TapeValue* Find(const std::vector<I_TapeValue>& values, const char* name)
{
    const auto found = std::find_if(values.begin(), values.end(), [&](const I_TapeValue& v) { return v.name == name; });
    return found == values.end() ? nullptr : &*found;
}

}  // namespace

std::vector<I_TapeValueKind> TapeSettingKinds()
{
    std::vector<I_TapeValueKind> kinds;
    for (const char* name : deviceNames)
        kinds.push_back({name, DEVICE_KEYBOARD, DEVICE_GAMEPAD, 1});
    for (int action = 0; action < CONTROL_COUNT; action++)
        kinds.push_back({ControlName(action), 1, 255, MAX_CONTROL_KEYS});
    return kinds;
}

bool ReadTapeSettings(const std::vector<I_TapeValue>& values, TapeSettings& out, std::string& error)
{
    out = TapeSettings{{DEVICE_KEYBOARD, DEVICE_KEYBOARD}, defaultControls};
    for (int player = 0; player < 2; player++)
        if (const I_TapeValue* value = Find(values, deviceNames[player]))
            out.inputDevice[player] = value->numbers.at(0);
    const I_TapeValue* keyValues[CONTROL_COUNT];
    for (int action = 0; action < CONTROL_COUNT; action++) {
        const I_TapeValue* value = keyValues[action] = Find(values, ControlName(action));
        if (!value)
            continue;
        const std::string fault =
            SetControlKeys(out.controls, action, std::vector<uint8_t>(value->numbers.begin(), value->numbers.end()));
        if (!fault.empty()) {
            error = I_TapeError(*value, fault);
            return false;
        }
    }
    int pair[2];
    const std::string fault = SharedControlKey(out.controls, pair);
    if (fault.empty())
        return true;
    // The defaults share no key, so one of the two at least is on the tape; the later is at fault.
    auto line = [](const I_TapeValue* value) { return value ? value->line : 0; };
    const I_TapeValue* first = keyValues[pair[0]];
    const I_TapeValue* second = keyValues[pair[1]];
    error = I_TapeError(line(first) > line(second) ? *first : *second, fault);
    return false;
}

bool RecallTapeSettings(std::string& error)
{
    return ReadTapeSettings(I_TapeValues(), recalled, error);
}

void UseTapeSettings()
{
    if (I_Replaying()) {
        for (int player = 0; player < 2; player++) {
            inputDevice[player] = recalled.inputDevice[player];
            if (!deviceAvailable[inputDevice[player] - 1])
                std::fprintf(stderr, "taltrix: player %d of the replay steers with a %s, and none is attached\n",
                             player + 1, inputDevice[player] == DEVICE_JOYSTICK ? "joystick" : "gamepad");
        }
        controlKeys = recalled.controls;
    }
    for (int player = 0; player < 2; player++)
        I_RecordTapeValue(deviceNames[player], {inputDevice[player]});
    for (int action = 0; action < CONTROL_COUNT; action++) {
        std::vector<int> keys;
        for (uint8_t key : controlKeys.keys[action])
            if (key)
                keys.push_back(key);
        I_RecordTapeValue(ControlName(action), keys);
    }
}
