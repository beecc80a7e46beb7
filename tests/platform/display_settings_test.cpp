// The remembered window and mouse settings: the file read with bounds and a bad one giving
// the defaults, and the sensitivity applied where the mouse is read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/headless_session.h"
#include "platform/display_settings.h"

namespace {

// Gives the whole file as one string; a file that cannot be opened gives an empty string, so the
// find checks below then report npos.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns only the horizontal motion this read reports; the vertical motion and the four button
// states are taken and dropped.
int MouseX()
{
    int dx = 0, dy = 0;
    uint8_t buttons[4];
    I_GetMouseState(&dx, &dy, buttons);
    return dx;
}

} // namespace

TEST(DisplaySettings, FilesGoodAndBad)
{
    const I_DisplaySettings defaults;
    const struct {
        std::string text;
        bool good;
        I_DisplaySettings expected;
    } cases[] = {
        {"scale 2\nfullscreen 1\nmouse-sensitivity 1.5\n", true, {2, true, 1.5}},
        {"mouse-sensitivity 0.25\r\n\r\nscale 4\r\n", true, {4, false, 0.25}},
        {"fullscreen 1", true, {0, true, 1}},
        {"fit 1\nscale 3\n", true, {3, false, 1, true}},
        {"", true, defaults},
        // Anything wrong gives all the defaults, not just the wrong line's.
        {"scale 2\nfullscreen 2\n", false, defaults},
        {"scale 9\n", false, defaults},
        {"scale -1\n", false, defaults},
        {"scale 2x\n", false, defaults},
        {"scale 99999999999999999999\n", false, defaults},
        {"scale 2\nscale 3\n", false, defaults},
        {"fit 1\nfit 0\n", false, defaults},
        {"fit 2\n", false, defaults},
        {"scale\n", false, defaults},
        {"scale 2 3\n", false, defaults},
        {"volume 5\n", false, defaults},
        {"mouse-sensitivity 0\n", false, defaults},
        {"mouse-sensitivity 11\n", false, defaults},
        {"mouse-sensitivity nan\n", false, defaults},
        {"mouse-sensitivity inf\n", false, defaults},
        {"mouse-sensitivity 1e999\n", false, defaults},
        {"scale 2\n" + std::string(3, '\0'), false, defaults},
    };
    for (const auto& c : cases) {
        // Every case starts from values far from the defaults (scale 3, fullscreen on, sensitivity
        // 7), so it passes only if the parser sets every field: a bad text must bring back all the
        // defaults, and a good one must also reset what it leaves out, as "fullscreen 1" ending
        // with scale 0 and sensitivity 1 shows.
        I_DisplaySettings parsed{3, true, 7};
        EXPECT_EQ(I_ParseDisplaySettings(c.text, parsed), c.good) << c.text;
        EXPECT_TRUE(parsed == c.expected) << c.text;
    }
}

TEST(DisplaySettings, WhatIsWrittenReadsBack)
{
    // Every field differs from its default, and 0.1 has no exact binary form, so the written text
    // must carry enough digits for the comparison to accept what is read back.
    const I_DisplaySettings kept{5, true, 0.1, true};
    I_DisplaySettings read;
    ASSERT_TRUE(I_ParseDisplaySettings(I_FormatDisplaySettings(kept), read));
    EXPECT_TRUE(read == kept);
}

TEST(DisplaySettings, TheUserFileIsLoadedAndABadOrHugeOneGivesTheDefaults)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    session.WriteUser("display.cfg", "scale 3\nfullscreen 1\n");
    I_LoadDisplaySettings();
    EXPECT_TRUE((displaySettings == I_DisplaySettings{3, true, 1}));
    session.WriteUser("display.cfg", "scale three\n");
    I_LoadDisplaySettings();
    EXPECT_TRUE(displaySettings == I_DisplaySettings{});
    // A valid first line followed by a mebibyte of blank lines, which on their own are accepted,
    // so only the file's size can make this load fall back to the defaults.
    session.WriteUser("display.cfg", "scale 3\n" + std::string(1 << 20, '\n'));
    I_LoadDisplaySettings();
    EXPECT_TRUE(displaySettings == I_DisplaySettings{});
}

TEST(DisplaySettings, TheSensitivityOptionIsKeptAndScalesTheMouseWithoutLosingFractions)
{
    I_Options opts;
    opts.mouseSensitivity = 0.5;
    // The script moves the mouse 3, 3 and -1 pixels at 10, 20 and 30 ms; at sensitivity 0.5 those
    // become 1.5, 1.5 and -0.5.
    HeadlessSession session(opts, "10 mouse 3 0\n20 mouse 3 0\n30 mouse -1 0\n");
    ASSERT_TRUE(session.ok);
    // The sensitivity given as an option is already in the user's settings file once the session
    // is up.
    EXPECT_NE(ReadText(session.dir + "/user/display.cfg").find("mouse-sensitivity 0.5\n"),
              std::string::npos);
    I_WaitTicks(I_GetTicks(), 15);
    EXPECT_EQ(MouseX(), 1);   // 1.5 pixels: one now, the half later
    I_WaitTicks(I_GetTicks(), 10);
    // 1.5 from the second move plus the half left over from the first makes 2.
    EXPECT_EQ(MouseX(), 2);
    I_WaitTicks(I_GetTicks(), 10);
    EXPECT_EQ(MouseX(), 0);   // half a pixel back
    session.Finish();
    // displaySettings is a global that outlives the session, so it is put back to the defaults for
    // the tests that follow.
    displaySettings = I_DisplaySettings{};
}

TEST(DisplaySettings, F4SwitchesTheScalingAndKeepsItForLaterRuns)
{
    HeadlessSession session({}, "100 tap F4\n300 tap F4\n500 tap F4\n");
    ASSERT_TRUE(session.ok);
    const std::string file = session.dir + "/user/display.cfg";
    // The taps come at 100, 300 and 500 ms and each pass waits 200 ms, so the checks fall at 200,
    // 400 and 600 ms, each just after one tap: fit goes on, off, on, and the file follows each
    // time.
    for (bool fit : {true, false, true}) {
        I_WaitTicks(I_GetTicks(), 200);
        EXPECT_EQ(displaySettings.fit, fit);
        EXPECT_NE(ReadText(file).find(fit ? "fit 1\n" : "fit 0\n"), std::string::npos) << ReadText(file);
    }
    session.Finish();
    displaySettings = I_DisplaySettings{};
}
