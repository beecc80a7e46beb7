// Replay tapes parsed from text. The game adds a tape's motions to the pad's place: none may
// lie beyond what a read can give. The settings a tape carries are the game's own names
// within their bounds, and those the game takes from it are ones it can play with: options
// within their bounds, and keys that each action may have.
#include <cstdlib>
#include <string>

#include "app/settings.h"
#include "app/tape_settings.h"
#include "platform/replay.h"

namespace {

bool WithinItsKind(const I_TapeValue& value, const std::vector<I_TapeValueKind>& kinds)
{
    for (const I_TapeValueKind& kind : kinds) {
        if (value.name != kind.name)
            continue;
        if (value.numbers.empty() || value.numbers.size() > size_t(kind.maxCount))
            return false;
        for (int n : value.numbers)
            if (n < kind.low || n > kind.high)
                return false;
        return true;
    }
    return false;
}

bool Playable(const TapeSettings& settings)
{
    for (int i = 0; i < OPTION_COUNT; i++)
        if (settings.options[i] < optionFields[i].low || settings.options[i] > optionFields[i].high)
            return false;
    for (int action = 0; action < CONTROL_COUNT; action++) {
        std::vector<uint8_t> keys;
        for (uint8_t key : settings.controls.keys[action])
            if (key)
                keys.push_back(key);
        // Giving an action the keys it has is always allowed.
        ControlKeys copy = settings.controls;
        if (!SetControlKeys(copy, action, keys).empty())
            return false;
    }
    return SharedControlKey(settings.controls).empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<I_TapeValueKind> kinds = TapeSettingKinds();
    I_ReplayTape tape;
    std::string error;
    if (!I_ParseReplay(std::string(reinterpret_cast<const char*>(data), size), "fuzz", kinds, tape, error))
        return 0;
    for (const I_ReplayEntry& e : tape.entries)
        if (e.x < -I_MAX_MOTION || e.x > I_MAX_MOTION || e.y < -I_MAX_MOTION || e.y > I_MAX_MOTION)
            std::abort();
    for (size_t i = 0; i < tape.values.size(); i++) {
        if (!WithinItsKind(tape.values[i], kinds))
            std::abort();
        for (size_t j = 0; j < i; j++)
            if (tape.values[j].name == tape.values[i].name)
                std::abort();
    }
    TapeSettings settings;
    const bool good = ReadTapeSettings(tape.values, settings, error);
    if (good != error.empty() || (good && !Playable(settings)))
        std::abort();
    return 0;
}
