// The platform services the game stands on: a window with its message queue, the clock,
// the 8-bit display and its surfaces, input devices, sound buffers, MIDI music, message
// boxes and files. Two backends implement it (a real one and a headless one); the game
// never asks which one runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------
// Start-up and shut-down

// A value of the game's own that a recorded game keeps beside its input, because it changes
// how that input plays, shows or sounds: a name and one to maxCount whole numbers, each within low..high.
// What the numbers mean is the game's business.
struct I_TapeValueKind {
    const char* name;
    int low, high;
    int maxCount;
};

struct I_Options {
    bool headless = false;
    bool fullscreen = false;
    std::string dataDir;        // empty: beside the executable, else the installed share dir
    std::string userDir;        // empty: $XDG_DATA_HOME/taltrix
    // Files of the game's data: a data directory that holds none of them is refused.
    std::vector<const char*> dataFiles;
    double mouseSensitivity = 0; // pad pixels per mouse count to remember; 0: as remembered
    int rumble = -1;            // controllers rumble (1) or not (0), to remember; -1: as remembered
    bool listDevices = false;   // start only the input devices, for listing them
    int64_t untilMs = -1;       // end the run this long after the start, virtual time when headless (-1: never)
    std::string frameLogFile;   // one line per displayed frame: ms and hash
    // Headless only.
    std::string scriptFile;     // timed input script
    std::string screenshotFile; // PNG of the last displayed frame, written at shut-down
    std::string eventLogFile;   // JSON lines: boxes, sounds, music
    bool joystickPresent = false;
    bool gamepadPresent = false;
    // The values a recorded game may keep: a tape naming any other is refused.
    std::vector<I_TapeValueKind> tapeValues;
};

// Parses the platform's own options out of argv (they are removed from it). Returns false
// and sets error on a bad option value. Unknown options are left for the game.
bool I_ParseOptions(std::vector<std::string>& args, I_Options& opts, std::string& error);
// One paragraph of help for the options above.
const char* I_OptionsHelp();

// Brings up the chosen backend. Returns false with a reason when it cannot.
bool I_Init(const I_Options& opts, std::string& error);
void I_Shutdown();

// ---------------------------------------------------------------------------------------
// Window and messages

enum I_MessageKind {
    I_MSG_PAINT,       // a display mode was set: the screen may draw its first frame
    I_MSG_KILLFOCUS,   // the window lost the focus; param is 1 when the display was fullscreen
    I_MSG_CHAR,        // a typed character (only while character capture is on)
    I_MSG_MUSICDONE,   // the playing song reached its end
    I_MSG_CLOSE,       // the window's close button or the desktop's quit request; param 1
                       // when the run's time (--until-ms) is up
    I_MSG_DESTROY,     // posted by the game itself when it wants to end
    I_MSG_QUIT,        // posted by the game after destroy: leave the message loop
};

struct I_Message {
    I_MessageKind kind;
    int param;
};

// Takes one message if one is waiting. Never blocks.
bool I_PeekMessage(I_Message& msg);
void I_PostMessage(I_MessageKind kind, int param = 0);
// While on, typed characters arrive as I_MSG_CHAR (Backspace 8, Enter 13, Escape 27,
// printable ASCII). A game controller writes arcade-style meanwhile: its right face button
// and d-pad left are Backspace, Start is Enter, Back is Escape, and it types these too.
void I_SetCharCapture(bool on);
enum {
    I_CHAR_NEXT_LETTER = 0x100,   // the letter under the cursor becomes the next one (d-pad up)
    I_CHAR_PREVIOUS_LETTER,       // it becomes the one before (d-pad down)
    I_CHAR_ACCEPT_LETTER,         // it is kept and the cursor moves on (bottom face button, d-pad right)
};
void I_ShowCursor(bool show);
// A modal box with one OK button; also written to stderr.
void I_MessageBox(const char* caption, const char* text);

// ---------------------------------------------------------------------------------------
// Clock: milliseconds, unsigned 32-bit, wrapping.

uint32_t I_GetTicks();
// Waits until the unsigned difference between the tick count and mark is at least ms;
// shows a due frame first. Returns the tick count after the wait.
uint32_t I_WaitTicks(uint32_t mark, uint32_t ms);
// Waits for the next vertical blank of a fixed 60 Hz refresh; shows a due frame first.
void I_WaitVBlank();

// ---------------------------------------------------------------------------------------
// Surfaces: 8-bit pixel rectangles. Index 0 is the source colour key of keyed blits.

struct I_Surface;

struct I_Rect {
    int x, y, w, h;
};

