// Studio renderings of the songs: each MIDI file played through FluidSynth with a full
// General MIDI soundfont and kept beside it as Ogg Vorbis, cut at the song's own end.
#pragma once

#include <string>
#include <vector>

struct SongToRender {
    std::string midiPath;  // the song as written
    std::string oggPath;   // its rendering
    std::string title;
};

// Renders every song whose rendering is missing or was made from another song, soundfont or
// renderer. Without the soundfont it says so and leaves the songs to live synthesis. False
// (after saying why) when a rendering cannot be made or written.
bool RenderSongs(const std::vector<SongToRender>& songs);

// The soundfont the renderings are made with (package musescore-general-soundfont).
inline constexpr const char* renderingSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Full.sf3";
