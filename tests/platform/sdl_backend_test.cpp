// The real backend on an invisible window and a silent audio device: the window's paint
// and pixels, the real clock's waits, sound buffers and a song's end posted from the audio
// thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/held_keys.h"
#include "common/x_server.h"
#include "platform/display.h"
#include "platform/display_settings.h"
#include "platform/keys.h"
#include "platform/note.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/x_pixels.h"

namespace fs = std::filesystem;

namespace {

class RealBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No display and no sound card needed: SDL's stand-in drivers.
        setenv("SDL_VIDEODRIVER", VideoDriver(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The stand-in window never has the focus, which SDL wants before a controller counts.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        dir = fs::temp_directory_path() / ("taltrix-sdl-test-" + std::to_string(getpid()));
        fs::create_directories(dir + "/data/Midi");
        I_Options opts;
        opts.dataDir = dir + "/data";
        opts.userDir = dir + "/user";
        std::string error;
        ASSERT_TRUE(I_Init(opts, error)) << error;
    }
    void TearDown() override
    {
        I_Shutdown();
        fs::remove_all(dir);
    }

    virtual const char* VideoDriver() const { return "offscreen"; }

    std::vector<I_Message> TakeMessages()
    {
        std::vector<I_Message> taken;
        I_Message msg;
        while (I_PeekMessage(msg))
            taken.push_back(msg);
        return taken;
    }

    std::string dir;
};

bool Has(const std::vector<I_Message>& messages, I_MessageKind kind)
{
    for (const I_Message& m : messages)
        if (m.kind == kind)
            return true;
    return false;
}

} // namespace

TEST_F(RealBackend, SettingTheModePaintsAndWaitsReachTheirTarget)
{
    ASSERT_TRUE(I_SetVideoMode(640, 480, 8));
    EXPECT_TRUE(Has(TakeMessages(), I_MSG_PAINT));
    I_FillSurface(I_PrimarySurface(), 3);
    const uint32_t mark = I_GetTicks();
    const uint32_t after = I_WaitTicks(mark, 30);
    EXPECT_GE(after - mark, 30u);
    I_WaitVBlank();
    // A controller that is not there reads as gone.
    EXPECT_EQ(I_OpenController(-1), -1);
    int x = 0, y = 0;
    uint8_t buttons[32];
    EXPECT_FALSE(I_ReadController(7, &x, &y, buttons));
    uint8_t keys[256];
    I_GetKeyboardState(keys);
    for (uint8_t k : keys)
        EXPECT_EQ(k, 0);
}

// SDL's stand-in for a game controller: plugged in and pulled out while the game runs, its
// buttons are the screens' keys, its reads fail once it is gone, and rumble reaches it.
struct VirtualPad {
    int index = -1;
    SDL_Joystick* joystick = nullptr;  // held open to press its buttons
    static inline Uint16 lowRumble, highRumble;

    void Plug()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.Rumble = [](void*, Uint16 low, Uint16 high) {
            lowRumble = low;
            highRumble = high;
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&desc);
        joystick = SDL_JoystickOpen(index);
    }
    void Press(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick, button, down);
    }
    void Unplug()
    {
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
    }
};

// The keys held once the window's waiting events are taken in.
std::vector<int> KeysAfterEvents()
{
    I_Message msg;
    while (I_PeekMessage(msg)) {
    }
    return HeldKeys();
}

TEST_F(RealBackend, AControllerPluggedInIsKeysAndOnePulledOutReadsAsGone)
{
    ASSERT_TRUE(I_SetVideoMode(640, 480, 8));
    VirtualPad pad;
    pad.Plug();
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    pad.Press(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(KeysAfterEvents(), std::vector<int>{DIK_RETURN});
    pad.Press(SDL_CONTROLLER_BUTTON_START, false);
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(KeysAfterEvents(), std::vector<int>{DIK_DOWN});
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);

    const std::vector<I_ControllerInfo> found = I_EnumControllers();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].plainGameController);
    const int handle = I_OpenController(0);
    ASSERT_GE(handle, 0);
    int x = 0, y = 0;
    uint8_t buttons[32];
    EXPECT_TRUE(I_ReadController(handle, &x, &y, buttons));
    I_RumbleController(handle, 40, 200);
    EXPECT_GT(VirtualPad::lowRumble, 0);
    EXPECT_LT(VirtualPad::highRumble, VirtualPad::lowRumble);

    pad.Unplug();
    EXPECT_EQ(KeysAfterEvents(), std::vector<int>{});
    EXPECT_FALSE(I_ReadController(handle, &x, &y, buttons));
    EXPECT_TRUE(I_EnumControllers().empty());
    pad.Plug();
    KeysAfterEvents();
    ASSERT_EQ(I_EnumControllers().size(), 1u);
    EXPECT_NE(I_EnumControllers()[0].id, found[0].id) << "plugged in again, it is a new attachment";
    EXPECT_FALSE(I_ReadController(handle, &x, &y, buttons)) << "the old handle stays gone";
    I_CloseController(handle);
    pad.Unplug();
}

