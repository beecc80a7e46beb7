// Browser music: a song plays its studio rendering, the Ogg file the data build made
// beside it, which the page serves beside itself (midi/NAME.ogg) rather than in its data
// package: the browser streams it when the song starts, through an audio element into the
// mix. A song ends, as the sequencer's did, at the end of its MIDI events, not of its
// notes' release and reverb: the finished notice comes when the rendering has played the
// MIDI file's length. The renderings are built with the songs of the same data, so they
// always belong together; the browser has no synthesiser of its own.
#include <vector>

#include "platform/midi_length.h"
#include "platform/song_rendering.h"
#include "platform/web/web_backend.h"

namespace web {

namespace {

struct Song {
    bool open = false;
    uint64_t lengthMs = 0;
    bool playing = false;
    bool paused = false;   // stopped part-way: Play goes on from there
};

Song song;   // the one open song

bool Open(const std::string& realPath, const char*)
{
    std::vector<uint8_t> midi;
    uint64_t lengthMs = 0;
    if (I_ReadFile(realPath, midi, I_MAX_SONG_BYTES, I_Bound::WHOLE) != I_Read::OK ||
        !I_MidiLengthMs(midi.data(), midi.size(), lengthMs))
        return false;
    if (!taltrix_music_open(I_RenderingGamePath(realPath.c_str()).c_str(), I_MUSIC_LEVEL))
        return false;
    song = Song{true, lengthMs};
    return true;
}

bool Play()
{
    if (!song.open)
        return false;
    if (!song.playing)
        taltrix_music_play(song.paused ? 0 : 1);
    song.playing = true;
    song.paused = false;
    return true;
}

void Stop()
{
    if (!song.playing)
        return;
    taltrix_music_pause();
    song.playing = false;
    song.paused = true;
}

void Close()
{
    if (song.open)
        taltrix_music_close();
    song = Song{};
}

} // namespace

void ServiceMusic()
{
    if (!song.playing)
        return;
    const double at = taltrix_music_position();
    if (at >= 0 && at < double(song.lengthMs))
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
