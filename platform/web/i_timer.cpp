// The browser's clock. Ticks come from the page's high-resolution clock; a wait gives the
// browser its turn until the target (Asyncify turns the sleep into a return to the
// browser's event loop and back), and always at least one turn, so a frame that overran
// its period still lets the page show it and take the player's input.
#include <emscripten.h>

#include "platform/web/web_backend.h"

namespace web {

namespace {

double startMs;   // the page's clock at tick 0
uint64_t turns;   // the browser's turns so far

void WaitTicks(uint32_t mark, uint32_t ms)
{
    bool yielded = false;
    for (;;) {
        const uint32_t elapsed = GetTicks() - mark;
        if (elapsed >= ms) {
            if (!yielded)
                Sleep(0);
            return;
        }
        Sleep(ms - elapsed);
        yielded = true;
    }
}

// The game may poll the keyboard across waits without taking messages (a splash screen
// waiting for a key): what the page noticed is taken in after every wait.
void WaitAndPump(uint32_t mark, uint32_t ms)
{
    WaitTicks(mark, ms);
    TakeEvents();
}

} // namespace

void TimerInit()
{
    startMs = emscripten_get_now();
}

uint32_t GetTicks()
{
    return uint32_t(uint64_t(emscripten_get_now() - startMs));
}

void Sleep(uint32_t ms)
{
    emscripten_sleep(ms);
    turns++;
}

uint64_t Turns()
{
    return turns;
}

const I_TimerModule timerModule = {GetTicks, WaitAndPump};

} // namespace web