I_Surface* I_CreateSurface(int width, int height);
void I_ReleaseSurface(I_Surface* s);
int I_SurfaceWidth(const I_Surface* s);
int I_SurfaceHeight(const I_Surface* s);
// Returns the first pixel and the row pitch in bytes.
uint8_t* I_LockSurface(I_Surface* s, int* pitch);
void I_UnlockSurface(I_Surface* s);
// Copies src area to dst at (dx, dy), clipped to both surfaces. keyed: index 0 is skipped.
void I_Blt(I_Surface* dst, int dx, int dy, I_Surface* src, const I_Rect& srcArea, bool keyed);
// Fills the whole surface with one colour index.
void I_FillSurface(I_Surface* s, uint8_t colour);

// ---------------------------------------------------------------------------------------
// Display: one 640 x 480 8-bit primary surface shown through a 256-entry palette.
// Whatever changes the picture or the palette makes a frame due; it is shown at the next
// wait (vertical blank, frame timer, message pump).

enum { I_SCREEN_WIDTH = 640, I_SCREEN_HEIGHT = 480 };

// Sets the display mode and posts a paint message. Only 640 x 480 x 8 is offered.
bool I_SetVideoMode(int width, int height, int bpp);
// The primary surface (null before the mode is set). Blits onto it and unlocks of it make
// a frame due.
I_Surface* I_PrimarySurface();
// 256 entries of red, green, blue in 0..255 (the game's 6-bit components times 4).
void I_SetPalette(const uint8_t rgb[256 * 3]);
void I_GetPalette(uint8_t rgb[256 * 3]);

// ---------------------------------------------------------------------------------------
// Input. Keyboard state is indexed by DIK code (0x80 = down).

void I_GetKeyboardState(uint8_t keys[256]);
// No read moves further than this either way: mouse motion, and controller axes as a
// replay gives them.
enum { I_MAX_MOTION = 1 << 16 };
// Relative motion since the last read and four buttons (0x80 = down).
void I_GetMouseState(int* dx, int* dy, uint8_t buttons[4]);
// Captures the pointer (relative mode) while the game reads the mouse.
void I_SetMouseCapture(bool on);
// Where the pointer is over the 640 x 480 picture, in the picture's pixels; false while it
// is outside the picture or the window.
bool I_GetPointer(int* x, int* y);

struct I_ControllerInfo {
    std::string name;
    bool plainGameController;   // a device with no subtype: found as a gamepad, never a joystick
    int id;                     // this attachment's own number, never given to another: a
                                // controller unplugged and plugged in again gets a new one
};

// The attached joystick-class devices, in the order they were found. Controllers come and
// go while the game runs.
std::vector<I_ControllerInfo> I_EnumControllers();
// Opens controller i; returns a handle >= 0 or -1. Each opening is a handle of its own.
int I_OpenController(int index);
void I_CloseController(int handle);
// Axis 0 is x, 1 is y: readings are scaled into [min, max].
void I_SetControllerRange(int handle, int axis, int min, int max);
// Reads the scaled x and y axes and 32 buttons (0x80 = down). False when the device is gone
// (or the handle was never opened). A plain game controller's d-pad steers as its stick does.
bool I_ReadController(int handle, int* x, int* y, uint8_t buttons[32]);
// Shakes the controller gently, where it can, for ms milliseconds at percent of its
// strength, unless the player has switched rumble off.
void I_RumbleController(int handle, int percent, int ms);
// Every attached plain game controller stands for keys of the keyboard state: on the screens
// outside a game, the d-pad and left stick for the arrows, the bottom face button and Start
// for Enter, the right face button and Back for Escape; in a game only Start, for the key
// that pauses, and Back, for Escape.
void I_SetControllerKeys(bool inGame, uint8_t pauseKey);

// ---------------------------------------------------------------------------------------
// Sound: buffers of 8-bit unsigned mono 11025 Hz samples.

struct I_Sound;

bool I_SoundInit();
void I_SoundShutdown();
// label names the sound for the event log, e.g. group 9 and "wavs\\Pop2.wav".
I_Sound* I_CreateSound(const uint8_t* samples, size_t count, int group, const char* file);
// A second buffer sharing the samples of the first.
I_Sound* I_DuplicateSound(I_Sound* s);
void I_ReleaseSound(I_Sound* s);
void I_PlaySound(I_Sound* s);           // from the current position, once
void I_StopSound(I_Sound* s);
void I_RewindSound(I_Sound* s);
bool I_SoundPlaying(I_Sound* s);
// Hundredths of a decibel: pan -10000..10000 attenuates the other side; volume -10000..0.
void I_SetSoundPan(I_Sound* s, int pan);
void I_SetSoundVolume(I_Sound* s, int volume);

// ---------------------------------------------------------------------------------------
// Music: standard MIDI files.

bool I_MusicOpen(const char* gamePath);
// Plays the open song from its current position; I_MSG_MUSICDONE is posted when it ends.
bool I_MusicPlay();
void I_MusicStop();
void I_MusicClose();

