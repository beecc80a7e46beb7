// The settings a recorded game keeps beside its input.
#include "app/tape_settings.h"

#include <algorithm>
#include <cstdio>

#include "app/settings.h"
#include "gamemode/level_set.h"
#include "gamemode/savegame.h"
#include "input/input.h"
#include "screens/hiscore.h"

namespace {

const char* const levelsName = "levels";  // the levels of one's own on a tape

// The player's files that change a game, kept on a tape byte by byte: a replay reads the
// tape's, or none where it gives none, and never the player's. An empty file is kept as none.
const struct TapeFile {
    const char* name;       // on a tape
    std::string (*path)();  // the user file, in the level set's folder when one is played
    size_t maxBytes;        // as its reader bounds it
    I_Bound bound;
} tapeFiles[] = {
    {"scores", HiScoreFileName, HISCORE_FILE_BYTES, I_Bound::HEAD},
    {"save1", [] { return SaveFileName(1); }, SaveFileMaxBytes(), I_Bound::WHOLE},
    {"save2", [] { return SaveFileName(2); }, SaveFileMaxBytes(), I_Bound::WHOLE},
};

TapeSettings recalled;  // the settings of the tape being played, until the game starts

const I_TapeValue* Find(const std::vector<I_TapeValue>& values, const char* name)
{
    const auto found = std::find_if(values.begin(), values.end(), [&](const I_TapeValue& v) { return v.name == name; });
    return found == values.end() ? nullptr : &*found;
}

// The levels in play as a tape keeps them.
int LevelsInPlay()
{
    return LevelSetKey().empty() ? -1 : int(LevelSetDigest());
}

}  // namespace

std::vector<I_TapeValueKind> TapeSettingKinds()
{
    std::vector<I_TapeValueKind> kinds;
    for (const OptionField& field : optionFields)
        kinds.push_back({field.name, field.low, field.high, 1});
    for (int action = 0; action < CONTROL_COUNT; action++)
        kinds.push_back({ControlName(action), 1, 255, MAX_CONTROL_KEYS});
    kinds.push_back({levelsName, 0, INT32_MAX, 1});
    for (const TapeFile& file : tapeFiles)
        kinds.push_back({file.name, 0, 255, int(file.maxBytes)});
    return kinds;
}

bool ReadTapeSettings(const std::vector<I_TapeValue>& values, TapeSettings& out, std::string& error)
{
    out = TapeSettings{{}, defaultControls, -1};
    for (int i = 0; i < OPTION_COUNT; i++) {
        const I_TapeValue* value = Find(values, optionFields[i].name);
        out.options[i] = value ? value->numbers.at(0) : optionFields[i].byDefault;
    }
    if (const I_TapeValue* value = Find(values, levelsName))
        out.levels = value->numbers.at(0);
    int keyLines[CONTROL_COUNT] = {};  // where the tape gives each action's keys, 0 where it does not
    for (int action = 0; action < CONTROL_COUNT; action++) {
        const I_TapeValue* value = Find(values, ControlName(action));
        if (!value)
            continue;
        keyLines[action] = value->line;
        const std::string fault =
            SetControlKeys(out.controls, action, std::vector<uint8_t>(value->numbers.begin(), value->numbers.end()));
        if (!fault.empty()) {
            error = I_TapeError(value->line, fault);
            return false;
        }
    }
    // Only the end shows a key two actions share: a swap gives each side its key while the
    // other still has it. The defaults share none, so the tape gives one of the two at least,
    // and the later line is at fault.
    int pair[2];
    const std::string fault = SharedControlKey(out.controls, pair);
    if (fault.empty())
        return true;
    error = I_TapeError(std::max(keyLines[pair[0]], keyLines[pair[1]]), fault);
    return false;
}

bool RecallTapeSettings(std::string& error)
{
    if (!ReadTapeSettings(I_TapeValues(), recalled, error))
        return false;
    // A tape names no folder: the player gives the levels, and they must be the tape's.
    const int levels = LevelsInPlay();
    if (!I_Replaying() || recalled.levels == levels)
        return true;
    const I_TapeValue* value = Find(I_TapeValues(), levelsName);
    const char* why = recalled.levels < 0 ? "recorded with the game's own levels, not a --levels folder"
                      : levels < 0        ? "recorded with levels of one's own: give their folder with --levels"
                                          : "recorded with other levels than those of this --levels folder";
    error = I_TapeError(value ? value->line : 0, why);
    return false;
}

void UseTapeSettings()
{
    if (I_Replaying()) {
        for (int i = 0; i < OPTION_COUNT; i++)
            *optionFields[i].value = recalled.options[i];
        for (int player = 0; player < 2; player++) {
            if (!deviceAvailable[inputDevice[player] - 1])
                std::fprintf(stderr, "taltrix: player %d of the replay steers with a %s, and none is attached\n",
                             player + 1, inputDevice[player] == DEVICE_JOYSTICK ? "joystick" : "gamepad");
        }
        controlKeys = recalled.controls;
    }
    for (const OptionField& field : optionFields)
        I_RecordTapeValue(field.name, {*field.value});
    for (int action = 0; action < CONTROL_COUNT; action++) {
        std::vector<int> keys;
        for (uint8_t key : controlKeys.keys[action])
            if (key)
                keys.push_back(key);
        I_RecordTapeValue(ControlName(action), keys);
    }
    if (LevelsInPlay() >= 0)
        I_RecordTapeValue(levelsName, {LevelsInPlay()});
}

void UseTapeFiles()
{
    for (const TapeFile& file : tapeFiles) {
        const std::string path = file.path();
        if (I_Replaying()) {
            const I_TapeValue* value = Find(I_TapeValues(), file.name);
            const std::vector<uint8_t> bytes =
                value ? std::vector<uint8_t>(value->numbers.begin(), value->numbers.end()) : std::vector<uint8_t>();
            I_SetReplayUserFile(path.c_str(), value ? &bytes : nullptr);
        }
        std::vector<uint8_t> bytes;
        if (I_Recording() && I_ReadUserFile(path.c_str(), bytes, file.maxBytes, file.bound) == I_Read::OK &&
            !bytes.empty())
            I_RecordTapeValue(file.name, std::vector<int>(bytes.begin(), bytes.end()));
    }
}
