// Browser music: the build renders each song to an Ogg file, which the page streams
// through an audio element. The song ends at the end of its MIDI events, not of its
// rendering's reverb tail, so the finished notice comes at the MIDI file's length. A song
// without a rendering keeps its time in silence, so the game runs as it would with it.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/midi_length.h"
#include "platform/web/web_backend.h"

namespace web {

namespace {

struct Song {
    bool open = false;
    bool rendered = false;     // the page streams a rendering of it
    uint64_t lengthMs = 0;
    bool playing = false;
    bool paused = false;       // stopped part-way: Play goes on from there
    uint64_t posMs = 0;        // without a rendering: where it stands while stopped
    uint32_t startedAt = 0;    // without a rendering: the tick it started from posMs
};

Song song;   // the one open song

// The rendering of a song: the same name with ".ogg" in place of its extension.
std::string RenderingOf(const std::string& realPath)
{
    const size_t dot = realPath.find_last_of('.');
    const size_t slash = realPath.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return realPath + ".ogg";
    return realPath.substr(0, dot) + ".ogg";
}

// Milliseconds of the song played so far.
uint64_t Played()
{
    if (song.rendered)
        return uint64_t(std::max(taltrix_music_position(), 0.0));
    return song.posMs + (song.playing ? GetTicks() - song.startedAt : 0);
}

bool Open(const std::string& realPath, const char* gamePath)
{
    std::vector<uint8_t> bytes;
    uint64_t lengthMs = 0;
    if (I_ReadFile(realPath, bytes, I_MAX_SONG_BYTES, I_Bound::WHOLE) != I_Read::OK ||
        !I_MidiLengthMs(bytes.data(), bytes.size(), lengthMs))
        return false;
    song = Song{true, false, lengthMs};
    song.rendered = taltrix_music_open(RenderingOf(realPath).c_str()) != 0;
    if (!song.rendered)
        std::fprintf(stderr, "taltrix: %s has no rendering: it plays in silence\n", gamePath);
    return true;
}

bool Play()
{
    if (!song.open)
        return false;
    if (song.playing)
        return true;
    const bool resume = song.paused;
    if (!resume)
        song.posMs = 0;
    song.playing = true;
    song.paused = false;
    song.startedAt = GetTicks();
    if (song.rendered)
        taltrix_music_play(resume ? 0 : 1);
    return true;
}

void Stop()
{
    if (!song.playing)
        return;
    song.posMs = Played();
    song.playing = false;
    song.paused = true;
    if (song.rendered)
        taltrix_music_pause();
}

void Close()
{
    if (song.rendered)
        taltrix_music_close();
    song = Song{};
}

} // namespace

void ServiceMusic()
{
    if (!song.playing)
        return;
    const bool ended = song.rendered && taltrix_music_position() < 0;
    if (!ended && Played() < song.lengthMs)
        return;
    Stop();
    song.paused = false;
    I_PostMessage(I_MSG_MUSICDONE);
}

void MusicShutdown()
{
    Close();
}

const I_MusicModule musicModule = {Open, Play, Stop, Close};

} // namespace web
