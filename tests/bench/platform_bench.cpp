// Platform figures: showing a game's frames in a window, and what the real frame timer
// costs while it paces the game's 40 frames a second.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/game_start.h"
#include "bench/percentile.h"
#include "game/world.h"
#include "gamemode/frame.h"
#include "gamemode/levels.h"
#include "gfx/buffer.h"
#include "platform/display.h"
#include "platform/sdl/i_timer.h"

namespace {

double Seconds(clockid_t clock)
{
    timespec ts;
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// A game's frames as they were shown, in order: the back buffer and the palette after each
// frame of the last level, from its first moving frame on.
struct ShownFrame {
    std::vector<uint8_t> pixels;
    uint8_t rgb[256 * 3];
};

std::vector<ShownFrame> RecordGameFrames(int count)
{
    std::vector<ShownFrame> frames;
    if (!StartGameOnLastLevel() || !StartLevel(NUM_LEVELS - 1, 1))
        return frames;
    while (gamePhase != GamePhase::Play)
        LevelLoop();
    for (int i = 0; i < count; i++) {
        LevelLoop();
        ShownFrame& f = frames.emplace_back();
        int pitch = 0;
        const uint8_t* pixels = I_LockSurface(dBuffer.surface, &pitch);
        f.pixels.assign(pixels, pixels + size_t(pitch) * I_SCREEN_HEIGHT);
        I_GetPalette(f.rgb);
    }
    return frames;
}

// Writes over a buffer twice the size of the last-level cache: what a frame's other work
// and the rest of the machine do to the caches in the 25 ms between two frames.
void ColdCaches()
{
    const long cache = sysconf(_SC_LEVEL3_CACHE_SIZE);
    static std::vector<uint8_t> other(size_t(std::max(cache, 32L << 20)) * 2);
    for (size_t i = 0; i < other.size(); i += 64)
        other[i]++;
    benchmark::ClobberMemory();
}

// Showing one frame of a game in a window enlarged S times, paced as the game shows them:
// the back buffer copied onto the display, what changed found and converted into the
// window's pixels (SDL's own sending of them aside), with the caches cold. The frames are
// a game's own, in order: `changed_share` is the part of the picture converted. With
// `whole`, every frame comes with a new palette, as in a fade or a flash, and is converted
// whole, as every frame was before changes were kept.
void PresentGameFrames(benchmark::State& state, bool whole)
{
    static const std::vector<ShownFrame> frames = RecordGameFrames(400);
    if (frames.empty()) {
        state.SkipWithError("the game did not start");
        return;
    }
    const int scale = int(state.range(0));
    std::vector<uint32_t> window(size_t(I_SCREEN_WIDTH) * scale * I_SCREEN_HEIGHT * scale);
    std::vector<double> frameMs;
    double converted = 0;
    size_t k = 0;
    for (auto _ : state) {
        const ShownFrame& f = frames[k++ % frames.size()];
        int pitch = 0;
        std::copy(f.pixels.begin(), f.pixels.end(), I_LockSurface(dBuffer.surface, &pitch));
        uint8_t rgb[256 * 3];
        std::copy(std::begin(f.rgb), std::end(f.rgb), rgb);
        rgb[0] ^= whole && k % 2 ? 4 : 0;
        I_SetPalette(rgb);
        ColdCaches();
        const auto start = std::chrono::steady_clock::now();
        dBuffer.Draw(&screen);
        I_PresentIfDue();
        const uint8_t* shown = I_LockSurface(I_PrimarySurface(), &pitch);
        I_ConvertAreas(shown, pitch, rgb, I_ChangedAreas(), window.data(), I_SCREEN_WIDTH * scale, scale);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000);
        frameMs.push_back(ms);
        for (const I_Rect& a : I_ChangedAreas())
            converted += double(a.w) * a.h;
    }
    state.counters["p50_ms"] = Percentile(frameMs, 0.50);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["changed_share"] = converted / (double(state.iterations()) * int(I_SCREEN_WIDTH) * int(I_SCREEN_HEIGHT));
}

void BM_Present(benchmark::State& state)
{
    PresentGameFrames(state, false);
}
// At the window's usual whole scales: the picture itself, and enlarged two and three times.
BENCHMARK(BM_Present)->Arg(1)->Arg(2)->Arg(3)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PresentWhole(benchmark::State& state)
{
    PresentGameFrames(state, true);
}
BENCHMARK(BM_PresentWhole)->Arg(1)->Arg(2)->Arg(3)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// One iteration is one second of game frames with nothing to draw: the share of a core
// the timer takes must stay small (under 5 %).
void BM_PacedLoop(benchmark::State& state)
{
    if (!sdl::TimerInit()) {
        state.SkipWithError("the clock did not start");
        return;
    }
    double cpu = 0, wall = 0, worstLateMs = 0;
    int frames = 0, onTime = 0;
    for (auto _ : state) {
        const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall0 = Seconds(CLOCK_MONOTONIC);
        uint32_t mark = sdl::GetTicks();
        for (int frame = 0; frame < 40; frame++) {
            sdl::WaitTicks(mark, 25);
            const uint32_t now = sdl::GetTicks();
            const double lateMs = double(now - mark) - 25.0;
            worstLateMs = std::max(worstLateMs, lateMs);
            frames++;
            onTime += lateMs <= 1.0;
            mark = now;
        }
        cpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        wall += Seconds(CLOCK_MONOTONIC) - wall0;
    }
    sdl::TimerShutdown();
    state.counters["cpu_share"] = cpu / wall;
    state.counters["worst_late_ms"] = worstLateMs;
    // Frames that ended within a millisecond of their target (a busy machine delays some).
    state.counters["on_time_share"] = double(onTime) / frames;
}
BENCHMARK(BM_PacedLoop)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
