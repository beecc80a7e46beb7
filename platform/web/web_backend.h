// What the files of the browser backend share: the service tables, the routines the
// page's own JavaScript (library_taltrix.js) offers, and the hooks the message pump calls.
// The browser runs one thread; the game's waits yield to it (Asyncify), and its events
// arrive through callbacks while the game sleeps.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace web {

// The service tables of the backend, one per file.
extern const I_SystemModule systemModule;  // events, message boxes
extern const I_TimerModule timerModule;    // the clock
extern const I_VideoModule videoModule;    // the display
extern const I_InputModule inputModule;    // keyboard, mouse and gamepads
extern const I_SoundModule soundModule;    // sound buffers
extern const I_MusicModule musicModule;    // songs

// System (i_system.cpp): turns what the page noticed into messages and input state.
void TakeEvents();

// Timer (i_timer.cpp).
void TimerInit();
uint32_t GetTicks();
// Gives the browser its turn for ms milliseconds (at least one turn).
void Sleep(uint32_t ms);
// How many turns the browser has had.
uint64_t Turns();

// Input (i_input.cpp).
void InputInit();
void InputShutdown();
void ForgetHeldInput();
// Answers the platform's own keys (screenshot, scaling) pressed since the last call.
void AnswerPlatformKeys();

// Music (i_music.cpp): notices a song's end.
void ServiceMusic();
void MusicShutdown();

// Video (i_video.cpp): the displayed picture offered as a download; the page's scaling
// brought in line with the kept one.
void DownloadScreenshot();
void ShowScaling();

} // namespace web

// The page (library_taltrix.js).
extern "C" {
// Shows the areas of a 640 x 480 picture of 0xAABBGGRR pixels (red first in memory) that
// changed since the last one.
void taltrix_present(const uint32_t* pixels, const I_Rect* areas, int count);
// The "Press a key or click to start" picture; true once the player has pressed.
int taltrix_gate_passed();
void taltrix_show_gate();
// The picture that says the game has ended.
void taltrix_show_ended();
void taltrix_toggle_fullscreen();
// Scales the picture to fill the page (fit) or by whole factors; the page's Fit button
// asks for the other, which taltrix_fit_clicked tells once.
void taltrix_set_fit(int fit);
int taltrix_fit_clicked();
void taltrix_show_cursor(int show);
void taltrix_capture_pointer(int on);
int taltrix_pointer_locked();
// Shakes the browser's gamepad at that index, where the browser can: strength 0..1.
void taltrix_gamepad_rumble(int index, double strength, int ms);
// A modal box over the game; taltrix_box_open tells when it has been closed.
void taltrix_show_box(const char* caption, const char* text);
int taltrix_box_open();
// True once when the page has been hidden or its window has lost the focus.
int taltrix_focus_lost();
void taltrix_download(const char* name, const uint8_t* bytes, int size);
// Sound slots over Web Audio: ids from 1; a buffer's samples stay where the game keeps them.
int taltrix_sound_ready();
// The mix's limiter: its curve over the mix's -span..span.
void taltrix_sound_limiter(const float* curve, int points, double span);
void taltrix_sound_play(int slot, int buffer, const uint8_t* samples, int count, int from, double gain,
                        double pan);
// The sample a playing slot has reached, or -1 when it is not playing.
int taltrix_sound_position(int slot);
void taltrix_sound_stop(int slot);
void taltrix_sound_levels(int slot, double gain, double pan);
void taltrix_sound_forget_buffer(int buffer);
// Music: the rendering of a song in the data folder, streamed from its place beside the
// page, at a level of 0..1 (false for a file outside the data folder); its position in
// ms, -1 once it has played to its end or cannot be played.
int taltrix_music_open(const char* path, double level);
void taltrix_music_play(int fromStart);
void taltrix_music_pause();
double taltrix_music_position();
void taltrix_music_close();
}
