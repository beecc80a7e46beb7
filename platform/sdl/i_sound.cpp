// Real sound. SDL2_mixer plays the music; the game's sound buffers are mixed here, over
// it, at the end of each of the mixer's passes. Every buffer's 8-bit samples at 11,025 Hz
// are drawn up to the output rate as it plays, at its volume and pan, into a sum kept in
// floating point with the music. The levels leave headroom, so that the many copies of a
// busy level sounding together stay below full scale; a soft limiter is the last safety
// should they ever reach it, bending the loudest peaks instead of clipping them.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/sdl/sdl_backend.h"

namespace sdl {

namespace {

constexpr int outputRate = 44100;                     // the mixer's output: 16-bit stereo
constexpr int upsampling = outputRate / I_SOUND_RATE; // output frames for each sample of a sound
static_assert(outputRate % I_SOUND_RATE == 0);

constexpr int musicLevel = int(MIX_MAX_VOLUME * I_MUSIC_LEVEL);

struct MixerSound : I_Sound {
    size_t pos = 0;        // the sample it plays next, or stopped at
    int step = 0;          // the output frame within that sample
    bool playing = false;
    float left = 0, right = 0;   // its gain on either side
};

bool mixerOpen;                        // the audio device is open
std::mutex voicesLock;                 // the audio thread mixes while the game plays and stops sounds
std::vector<MixerSound*> voices;       // the sounds playing
std::vector<float> bus;                // one pass of the mix, interleaved left and right

MixerSound* Mixer(I_Sound* s)
{
    return static_cast<MixerSound*>(s);
}

void SetLevels(MixerSound* m)
{
    double left = 0, right = 0;
    I_SoundLevels(m->volume, m->pan, left, right);
    m->left = I_EFFECTS_LEVEL * float(left);
    m->right = I_EFFECTS_LEVEL * float(right);
}

void StopVoice(MixerSound* m)
{
    m->playing = false;
    voices.erase(std::remove(voices.begin(), voices.end(), m), voices.end());
}

// Adds a sound to the mix, drawn straight from each sample to the next; at its end it is
// rewound and leaves the mix. Returns false then.
bool MixVoice(MixerSound* m, float* out, int frames)
{
    const std::vector<uint8_t>& samples = *m->samples;
    const size_t n = samples.size();
    for (int f = 0; f < frames && m->pos < n; f++) {
        const float from = samples[m->pos] - 128.0f;
        const float to = m->pos + 1 < n ? samples[m->pos + 1] - 128.0f : from;
        const float x = (from + (to - from) * float(m->step) / upsampling) / 128.0f;
        out[2 * f] += x * m->left;
        out[2 * f + 1] += x * m->right;
        if (++m->step == upsampling) {
            m->step = 0;
            m->pos++;
        }
    }
    if (m->pos < n)
        return true;
    m->pos = 0;
    m->step = 0;
    m->playing = false;
    return false;
}

// Runs on the audio thread after the mixer has put the music into the stream.
void MixEffects(void*, Uint8* stream, int bytes)
{
    auto* out = reinterpret_cast<Sint16*>(stream);
    const int frames = bytes / int(2 * sizeof(Sint16));
    MusicMixed(frames);
    bus.resize(size_t(2 * frames));
    for (int i = 0; i < 2 * frames; i++)
        bus[i] = out[i] / 32768.0f;
    {
        std::lock_guard<std::mutex> hold(voicesLock);
        voices.erase(std::remove_if(voices.begin(), voices.end(),
                                    [&](MixerSound* m) { return !MixVoice(m, bus.data(), frames); }),
                     voices.end());
    }
    for (int i = 0; i < 2 * frames; i++)
        out[i] = Sint16(std::lround(I_Limit(bus[i]) * 32767.0f));
}

bool Init()
{
    if (mixerOpen)
        return true;
    // The device gets exactly this format: SDL converts for a card that wants another.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(outputRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "taltrix: no audio device (%s): running without sound and music\n",
                     SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    bus.reserve(2 * 4096);
    Mix_VolumeMusic(musicLevel);
    mixerOpen = true;
    MusicInit();
    Mix_SetPostMix(MixEffects, nullptr);
    return true;
}

void Shutdown()
{
    if (!mixerOpen)
        return;
    Mix_SetPostMix(nullptr, nullptr);
    MusicShutdown();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    {
        std::lock_guard<std::mutex> hold(voicesLock);
        for (MixerSound* m : voices)
            m->playing = false;
        voices.clear();
    }
    mixerOpen = false;
}

I_Sound* Create(std::shared_ptr<const std::vector<uint8_t>> samples)
{
    auto* m = new MixerSound;
    m->samples = std::move(samples);
    SetLevels(m);
    return m;
}

I_Sound* Duplicate(const I_Sound* s)
{
    auto* m = new MixerSound;
    static_cast<I_Sound&>(*m) = *s;
    SetLevels(m);
    return m;
}

void Release(I_Sound* s)
{
    MixerSound* m = Mixer(s);
    {
        std::lock_guard<std::mutex> hold(voicesLock);
        StopVoice(m);
    }
    delete m;
}

// Plays from where the sound stands; a sound already playing plays on.
void Play(I_Sound* s)
{
    MixerSound* m = Mixer(s);
    if (!mixerOpen || m->samples->empty())
        return;
    std::lock_guard<std::mutex> hold(voicesLock);
    if (m->playing)
        return;
    m->playing = true;
    voices.push_back(m);
}

void Stop(I_Sound* s)
{
    std::lock_guard<std::mutex> hold(voicesLock);
    StopVoice(Mixer(s));
}

void Rewind(I_Sound* s)
{
    MixerSound* m = Mixer(s);
    std::lock_guard<std::mutex> hold(voicesLock);
    m->pos = 0;
    m->step = 0;
}

bool Playing(I_Sound* s)
{
    std::lock_guard<std::mutex> hold(voicesLock);
    return Mixer(s)->playing;
}

void Update(I_Sound* s)
{
    MixerSound* m = Mixer(s);
    std::lock_guard<std::mutex> hold(voicesLock);
    SetLevels(m);
}

} // namespace

const I_SoundModule soundModule = {Init,   Shutdown, Create,  Duplicate, Release,
                                   Play,   Stop,     Rewind,  Playing,   Update};

} // namespace sdl
