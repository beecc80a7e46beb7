// The browser backend: the page's canvas, the browser's clock, its keyboard, mouse and
// gamepads, Web Audio for sounds, streamed renderings for songs, boxes drawn over the page,
// and the user's files kept in the browser's storage.
#include "platform/display.h"
#include "platform/web/web_backend.h"

namespace web {

namespace {

constexpr uint32_t pollMs = 20;   // how often a wait for the player looks again

int64_t closeAtMs = -1;   // how long after the start the run ends, or -1
uint32_t startTicks;      // the clock at the start
uint64_t turnsAtPump;     // the browser's turns at the last message pump

bool Init(const I_Options& opts, std::string&)
{
    TimerInit();
    // Browsers let a page make sound only once the player has pressed something on it.
    taltrix_show_gate();
    while (!taltrix_gate_passed())
        Sleep(pollMs);
    InputInit();
    ShowScaling();
    closeAtMs = opts.untilMs;
    startTicks = GetTicks();
    return true;
}

void Shutdown()
{
    soundModule.Shutdown();
    MusicShutdown();
    InputShutdown();
    taltrix_show_ended();
}

void MessageBox(const char* caption, const char* text)
{
    // Keys and buttons held when the box opens are let go while it is up.
    ForgetHeldInput();
    taltrix_capture_pointer(0);
    taltrix_show_box(caption, text);
    while (taltrix_box_open())
        Sleep(pollMs);
    ForgetHeldInput();
}

// The message loop's pump. A screen whose frames never wait (the high-score table waits
// for a key that way) would keep the browser from ever delivering that key: a pass with
// no turn since the last one gives it one.
void PumpEvents()
{
    if (Turns() == turnsAtPump)
        Sleep(0);
    turnsAtPump = Turns();
    TakeEvents();
}

} // namespace

void TakeEvents()
{
    if (closeAtMs >= 0 && GetTicks() - startTicks >= uint64_t(closeAtMs)) {
        closeAtMs = -1;
        I_PostMessage(I_MSG_CLOSE);
    }
    ServiceMusic();
    AnswerPlatformKeys();
    if (taltrix_fit_clicked())
        I_ToggleFit();
    ShowScaling();
    // A hidden page, or one whose window lost the focus, keeps its picture: the game
    // pauses as it does when a window loses the focus.
    if (taltrix_focus_lost()) {
        ForgetHeldInput();
        I_PostMessage(I_MSG_KILLFOCUS, 0);
    }
}

const I_SystemModule systemModule = {Init, Shutdown, PumpEvents, MessageBox};

} // namespace web

const I_Backend windowBackend = {
    &web::systemModule, &web::timerModule, &web::videoModule,
    &web::inputModule,  &web::soundModule, &web::musicModule,
};