TEST_F(RealBackend, SoundsPlayUntilStoppedAndSongsPostTheirEnd)
{
    ASSERT_TRUE(I_SoundInit());
    const std::vector<uint8_t> samples(11025 * 2, 128);
    I_Sound* sound = I_CreateSound(samples.data(), samples.size(), 1, "wavs\\hum.wav");
    I_Sound* copy = I_DuplicateSound(sound);
    I_SetSoundVolume(copy, -1000);
    I_SetSoundPan(copy, -10000);
    I_PlaySound(sound);
    I_PlaySound(copy);
    EXPECT_TRUE(I_SoundPlaying(sound));
    EXPECT_TRUE(I_SoundPlaying(copy));
    I_StopSound(sound);
    EXPECT_FALSE(I_SoundPlaying(sound));
    EXPECT_TRUE(I_SoundPlaying(copy));
    I_ReleaseSound(copy);
    I_ReleaseSound(sound);

    // Half a second of one note.
    const std::vector<uint8_t> song = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 1,
                                       'M', 'T', 'r', 'k', 0, 0, 0, 12, 0, 0x90, 60, 100,
                                       1, 0x80, 60, 0, 0, 0xFF, 0x2F, 0};
    std::ofstream(dir + "/data/Midi/short.mid", std::ios::binary)
        .write(reinterpret_cast<const char*>(song.data()), std::streamsize(song.size()));
    ASSERT_TRUE(I_MusicOpen("midi\\SHORT.mid"));
    ASSERT_TRUE(I_MusicPlay());
    bool done = false;
    const uint32_t start = I_GetTicks();
    while (!done && I_GetTicks() - start < 15000) {
        done = Has(TakeMessages(), I_MSG_MUSICDONE);
        I_WaitTicks(I_GetTicks(), 20);
    }
    EXPECT_TRUE(done);
    I_MusicClose();
    I_SoundShutdown();
}

TEST_F(RealBackend, AClickShorterThanAFrameIsHeldForOneRead)
{
    // A touchpad's tap: the press and the release arrive together, between two reads.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_RIGHT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    TakeMessages();
    int dx = 0, dy = 0;
    uint8_t buttons[4];
    I_GetMouseState(&dx, &dy, buttons);
    EXPECT_EQ(std::vector<int>(buttons, buttons + 4), (std::vector<int>{0, 0x80, 0, 0}));
    I_GetMouseState(&dx, &dy, buttons);
    EXPECT_EQ(std::vector<int>(buttons, buttons + 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(RealBackend, AKeyPressedAndLetGoBetweenTwoReadsIsHeldForOneRead)
{
    // A remote desktop's key, or one sent by a key mapper: the press and the release together.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    TakeMessages();
    uint8_t keys[256];
    I_GetKeyboardState(keys);
    EXPECT_EQ(keys[DIK_ESCAPE], 0x80);
    EXPECT_EQ(std::count(keys, keys + 256, 0x80), 1);
    I_GetKeyboardState(keys);
    EXPECT_EQ(keys[DIK_ESCAPE], 0);
}

TEST_F(RealBackend, TheWindowIsRememberedForTheNextRun)
{
    const std::string file = dir + "/user/display.cfg";
    auto read = [&file] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto restart = [this] {
        I_Options opts;
        opts.dataDir = dir + "/data";
        opts.userDir = dir + "/user";
        std::string error;
        ASSERT_TRUE(I_Init(opts, error)) << error;
    };
    // The first run had no file: the window's own scale is kept.
    I_Shutdown();
    EXPECT_EQ(read().rfind("scale ", 0), 0u);
    EXPECT_NE(read().find("\nfullscreen 0\nmouse-sensitivity 1\n"), std::string::npos) << read();

    // A fullscreen run stays fullscreen and keeps the scale it had as a window.
    std::ofstream(file) << "scale 1\nfullscreen 1\nmouse-sensitivity 3\n";
    restart();
    I_Shutdown();
    EXPECT_EQ(read(), "scale 1\nfullscreen 1\nmouse-sensitivity 3\n");

    // A broken file gives a window at the fitting scale, and is replaced.
    std::ofstream(file) << "scale 1\nscale 1\n";
    restart();
    I_Shutdown();
    EXPECT_NE(read().find("\nfullscreen 0\nmouse-sensitivity 1\n"), std::string::npos) << read();
    restart();
}

namespace {

// The window's pixels against the picture on the display (with the note over it while one
// is up) converted whole at the window's scale, or fitted whole, black around it.
void ExpectTheWindowShowsTheDisplay(const char* when)
{
    SCOPED_TRACE(when);
    I_WaitVBlank();
    SDL_Surface* window = SDL_GetWindowSurface(sdl::Window());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->format->BytesPerPixel, 4);
    std::vector<uint8_t> picture(640 * 480);
    int pitch = 0;
    const uint8_t* pixels = I_LockSurface(I_PrimarySurface(), &pitch);
    for (int y = 0; y < 480; y++)
        std::memcpy(&picture[y * 640], pixels + y * pitch, 640);
    uint8_t rgb[256 * 3];
    I_GetPalette(rgb);
    if (I_NoteShowing())
        I_DrawNote(picture.data(), 640, rgb);
    const I_Rect fit = I_FitDisplay(window->w, window->h, displaySettings.fit);
    std::vector<uint32_t> expected(size_t(window->w) * window->h, 0);
    uint32_t* place = &expected[size_t(fit.y) * window->w + fit.x];
    if (displaySettings.fit) {
        std::vector<I_Rect> touched;
        I_FitAreas(picture.data(), 640, rgb, {{0, 0, 640, 480}}, place, window->w, fit.w, fit.h, touched);
    } else {
        I_ConvertFrame(picture.data(), 640, rgb, place, window->w, fit.w / 640);
    }
    int wrong = 0;
    for (int y = 0; y < window->h; y++) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(window->pixels) + y * window->pitch);
        for (int x = 0; x < window->w; x++)
            wrong += ((row[x] ^ expected[size_t(y) * window->w + x]) & 0xFFFFFF) != 0;
    }
    EXPECT_EQ(wrong, 0) << "pixels of a " << window->w << " x " << window->h << " window";
}

} // namespace