// ---------------------------------------------------------------------------------------
// Files. Game paths are Windows-style ("Levels\\1.lvl"): backslashes separate components,
// each matched case-insensitively. Data files are read-only; the game's own files
// ("vexa.cfg", "scores.cfg", "1.sav", "2.sav") live in the user directory.

// The data and user folders in use, for a helper run that must read the same files.
const std::string& I_DataDir();
const std::string& I_UserDir();
// The real path of a data file, or "" when it does not exist or the name leaves its folder.
std::string I_DataPath(const char* gamePath);
// The real path of a user file (it may not exist yet), or "" for a bad name.
std::string I_UserPath(const char* name);

// What became of a read.
enum class I_Read {
    OK,
    MISSING,     // no file of that name
    UNREADABLE,  // there, but no plain file, or it cannot be read (permissions, I/O error)
    TOO_LARGE,   // longer than its reader takes whole
};
// How a read treats a file longer than its bound.
enum class I_Bound {
    WHOLE,  // taken whole, or refused as too large
    HEAD,   // its first bytes are read and the rest is left unread
};
// Reads a plain file, at most maxBytes. A FIFO, a device or anything else that is not a
// plain file is never opened, so a read never waits. A file that cannot be read or is too
// large is said on stderr.
I_Read I_ReadFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes, I_Bound bound);
// Reads the user file of that name the same way. One that is there but cannot be read is
// kept: no write of this run replaces it.
I_Read I_ReadUserFile(const char* name, std::vector<uint8_t>& out, size_t maxBytes, I_Bound bound);
// Writes a user file whole through a temporary file renamed over the old one. Refused for
// a file that could not be read, and for a name held by anything but a plain file. A replay
// writes none: its writes are kept for its own reads until it ends.
bool I_WriteUserFile(const char* name, const void* data, size_t size);
// While replaying: the user file of that name is these bytes, or missing (null), whatever the
// folder holds, as the tape gives it.
void I_SetReplayUserFile(const char* name, const std::vector<uint8_t>* bytes);
// Writes a file whole through a temporary file beside it that is renamed over it, so that a
// crash never leaves a torn file. Refused for a name held by anything but a plain file.
bool I_WriteFile(const std::string& path, const void* data, size_t size);

struct I_FolderEntry {
    std::string name;
    bool folder;  // a folder, else a plain file (anything else is left out)
};
// The folders and plain files of a folder, "." and ".." left out, in name order. False when
// the folder cannot be read.
bool I_ListFolder(const std::string& dir, std::vector<I_FolderEntry>& out);
// Lets the files of a host folder be found under a folder of game paths ("Backs\\User"),
// after the data's own; an empty dir takes the mount away.
void I_MountDataFolder(const char* gameFolder, const std::string& dir);

// ---------------------------------------------------------------------------------------
// Helper runs: this program started again with other arguments, for work that must not hold
// up the screen (the level editor's proof of a level).

struct I_Child;
// Starts this program with the arguments. Its standard output is read line by line; its
// standard error is ours. Null when it cannot be started.
I_Child* I_StartChild(const std::vector<std::string>& args);
// Adds the lines the child has written since the last call, waiting up to waitMs for the
// first of them. False once the child has closed its output and every line is taken.
bool I_ReadChild(I_Child* child, std::vector<std::string>& lines, int waitMs);
// Stops the child if it still runs, waits for it and frees it. Its exit status, or -1 when
// it was stopped or died.
int I_EndChild(I_Child* child);

// The plain files of a data folder and of what is mounted on it, each name once, in name
// order.
std::vector<std::string> I_ListDataFolder(const char* gameFolder);

// Writes rows of 8-bit RGB (channels 3) or RGBA (channels 4) pixels as a PNG file.
bool I_WritePng(const std::string& path, int width, int height, int channels, const uint8_t* pixels);

// ---------------------------------------------------------------------------------------
// Recorded games (--record, --replay). Beside the input, a tape keeps the game's values
// that change how that input plays (I_Options::tapeValues).

// One value read from a tape.
struct I_TapeValue {
    std::string name;
    std::vector<int> numbers;  // within the bounds of its kind
    int line;                  // where the tape gives it
};

// True while a tape is being played, and while one is being made (both from the parsing of
// the options on).
bool I_Replaying();
bool I_Recording();
// The values of the tape being played, from the parsing of the options on: empty without one.
const std::vector<I_TapeValue>& I_TapeValues();
// "replay FILE:LINE: what", for a value the game finds it cannot use; "replay FILE: what"
// for line 0, the tape as a whole.
std::string I_TapeError(int line, const std::string& what);
// Keeps a value in the recording being made, if one is; the game gives its values before
// its first read.
void I_RecordTapeValue(const char* name, const std::vector<int>& numbers);
