// The real program in a window of the offscreen video driver: its mixer writing through
// SDL's disk audio driver, so the sound it makes can be measured, and a windowed run that
// ends by itself.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;  // the mixer's output: 16-bit stereo frames at this rate

// What the disk audio driver wrote: interleaved 16-bit stereo samples.
std::vector<int16_t> ReadRecording(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); i++)
        samples[i] = static_cast<int16_t>(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
    return samples;
}

// The loudest sample between two fractions of the recording.
int Peak(const std::vector<int16_t>& samples, double from, double to)
{
    int peak = 0;
    for (size_t i = size_t(from * samples.size()); i < size_t(to * samples.size()); i++)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// The command that runs the real program in an offscreen window for `seconds`, its sound
// written to `recording` through SDL's disk audio driver.
std::string GameCommand(const std::string& userDir, const std::string& recording, const std::string& dataDir,
                        int seconds, const std::string& arguments = "")
{
    return "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + recording +
           "' timeout -s TERM " + std::to_string(seconds) + " '" TALTRIX_EXE "' --data '" + dataDir +
           "' --user-dir '" + userDir + "' " + arguments + " > /dev/null 2>&1";
}

void RecordGame(const std::string& dir, const std::string& recording, const std::string& dataDir, int seconds,
                const std::string& arguments = "")
{
    std::system(GameCommand(dir, recording, dataDir, seconds, arguments).c_str());
}

// The level of a stretch of the recording in dBFS, and how many samples lie at or above a
// level given as a fraction of full scale.
double RmsDb(const std::vector<int16_t>& samples, size_t from)
{
    double energy = 0;
    for (size_t i = from; i < samples.size(); i++)
        energy += double(samples[i]) * samples[i];
    return 20 * std::log10(std::sqrt(energy / double(samples.size() - from)) / 32768);
}

size_t SamplesAbove(const std::vector<int16_t>& samples, double fraction)
{
    return size_t(std::count_if(samples.begin(), samples.end(),
                                [&](int16_t s) { return std::abs(int(s)) >= fraction * 32767; }));
}

TEST(Mixer, TheIntroSoundsAndTheMenuSongReachTheSoundCard)
{
    char dir[] = "/tmp/taltrix-mixer-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string recording = std::string(dir) + "/audio.raw";
    // Fourteen seconds: both splashes with their sounds, then the menu with its song.
    RecordGame(dir, recording, TALTRIX_DATA, 14);
    const std::vector<int16_t> samples = ReadRecording(recording);
    ASSERT_GT(samples.size(), 50000u) << "the mixer wrote no sound";
    EXPECT_GT(Peak(samples, 0, 0.5), 1000) << "the splashes are silent";
    EXPECT_GT(Peak(samples, 0.8, 1), 1000) << "the menu song is silent";
}

// Twenty seconds of level 30 played by the autoplay, with its balls, blocks, arrow blocks
// and Spectral Nukes sounding at once over the level's song: three games at once, one with
// everything, one with the music off in the options and one with the sound volume at 0.
TEST(Mixer, ABusyLevelNeverClipsAndKeepsTheMusicUnderTheEffects)
{
    char dir[] = "/tmp/taltrix-busy-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const struct {
        const char* name;
        const char* options;  // devices, shadows, stereo, sound volume, music
    } mixes[] = {{"both", "1 1 1 1 100 100"}, {"effects", "1 1 1 1 100 0"}, {"music", "1 1 1 1 0 100"}};
    std::string together;
    for (const auto& mix : mixes) {
        const std::string userDir = std::string(dir) + "/" + mix.name;
        std::filesystem::create_directory(userDir);
        std::ofstream(userDir + "/vexa.cfg") << mix.options;
        together += GameCommand(userDir, userDir + "/audio.raw", TALTRIX_DATA, 22,
                                "--start-game --level 30 --autoplay --no-die") + " & ";
    }
    std::system((together + "wait").c_str());

    // From the third second on: the level has started and its song plays.
    const size_t from = 2 * kRate * 2;
    const std::vector<int16_t> both = ReadRecording(std::string(dir) + "/both/audio.raw");
    const std::vector<int16_t> effects = ReadRecording(std::string(dir) + "/effects/audio.raw");
    const std::vector<int16_t> music = ReadRecording(std::string(dir) + "/music/audio.raw");
    for (const auto* recording : {&both, &effects, &music})
        ASSERT_GT(recording->size(), size_t(2 * kRate * 15)) << "the mixer wrote too little";
    EXPECT_EQ(SamplesAbove(both, 1.0), 0u) << "clipped samples";
    // The mix has headroom: the limiter, from -3 dBFS up, is seldom reached.
    EXPECT_LT(SamplesAbove(both, 0.708), both.size() / 1000) << "samples in the limiter's range";
    const double effectsDb = RmsDb(effects, from), musicDb = RmsDb(music, from);
    EXPECT_GT(effectsDb, -28) << "the effects are too quiet";
    EXPECT_LT(effectsDb, -18) << "the effects are too loud";
    EXPECT_GT(musicDb, -34) << "the music is too quiet";
    EXPECT_LT(musicDb, -24) << "the music is too loud";
    EXPECT_GT(effectsDb - musicDb, 3) << "the music is not under the effects";
    // The recordings stay for a look when something failed.
    if (!HasFailure())
        std::filesystem::remove_all(dir);
}

