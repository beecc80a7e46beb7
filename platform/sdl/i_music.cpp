// Real music. A song of ours plays its studio rendering, streamed from the Ogg file beside
// it; a song without one (a player's own) is synthesised live by SDL2_mixer's FluidSynth
// support with Debian's small General MIDI soundfont, which is loaded only then.
//
// A song ends, as the sequencer's did, at the end of its MIDI events, not of its notes'
// release and reverb: the mixer counts the frames of the song it mixes and posts the end
// from the audio thread when the song's own length has played. Loading a song happens on
// a thread of its own, so the screen that asked for it goes on drawing; the song starts at
// the first message pump after it is ready. The song last played stays loaded, so that
// starting it again, as every loop does, starts it at once.
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <unistd.h>
#include <vector>

#include "platform/files.h"
#include "platform/midi_length.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/song_rendering.h"

namespace sdl {

namespace {

// Debian's small General MIDI soundfont (package timgm6mb-soundfont): quick to load for
// the live synthesis of a song without a rendering.
const char* const liveSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool mixerReady;                   // the mixer runs: songs can be played
bool renderingsPlayable;           // the mixer decodes Ogg Vorbis
int liveSynthesis;                 // 0 not tried yet, 1 ready, -1 unavailable
std::future<Mix_Music*> loading;   // the song being loaded, when one is
std::string loadingSource;         // the file being loaded
Mix_Music* song;                   // the loaded song, or null
std::string songSource;            // the file it was loaded from
bool songOpen;                     // the game has the loaded song open
int64_t songFrames;                // the open song's own length in frames of mixer output
bool wanted;                       // the song is to start as soon as it is loaded
bool paused;                       // the song was stopped part-way and resumes from there
std::atomic<bool> counting;        // the song plays and its end is still to come
std::atomic<int64_t> framesLeft;   // frames of the song still to be mixed before its end

bool LiveSynthesisReady()
{
    if (liveSynthesis == 0) {
        const bool ok = access(liveSoundFont, R_OK) == 0 && (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) &&
                        Mix_SetSoundFonts(liveSoundFont);
        if (!ok)
            std::fprintf(stderr, "taltrix: no MIDI synthesis with %s: songs without a rendering stay silent\n",
                         liveSoundFont);
        liveSynthesis = ok ? 1 : -1;
    }
    return liveSynthesis == 1;
}

// The file to play for a song: its rendering when it was made from this very song.
std::string Source(const std::string& realPath, const char* gamePath, const std::vector<uint8_t>& midi)
{
    const std::string rendering = renderingsPlayable ? I_SongRendering(gamePath, midi) : std::string();
    if (!rendering.empty())
        return rendering;
    return LiveSynthesisReady() ? realPath : std::string();
}

void Free(Mix_Music* music)
{
    if (music)
        Mix_FreeMusic(music);
}

// Takes the loaded song, waiting for it when asked to.
void TakeLoaded(bool wait)
{
    if (!loading.valid() || (!wait && loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return;
    Free(song);
    song = loading.get();
    songSource = song ? loadingSource : std::string();
}

void Start()
{
    framesLeft = songFrames;
    Mix_PlayMusic(song, 1);
    counting = true;
}

void StartWhenLoaded()
{
    TakeLoaded(false);
    if (song && wanted && !loading.valid()) {
        wanted = false;
        Start();
    }
}

bool Open(const std::string& realPath, const char* gamePath)
{
    std::vector<uint8_t> midi;
    uint64_t lengthMs = 0;
    if (!mixerReady || I_ReadFile(realPath, midi, I_MAX_SONG_BYTES, I_Bound::WHOLE) != I_Read::OK ||
        !I_MidiLengthMs(midi.data(), midi.size(), lengthMs))
        return false;
    const std::string source = Source(realPath, gamePath, midi);
    if (source.empty())
        return false;
    TakeLoaded(true);
    if (source != songSource) {
        loadingSource = source;
        loading = std::async(std::launch::async, [source] { return Mix_LoadMUS(source.c_str()); });
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    songFrames = int64_t(lengthMs) * rate / 1000;
    songOpen = true;
    wanted = paused = false;
    return true;
}

bool Play()
{
    if (!songOpen)
        return false;
    if (paused) {
        paused = false;
        Mix_ResumeMusic();
        counting = true;
        return true;
    }
    wanted = true;
    StartWhenLoaded();
    return true;
}

void Stop()
{
    wanted = false;
    if (song && !loading.valid() && Mix_PlayingMusic() && !Mix_PausedMusic()) {
        counting = false;
        Mix_PauseMusic();
        paused = true;
    }
}

void Close()
{
    if (!songOpen)
        return;
    songOpen = wanted = paused = false;
    counting = false;
    Mix_HaltMusic();
}

} // namespace

void MusicInit()
{
    mixerReady = true;
    renderingsPlayable = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
    liveSynthesis = 0;
}

void MusicMixed(int frames)
{
    // Runs on the audio thread.
    if (counting && framesLeft.fetch_sub(frames) <= frames) {
        counting = false;
        I_PostMessage(I_MSG_MUSICDONE);
    }
}

void ServiceMusic()
{
    if (loading.valid())
        StartWhenLoaded();
}

void MusicShutdown()
{
    Close();
    TakeLoaded(true);
    Free(song);
    song = nullptr;
    songSource.clear();
    if (mixerReady)
        Mix_Quit();
    mixerReady = false;
}

const I_MusicModule musicModule = {Open, Play, Stop, Close};

} // namespace sdl
