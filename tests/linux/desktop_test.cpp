// The game as a Linux player runs it: F12 screenshots into the pictures folder, the listing
// of controllers, and the mouse sensitivity kept between runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "common/run_game.h"

namespace fs = std::filesystem;

namespace {

// The bytes of a file's start.
std::string Head(const fs::path& path, size_t n)
{
    // Reads up to n bytes. A shorter or missing file gives fewer, as the string is cut to what was
    // actually read.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), std::streamsize(n));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

// Reads four bytes from `at`, most significant first, so 00 00 02 80 gives 640. The caller keeps
// at + 4 within bytes.
uint32_t BigEndian(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; i++)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

} // namespace

TEST(Desktop, F12WritesADatedPngOfTheScreenIntoThePicturesFolder)
{
    char pictures[] = "/tmp/taltrix-pictures-XXXXXX";
    ASSERT_TRUE(mkdtemp(pictures));
    // The game puts screenshots under this folder. It is unset after the run so later tests don't
    // see it.
    setenv("XDG_PICTURES_DIR", pictures, 1);
    const GameRun run = RunGame("700 tap F12\n1000 tap F12\n", 1500, {"--skip-intro"});
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(run.exitCode, 0) << run.output;

    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(std::string(pictures) + "/Taltrix"))
        shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 2u);
    // Both taps can fall in the same second, so the second file may carry -2 before .png.
    const std::regex name(R"(taltrix-\d{4}-\d\d-\d\d-\d{6}(-2)?\.png)");
    for (const fs::path& shot : shots) {
        EXPECT_TRUE(std::regex_match(shot.filename().string(), name)) << shot;
        const std::string head = Head(shot, 24);
        ASSERT_EQ(head.size(), 24u);
        // By the PNG layout, bytes 1 to 3 of the signature read PNG, and the IHDR width and height
        // sit big-endian at 16 and 20: 640 by 480.
        EXPECT_EQ(head.substr(1, 3), "PNG");
        EXPECT_EQ(BigEndian(head, 16), 640u);
        EXPECT_EQ(BigEndian(head, 20), 480u);
    }
    fs::remove_all(pictures);
    fs::remove_all(run.dir);
}

TEST(Desktop, ListDevicesSaysWhatTheGameTakesEachControllerAs)
{
    const struct {
        std::vector<std::string> args;
        const char* listing;
    } cases[] = {
        {{}, "No joysticks or gamepads found.\n"},
        {{"--gamepad"}, "0: Virtual Gamepad (gamepad)\n"},
        {{"--joystick"}, "0: Virtual Joystick (joystick and gamepad)\n"},
        {{"--joystick", "--gamepad"}, "0: Virtual Gamepad (gamepad)\n1: Virtual Joystick (joystick)\n"},
    };
    // A lone joystick is listed as both kinds. With a gamepad present, each device is listed only
    // as its own kind.
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--list-devices");
        const GameRun run = RunGame("", 1000, args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, c.listing);
        fs::remove_all(run.dir);
    }
}

TEST(Desktop, TheMouseSensitivityAndRumbleOptionsAreCheckedAndKept)
{
    const GameRun kept = RunGame("", 100, {"--mouse-sensitivity", "2.5", "--rumble", "off"});
    EXPECT_EQ(kept.exitCode, 0) << kept.output;
    // The file holds every setting, and the ones not given are written as 0.
    EXPECT_EQ(kept.Read("display.cfg"), "scale 0\nfullscreen 0\nmouse-sensitivity 2.5\nfit 0\nrumble 0\n");
    fs::remove_all(kept.dir);
    const struct {
        const char* option;
        const char* value;
        const char* error;
    } bad[] = {
        {"--mouse-sensitivity", "0", "--mouse-sensitivity needs a number"},
        {"--mouse-sensitivity", "10.5", "--mouse-sensitivity needs a number"},
        {"--mouse-sensitivity", "fast", "--mouse-sensitivity needs a number"},
        {"--mouse-sensitivity", "", "--mouse-sensitivity needs a number"},
        {"--rumble", "1", "--rumble needs on or off"},
        {"--rumble", "", "--rumble needs on or off"},
    };
    // 0, 10.5, a word and an empty value are all refused for the sensitivity, as are 1 and an
    // empty value for rumble, each with exit code 2.
    for (const auto& b : bad) {
        const GameRun run = RunGame("", 100, {b.option, b.value});
        EXPECT_EQ(run.exitCode, 2) << b.option << " " << b.value;
        EXPECT_NE(run.output.find(b.error), std::string::npos) << b.option << " " << b.value;
        // A refused option leaves no display.cfg behind.
        EXPECT_FALSE(fs::exists(run.Path("display.cfg")));
        fs::remove_all(run.dir);
    }
}