// A standard MIDI file of one organ note held for `seconds` at 120 beats a minute.
std::vector<uint8_t> HeldNoteSong(int seconds)
{
    const int ticks = seconds * 2 * 480;
    std::vector<uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,   // 500,000 us a beat
                                  0x00, 0xC0, 16,                             // drawbar organ
                                  0x00, 0x90, 60, 100,                        // note on
                                  uint8_t(0x80 | (ticks >> 14)), uint8_t(0x80 | ((ticks >> 7) & 0x7F)),
                                  uint8_t(ticks & 0x7F), 0x80, 60, 0,         // note off
                                  0x00, 0xFF, 0x2F, 0x00};
    std::vector<uint8_t> song = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
                                 'M', 'T', 'r', 'k', 0, 0, 0, uint8_t(track.size())};
    song.insert(song.end(), track.begin(), track.end());
    return song;
}

// A copy of the game's data (links to it) whose menu song is `song`, rendered beside it
// by the data generator or left to live synthesis.
std::string DataWithMenuSong(const std::string& dir, const std::vector<uint8_t>& song, bool rendered)
{
    namespace fs = std::filesystem;
    const fs::path data = fs::path(dir) / "data";
    fs::create_directories(data / "midi");
    for (const fs::directory_entry& e : fs::directory_iterator(TALTRIX_DATA))
        if (e.path().filename() != "midi")
            fs::create_symlink(e.path(), data / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(TALTRIX_DATA) / "midi"))
        if (e.path().stem() != "dand27")
            fs::create_symlink(e.path(), data / "midi" / e.path().filename());
    const fs::path midi = data / "midi" / "dand27.mid";
    std::ofstream(midi, std::ios::binary).write(reinterpret_cast<const char*>(song.data()), std::streamsize(song.size()));
    if (rendered)
        std::system(("'" TALTRIX_DATAGEN "' --render-song '" + midi.string() + "' > /dev/null 2>&1").c_str());
    return data.string();
}

// The longest pause in the sound, in ms: a stretch quieter than -50 dBFS (in 5 ms windows)
// with sound before and after it.
size_t LongestPauseMs(const std::vector<int16_t>& samples)
{
    constexpr size_t window = kRate / 200;
    size_t longest = 0, pause = 0;
    bool heard = false;
    for (size_t frame = 0; frame + window <= samples.size() / 2; frame += window) {
        double energy = 0;
        for (size_t i = 2 * frame; i < 2 * (frame + window); i++)
            energy += double(samples[i]) * samples[i];
        if (std::sqrt(energy / (2 * window)) < 32768 * 0.00316) {
            pause += heard ? window : 0;
        } else {
            longest = std::max(longest, pause);
            pause = 0;
            heard = true;
        }
    }
    return longest * 1000 / kRate;
}

// A song ends at the end of its MIDI events and starts again at once, whether it plays its
// rendering or is synthesised live, though its note's release and reverb would ring on.
// The two games run at once.
TEST(Mixer, ASongLoopsAtItsOwnEndWithoutAGap)
{
    char dir[] = "/tmp/taltrix-loop-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string together;
    for (const char* way : {"rendered", "live"}) {
        const std::string wayDir = std::string(dir) + "/" + way;
        std::filesystem::create_directory(wayDir);
        // Fourteen seconds: the menu restarts a song that ends after 525 passes of 17 ms.
        const bool rendered = way == std::string("rendered");
        const std::string data = DataWithMenuSong(wayDir, HeldNoteSong(14), rendered);
        ASSERT_EQ(std::filesystem::exists(data + "/midi/dand27.ogg"), rendered);
        together += GameCommand(wayDir, wayDir + "/audio.raw", data, 20, "--skip-intro") + " & ";
    }
    std::system((together + "wait").c_str());
    for (const char* way : {"rendered", "live"}) {
        SCOPED_TRACE(way);
        const std::vector<int16_t> samples = ReadRecording(std::string(dir) + "/" + way + "/audio.raw");
        ASSERT_GT(samples.size(), size_t(2 * kRate * 16)) << "the mixer wrote too little";
        EXPECT_LT(LongestPauseMs(samples), 100u) << "the gap between loops, in ms";
        EXPECT_GT(Peak(samples, 0.95, 1), 1000) << "the song did not start again";
    }
    if (!HasFailure())
        std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A window ends its run by itself at --until-ms, and its frame log has a line for each
// frame it showed, at the real clock's pace.
TEST(Window, UntilMsEndsAWindowedRunAndTheFrameLogFollowsIt)
{
    char dir[] = "/tmp/taltrix-window-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string frames = std::string(dir) + "/frames.txt";
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -s KILL 20 '" TALTRIX_EXE
                                "' --data '" TALTRIX_DATA "' --user-dir '" +
                                std::string(dir) + "' --start-game --autoplay --until-ms 2000 --frame-log '" + frames +
                                "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run did not end by itself";
    std::ifstream in(frames);
    std::vector<long> ms;
    for (long t = 0; in >> t;) {
        ms.push_back(t);
        std::string hash;
        in >> hash;
    }
    ASSERT_GT(ms.size(), 40u) << "too few frames for two seconds of a game";
    EXPECT_LE(ms.back(), 2500);
    EXPECT_GE(ms.back(), 1500);
}

}  // namespace
