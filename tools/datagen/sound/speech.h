// Words spoken by Debian's speech synthesisers, brought to the game's sample format.
#pragma once

#include "tools/datagen/sound/synth.h"

// A voice: the shell command that says the text put in place of its %s as a 16-bit mono WAV
// stream on its standard output, and how many semitones higher than its own it speaks (as a
// tape played faster: a little shorter too).
struct Voice {
    const char* command;
    double semitones;
};

// Festival with its HTS voice of an American woman (package festvox-us-slt-hts): the most
// natural of Debian's voices.
inline constexpr const char* festivalVoice = "echo '%s' | text2wave -eval '(voice_cmu_us_slt_arctic_hts)' -o -";
// Flite's voices of an American man, a Scottish one and an American woman (package flite):
// quick to start, for the voices of a crowd.
inline constexpr const char* fliteMaleVoice = "flite -voice rms -t '%s' -o /dev/stdout < /dev/null";
inline constexpr const char* fliteScottishVoice = "flite -voice awb -t '%s' -o /dev/stdout < /dev/null";
inline constexpr const char* fliteFemaleVoice = "flite -voice slt -t '%s' -o /dev/stdout < /dev/null";

// Says a fixed text of ours. Without a working voice a voiced hum stands in, with a warning,
// so the data set is still complete.
synth::Wave Speak(const char* text, Voice voice);
