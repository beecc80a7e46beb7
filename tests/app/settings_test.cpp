// Reading and writing "vexa.cfg".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/settings.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

// One row of the load table: the file's text, or null for no file, and the six values Settings()
// must read back afterwards, in its order.
struct Case {
    const char* file;  // null: no file at all
    std::vector<int> expected;
};

// Removes any earlier file first, so a null case really leaves no file behind. The ASSERT on a
// failed write returns only from this helper, not from the test.
void WriteOptionsFile(const char* text)
{
    const std::string path = I_UserPath("vexa.cfg");
    std::remove(path.c_str());
    if (text) {
        ASSERT_TRUE(I_WriteUserFile("vexa.cfg", text, std::string(text).size()));
    }
}

// The values in the order the file holds them: the two players' devices, shadows, stereo, sound
// volume and music.
std::vector<int> Settings()
{
    return {inputDevice[0], inputDevice[1], shadowSetting, stereoMode, soundVolume, musicSetting};
}

TEST(Settings, LoadTakesWhatTheFileHoldsAndKeepsTheRest)
{
    // What follows the six values is never read, however long.
    const std::string longFile = "2 2 0 1 30 100" + std::string(5000, '\n') + "junk";
    // Defaults are 1 1 1 1 100 100. Values the file lacks keep them, and reading stops at the
    // first value that is not a number. For example, "2 x 0" takes only the 2.
    const Case cases[] = {
        {nullptr, {1, 1, 1, 1, 100, 100}},
        {"1 1 1 1 100 100", {1, 1, 1, 1, 100, 100}},
        // No joystick here: player 1 falls back to the keyboard, player 2 keeps the mouse.
        {"3 2 0 2 50 0", {1, 2, 0, 2, 50, 0}},
        {"2", {2, 1, 1, 1, 100, 100}},
        {"2 x 0", {2, 1, 1, 1, 100, 100}},
        {"", {1, 1, 1, 1, 100, 100}},
        // Values outside their ranges are read safely.
        {"9 -1 2 5 250 7", {1, 1, 1, 1, 100, 7}},
        {"4 0 1 0 -20 100", {1, 1, 1, 0, 0, 100}},
        {"2 2 1 1 30 100\n", {2, 2, 1, 1, 30, 100}},
        {longFile.c_str(), {2, 2, 0, 1, 30, 100}},
    };
    // Only the first two devices exist here. By the expected rows, a saved 3 or 4 falls back to 1
    // while a 2 is kept.
    deviceAvailable[0] = deviceAvailable[1] = 1;
    deviceAvailable[2] = deviceAvailable[3] = 0;
    for (const Case& c : cases) {
        // Reset before each case so that a value read in one case cannot stand in for a value the
        // next file lacks.
        ResetOptions();
        WriteOptionsFile(c.file);
        LoadOptions();
        EXPECT_EQ(Settings(), c.expected) << (c.file ? c.file : "(no file)");
    }
}

TEST(Settings, AJoystickOnThisMachineIsKept)
{
    // These availability flags are globals that outlive the test, so they are set back to 0 at its
    // end for the tests that follow.
    deviceAvailable[2] = deviceAvailable[3] = 1;
    ResetOptions();
    WriteOptionsFile("3 4 1 1 100 100");
    LoadOptions();
    EXPECT_EQ(inputDevice[0], 3);
    EXPECT_EQ(inputDevice[1], 4);
    deviceAvailable[2] = deviceAvailable[3] = 0;
}

TEST(Settings, SaveWritesTheSixValuesWithoutALineEnd)
{
    deviceAvailable[0] = deviceAvailable[1] = 1;
    ResetOptions();
    // SaveOptions answers 1 when the file was written.
    ASSERT_EQ(SaveOptions(), 1);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(I_ReadFile(I_UserPath("vexa.cfg"), bytes, 100, I_Bound::WHOLE), I_Read::OK);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "1 1 1 1 100 100");

    // Round trip: changed values saved and loaded again, with ResetOptions in between so that only
    // the file can bring them back.
    inputDevice[1] = 2;
    stereoMode = 2;
    soundVolume = 40;
    ASSERT_EQ(SaveOptions(), 1);
    ResetOptions();
    LoadOptions();
    EXPECT_EQ(Settings(), (std::vector<int>{1, 2, 1, 2, 40, 100}));
}

}  // namespace