// The same through SDL's renderer, as a window whose driver the player names is shown.
class RealBackendThroughRenderer : public RealBackend {
protected:
    void SetUp() override
    {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        RealBackend::SetUp();
    }
    void TearDown() override
    {
        RealBackend::TearDown();
        unsetenv("SDL_RENDER_DRIVER");
    }
};

void ShowFramesAndCompareTheWindow(int windowW = 1300, int windowH = 1000)
{
    ASSERT_TRUE(I_SetVideoMode(640, 480, 8));
    I_Surface* display = I_PrimarySurface();
    uint8_t rgb[256 * 3];
    for (int i = 0; i < 256 * 3; i++)
        rgb[i] = uint8_t(i * 7);
    I_SetPalette(rgb);
    I_FillSurface(display, 3);
    ExpectTheWindowShowsTheDisplay("the first frame");
    // A larger window: new pixels get the whole picture.
    SDL_SetWindowSize(sdl::Window(), windowW, windowH);
    I_FillSurface(display, 4);
    ExpectTheWindowShowsTheDisplay("a larger window");

    // The game's frames: a back buffer copied whole onto the display, a few areas changed
    // each time; text straight onto the display; a new palette; pixels written through a lock.
    I_Surface* back = I_CreateSurface(640, 480);
    I_Blt(back, 0, 0, display, {0, 0, 640, 480}, false);
    I_Surface* sprite = I_CreateSurface(24, 20);
    uint32_t seed = 1;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % uint32_t(n));
    };
    for (int frame = 0; frame < 40; frame++) {
        int spritePitch = 0;
        uint8_t* spritePixels = I_LockSurface(sprite, &spritePitch);
        for (int i = 0; i < 20 * spritePitch; i++)
            spritePixels[i] = uint8_t(next(3) == 0 ? 0 : next(256));
        for (int k = next(4); k > 0; k--)
            I_Blt(back, next(660) - 20, next(500) - 20, sprite, {0, 0, 24, 20}, true);
        I_Blt(display, 0, 0, back, {0, 0, 640, 480}, false);
        if (frame % 10 == 3)
            I_Blt(display, next(620), next(460), sprite, {0, 0, 24, 20}, true);
        if (frame % 10 == 6) {
            rgb[next(256 * 3)] ^= 0x55;
            I_SetPalette(rgb);
        }
        if (frame % 10 == 8) {
            I_LockSurface(display, nullptr)[next(640 * 480)] ^= 1;
            I_UnlockSurface(display);
        }
        ExpectTheWindowShowsTheDisplay(("frame " + std::to_string(frame)).c_str());
    }
    // The note over the picture, a change beneath it, and the note gone.
    I_ShowNote("Screenshot saved");
    ExpectTheWindowShowsTheDisplay("the note up");
    I_Blt(display, 400, 440, sprite, {0, 0, 24, 20}, false);
    ExpectTheWindowShowsTheDisplay("a change beneath the note");
    I_ClearNote();
    ExpectTheWindowShowsTheDisplay("the note gone");
    I_ReleaseSurface(sprite);
    I_ReleaseSurface(back);
}

