// Sound buffers: the checks and the bookkeeping both backends share.
#include <algorithm>
#include <cmath>

#include "platform/backend.h"

namespace {

// Keeps one sample far below anything that could exhaust memory: ten minutes of sound.
constexpr size_t maxSamples = size_t(I_SOUND_RATE) * 600;

// Hundredths of a decibel of attenuation as a gain of 0..1.
double Gain(int hundredthsDb)
{
    // Gain is 10^(dB/20), and dB is hundredths/100, so the exponent is hundredths/2000: 0 gives
    // 1.0, and -600 gives 10^-0.3, about 0.50.
    return std::pow(10.0, hundredthsDb / 2000.0);
}

// Magnitudes up to the knee pass through unchanged. Above it, tanh bends the excess so the output
// approaches the ceiling but never reaches it: 1.0 maps to 0.708 + 0.272 * tanh(1.074), about
// 0.923.
constexpr float limiterKnee = 0.708f;     // -3 dBFS
constexpr float limiterCeiling = 0.98f;   // -0.2 dBFS

} // namespace

float I_Limit(float x)
{
    const float size = std::fabs(x);
    if (size <= limiterKnee)
        return x;
    const float bent = limiterKnee + (limiterCeiling - limiterKnee) *
                                         std::tanh((size - limiterKnee) / (limiterCeiling - limiterKnee));
    // The sign is restored, so negative samples are limited the same way as positive ones.
    return std::copysign(bent, x);
}

void I_SoundLevels(int volume, int pan, double& left, double& right)
{
    const double level = Gain(volume);
    // A positive pan attenuates only the left side, and a negative pan only the right: pan 1000
    // gives left 10^-0.5, about 0.32, and right 1, both scaled by the volume's gain.
    left = level * (pan > 0 ? Gain(-pan) : 1.0);
    right = level * (pan < 0 ? Gain(pan) : 1.0);
}

bool I_SoundInit()
{
    return backend->sound->Init();
}

void I_SoundShutdown()
{
    backend->sound->Shutdown();
}

I_Sound* I_CreateSound(const uint8_t* samples, size_t count, int group, const char* file)
{
    // A null pointer is accepted only with a count of 0, which gives an empty buffer; anything
    // over ten minutes is refused.
    if ((!samples && count) || count > maxSamples)
        return nullptr;
    // The samples are copied into a shared buffer, so the caller's memory is not needed
    // afterwards.
    auto shared = std::make_shared<const std::vector<uint8_t>>(samples, samples + count);
    I_Sound* s = backend->sound->Create(std::move(shared));
    // Group and file are set only when the backend made a sound; a null result is passed back as
    // it is.
    if (s) {
        s->group = group;
        s->file = file ? file : "";
    }
    return s;
}

I_Sound* I_DuplicateSound(I_Sound* s)
{
    return s ? backend->sound->Duplicate(s) : nullptr;
}

void I_ReleaseSound(I_Sound* s)
{
    if (s)
        backend->sound->Release(s);
}

void I_PlaySound(I_Sound* s)
{
    if (s)
        backend->sound->Play(s);
}

void I_StopSound(I_Sound* s)
{
    if (s)
        backend->sound->Stop(s);
}

void I_RewindSound(I_Sound* s)
{
    if (s)
        backend->sound->Rewind(s);
}

bool I_SoundPlaying(I_Sound* s)
{
    return s && backend->sound->Playing(s);
}

void I_SetSoundPan(I_Sound* s, int pan)
{
    if (!s)
        return;
    // Pan is held to ±10000, at most 100 dB off one side, and stored before Update so the backend
    // reads the new value.
    s->pan = std::clamp(pan, -10000, 10000);
    backend->sound->Update(s);
}

void I_SetSoundVolume(I_Sound* s, int volume)
{
    if (!s)
        return;
    // Volume can only attenuate: 0 is full level and -10000 is 100 dB down.
    s->volume = std::clamp(volume, -10000, 0);
    backend->sound->Update(s);
}
