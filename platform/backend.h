// What a backend supplies to the common platform code: one table of routines per service.
// Every binary has the headless backend and one real one, the desktop's (SDL) or the
// browser's; I_Init picks between them. The common code does the
// checking, clamping and bookkeeping, so the backends only talk to their world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

// A sound buffer; each backend extends it with its own playing state.
struct I_Sound {
    virtual ~I_Sound() = default;
    std::shared_ptr<const std::vector<uint8_t>> samples; // shared by a sound and its duplicates
    int group = 0;
    std::string file;
    int pan = 0;     // hundredths of a dB, -10000..10000
    int volume = 0;  // hundredths of a dB, -10000..0
};

struct I_SystemModule {
    bool (*Init)(const I_Options& opts, std::string& error);
    void (*Shutdown)();
    // Turns whatever happened outside since the last call into messages and input state.
    void (*PumpEvents)();
    void (*MessageBox)(const char* caption, const char* text);
};

struct I_TimerModule {
    uint32_t (*GetTicks)();
    // Returns once the unsigned difference between the tick count and mark is at least ms.
    void (*WaitTicks)(uint32_t mark, uint32_t ms);
};

struct I_VideoModule {
    // Shows a 640 x 480 picture through a palette of 256 red, green, blue entries.
    void (*Present)(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3]);
    // Shows the last picture presented again, where the window lost it.
    void (*Redraw)();
    void (*ShowCursor)(bool show);
};

// Raw controller readings: axes in -32768..32767, buttons 0x80 when down.
struct I_ControllerReading {
    int x, y;
    uint8_t buttons[32];
};

// A stick position of -1..1 as a raw axis reading.
int I_AxisFromUnit(double position);

struct I_InputModule {
    void (*SetCharCapture)(bool on);
    void (*GetKeyboardState)(uint8_t keys[256]);
    void (*GetMouseState)(int* dx, int* dy, uint8_t buttons[4]);
    void (*SetMouseCapture)(bool on);
    // The pointer over the picture, in its pixels, or false while the window does not have it.
    bool (*GetPointer)(int* x, int* y);
    std::vector<I_ControllerInfo> (*EnumControllers)();
    int (*OpenController)(int index);
    void (*CloseController)(int handle);
    bool (*ReadController)(int handle, I_ControllerReading& reading);
    // Every attached plain game controller, read whole: the controllers as keys.
    void (*ReadPads)(std::vector<I_ControllerReading>& pads);
    // Shakes an open controller, where it can: strength 0..1 for ms milliseconds.
    void (*Rumble)(int handle, double strength, int ms);
};

struct I_SoundModule {
    bool (*Init)();
    void (*Shutdown)();
    // A new buffer playing the given samples (8-bit unsigned mono 11025 Hz).
    I_Sound* (*Create)(std::shared_ptr<const std::vector<uint8_t>> samples);
    I_Sound* (*Duplicate)(const I_Sound* s);
    void (*Release)(I_Sound* s);
    void (*Play)(I_Sound* s);
    void (*Stop)(I_Sound* s);
    void (*Rewind)(I_Sound* s);
    bool (*Playing)(I_Sound* s);
    // Pan or volume changed; the new values are in the sound.
    void (*Update)(I_Sound* s);
};

struct I_MusicModule {
    // realPath is the resolved file; gamePath the name the game gave.
    bool (*Open)(const std::string& realPath, const char* gamePath);
    bool (*Play)();
    void (*Stop)();
    void (*Close)();
};

struct I_Backend {
    const I_SystemModule* system;
    const I_TimerModule* timer;
    const I_VideoModule* video;
    const I_InputModule* input;
    const I_SoundModule* sound;
    const I_MusicModule* music;
};

// The real backend of this build: SDL's window, speakers and devices of the desktop, or
// the browser's page in the web build.
extern const I_Backend windowBackend;
extern const I_Backend headlessBackend;  // no window: a virtual clock, input from a script, output recorded

// The backend in use: the headless one until I_Init picks.
extern const I_Backend* backend;

// Sample rate of every sound buffer.
enum { I_SOUND_RATE = 11025 };

// The gains, 0..1, of the left and right side for a volume and a pan in hundredths of a
// decibel: a positive pan attenuates the left side, a negative one the right.
void I_SoundLevels(int volume, int pan, double& left, double& right);

// The levels of the real backends' mix. An effect at full volume peaks 8 dB below full
// scale, so that several loud ones meeting at their peaks stay below it. The songs'
// renderings are mastered to -20 dBFS and play 9 dB down, at about -29 dBFS: some 6 dB
// under the sum of a busy level's effects, as a player sets a game, the ball and the
// blocks over the song.
constexpr float I_EFFECTS_LEVEL = 0.4f;
constexpr float I_MUSIC_LEVEL = 0.355f;
// The last safety of the mix, should it ever reach full scale: a soft limiter that leaves
// everything below -3 dBFS as it is and bends what lies above towards -0.2 dBFS, which it
// never reaches, instead of clipping it.
float I_Limit(float sample);

// Empties the message queue (shut-down).
void I_ClearMessages();
// The tick count at which the fixed 60 Hz refresh next begins a vertical blank after now.
uint32_t I_NextVBlank(uint32_t now);
// A key the player pressed (not a held key's repeat): the platform answers its own keys,
// wherever the game is. F12 takes a screenshot, F4 switches between whole and fit scaling.
void I_PlatformKeyDown(uint8_t key);
// Closes every controller the game left open and drops the mouse's unspent part-pixels
// (shut-down).
void I_ResetInput();