TEST_F(RealBackend, TheWindowShowsEveryFrameThoughOnlyWhatChangedIsConverted)
{
    ShowFramesAndCompareTheWindow();
}

TEST_F(RealBackendThroughRenderer, TheWindowShowsEveryFrameThoughOnlyWhatChangedIsConverted)
{
    ShowFramesAndCompareTheWindow();
}

// Fit scaling, switched on as F4 does and kept for later runs: a handheld's screen and a
// wide one, and a window that is an exact multiple of the picture.
TEST_F(RealBackend, AFittedWindowShowsEveryFrameThoughOnlyWhatChangedIsConverted)
{
    I_ToggleFit();
    std::ifstream kept(dir + "/user/display.cfg");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(kept), {}).find("fit 1\n"), std::string::npos);
    ShowFramesAndCompareTheWindow(1280, 800);
    ShowFramesAndCompareTheWindow(1920, 1080);
    ShowFramesAndCompareTheWindow(1280, 960);
}

namespace {

// Switches the scaling as F4 does and shows the next frame at once, without the note.
void ToggleFitAndShow()
{
    I_ToggleFit();
    I_ClearNote();
    I_MarkFrameDue();
    I_WaitVBlank();
}

// One colour (red 200) over the whole picture, fitted into a window of 1280 x 800.
void ShowOneColourFitted()
{
    ASSERT_TRUE(I_SetVideoMode(640, 480, 8));
    uint8_t rgb[256 * 3] = {};
    rgb[3 * 3] = 200;
    I_SetPalette(rgb);
    I_FillSurface(I_PrimarySurface(), 3);
    SDL_SetWindowSize(sdl::Window(), 1280, 800);
    ToggleFitAndShow();
}

}  // namespace

// Through a renderer the picture is enlarged by a texture and stretched by SDL: one colour
// fills the fitted place exactly, black around it.
TEST_F(RealBackendThroughRenderer, AFittedWindowFillsTheLargestFourByThreeArea)
{
    ShowOneColourFitted();
    SDL_Surface* window = SDL_GetWindowSurface(sdl::Window());
    ASSERT_NE(window, nullptr);
    const I_Rect fit = I_FitDisplay(window->w, window->h, true);
    EXPECT_EQ(fit.w, 1066);
    auto red = [window](int x, int y) {
        SDL_Color c{};
        const auto* row = static_cast<const uint8_t*>(window->pixels) + y * window->pitch;
        SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[x], window->format, &c.r, &c.g, &c.b);
        return int(c.r);
    };
    for (int y : {fit.y, fit.y + fit.h / 2, fit.y + fit.h - 1}) {
        EXPECT_EQ(red(fit.x, y), 200) << y;
        EXPECT_EQ(red(fit.x + fit.w - 1, y), 200) << y;
        EXPECT_EQ(red(fit.x - 1, y), 0) << y;
        EXPECT_EQ(red(fit.x + fit.w, y), 0) << y;
    }
}

// A window on an X server of the test's own, whose screen is read back: the screen shows
// only what the backend sent of the window's pixels.
class RealBackendOnX : public RealBackend {
protected:
    void SetUp() override
    {
        server = std::make_unique<XServer>(1280, 800);
        if (server->Display().empty())
            GTEST_SKIP() << "needs Xvfb (scripts/install-deps installs it)";
        RealBackend::SetUp();
        started = true;
    }
    void TearDown() override
    {
        if (started)
            RealBackend::TearDown();
        server.reset();
        unsetenv("DISPLAY");
    }
    const char* VideoDriver() const override { return "x11"; }

    // The red of a pixel of the window as the screen shows it.
    int ShownRed(int x, int y)
    {
        int left = 0, top = 0;
        SDL_GetWindowPosition(sdl::Window(), &left, &top);
        return XShownRed(left + x, top + y);
    }

    std::unique_ptr<XServer> server;
    bool started = false;
};

// F4 back from fit scaling to whole pixels puts a smaller picture in the same window: the
// larger one it showed before is nowhere around it, on screen as in the window's pixels.
TEST_F(RealBackendOnX, WhatWasShownAroundASmallerPictureTurnsBlack)
{
    ShowOneColourFitted();
    const I_Rect fitted = I_FitDisplay(1280, 800, true);
    ASSERT_EQ(ShownRed(fitted.x + 4, 400), 200) << "the fitted picture";
    ToggleFitAndShow();
    const I_Rect whole = I_FitDisplay(1280, 800, false);
    ASSERT_GT(whole.x, fitted.x + 4);
    EXPECT_EQ(ShownRed(whole.x, 400), 200) << "the picture in whole pixels";
    EXPECT_EQ(ShownRed(fitted.x + 4, 400), 0) << "beside it";
    EXPECT_EQ(ShownRed(640, whole.y - 1), 0) << "above it";
}
