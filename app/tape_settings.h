// The settings that change how recorded input plays, or what it shows and sounds like: the
// options (each player's input device, shadows, stereo, volumes), the keys of a game and the
// levels of one's own. Every recording keeps them; a replay plays with the tape's, whatever
// the player's own files say, and leaves those files as they are. A tape that names none of
// them was made with the defaults and the game's own levels, and plays with them.
#pragma once

#include <string>
#include <vector>

#include "app/settings.h"
#include "input/controls.h"
#include "platform/platform.h"

struct TapeSettings {
    int options[OPTION_COUNT];  // the options, in optionFields' order
    ControlKeys controls;       // the keys of a game
    int levels;                 // the digest of the set of levels of one's own, -1 for the game's own
};

// Their names on a tape and the bounds of their numbers.
std::vector<I_TapeValueKind> TapeSettingKinds();
// The settings a tape's values give, the defaults where it names none. False, with the
// line at fault, for keys a game cannot use: one kept for its own use, or one two actions share.
bool ReadTapeSettings(const std::vector<I_TapeValue>& values, TapeSettings& out, std::string& error);
// Reads the settings of the tape being played, once the levels of the run are chosen: false,
// with why, for settings a game cannot use or a tape of other levels.
bool RecallTapeSettings(std::string& error);
// At start-up, once the player's files are read: a replay puts the tape's settings in their
// place, and a recording keeps the settings in use.
void UseTapeSettings();
// At start-up, before the high scores are read: a replay reads the high scores and saved
// games the tape gives in place of the player's, and a recording keeps those it finds.
void UseTapeFiles();
