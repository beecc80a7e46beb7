// Browser sound through Web Audio: each sound buffer is a slot with a gain and a stereo
// panner of its own, and a sample loaded once becomes one audio buffer, when it is first
// played, that its duplicates share. The slots and the song meet in one mix at the levels
// of the desktop's, through the same soft limiter.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/web/web_backend.h"

namespace web {

namespace {

// The page's audio buffer made from one sample, shared by a sound and its duplicates.
struct PageBuffer {
    int id;
    explicit PageBuffer(int id) : id(id) {}
    ~PageBuffer() { taltrix_sound_forget_buffer(id); }
};

struct WebSound : I_Sound {
    std::shared_ptr<PageBuffer> buffer;
    int slot = 0;
    int pos = 0;   // the sample it stands at while stopped
};

constexpr int limiterPoints = 4097;   // of the limiter's curve
constexpr float limiterSpan = 4.0f;   // the curve follows the mix from -4 to 4, the sum of ten
                                      // effects at their peak: anything louder is held at its end

bool ready;         // the page can play sounds
int lastSlot;       // the last slot id given out
int lastBuffer;     // the last buffer id given out

WebSound* Web(I_Sound* s)
{
    return static_cast<WebSound*>(s);
}

// The gain and the stereo panner's position that give the sound's left and right levels.
// The panner shares one input between the sides by equal power (cosine and sine of a
// quarter turn scaled from its position), so the gain makes up for what it takes away.
void Levels(const WebSound* w, double& gain, double& pan)
{
    double left = 0, right = 0;
    I_SoundLevels(w->volume, w->pan, left, right);
    gain = I_EFFECTS_LEVEL * std::hypot(left, right);
    pan = std::atan2(right, left) * 4 / M_PI - 1;
}

int Position(WebSound* w)
{
    return ready ? taltrix_sound_position(w->slot) : -1;
}

bool Init()
{
    ready = taltrix_sound_ready();
    if (!ready)
        return false;
    std::vector<float> curve(limiterPoints);
    for (int i = 0; i < limiterPoints; i++)
        curve[size_t(i)] = I_Limit((2.0f * float(i) / float(limiterPoints - 1) - 1.0f) * limiterSpan);
    taltrix_sound_limiter(curve.data(), limiterPoints, limiterSpan);
    return true;
}

void Shutdown()
{
    ready = false;
}

WebSound* NewSound(const I_Sound& from, std::shared_ptr<PageBuffer> buffer)
{
    auto* w = new WebSound;
    static_cast<I_Sound&>(*w) = from;
    w->buffer = std::move(buffer);
    w->slot = ++lastSlot;
    return w;
}

I_Sound* Create(std::shared_ptr<const std::vector<uint8_t>> samples)
{
    I_Sound from;
    from.samples = std::move(samples);
    return NewSound(from, std::make_shared<PageBuffer>(++lastBuffer));
}

I_Sound* Duplicate(const I_Sound* s)
{
    return NewSound(*s, static_cast<const WebSound*>(s)->buffer);
}

void Release(I_Sound* s)
{
    WebSound* w = Web(s);
    if (Position(w) >= 0)
        taltrix_sound_stop(w->slot);
    delete w;
}

void Play(I_Sound* s)
{
    WebSound* w = Web(s);
    if (!ready || w->samples->empty() || Position(w) >= 0)
        return;
    double gain = 0, pan = 0;
    Levels(w, gain, pan);
    taltrix_sound_play(w->slot, w->buffer->id, w->samples->data(), int(w->samples->size()), w->pos, gain, pan);
    w->pos = 0;
}

void Stop(I_Sound* s)
{
    WebSound* w = Web(s);
    const int at = Position(w);
    if (at < 0)
        return;
    w->pos = at;
    taltrix_sound_stop(w->slot);
}

void Rewind(I_Sound* s)
{
    WebSound* w = Web(s);
    w->pos = 0;
    if (Position(w) >= 0) {
        taltrix_sound_stop(w->slot);
        Play(w);
    }
}

bool Playing(I_Sound* s)
{
    return Position(Web(s)) >= 0;
}

void Update(I_Sound* s)
{
    WebSound* w = Web(s);
    if (Position(w) < 0)
        return;
    double gain = 0, pan = 0;
    Levels(w, gain, pan);
    taltrix_sound_levels(w->slot, gain, pan);
}

} // namespace

const I_SoundModule soundModule = {Init,   Shutdown, Create,  Duplicate, Release,
                                   Play,   Stop,     Rewind,  Playing,   Update};

} // namespace web
