// Game controllers as keys: what each button stands for on the screens and in a game, the
// stick's directions with their dead zone, and the arcade name entry's characters with a
// held direction repeating.
#include <gtest/gtest.h>

#include <vector>

#include "common/headless_session.h"
#include "common/held_keys.h"
#include "platform/keys.h"
#include "platform/pad_keys.h"

namespace {

I_Options WithGamepad(bool gamepad = true)
{
    I_Options opts;
    opts.gamepadPresent = gamepad;
    opts.joystickPresent = !gamepad;
    return opts;
}

// The keys held after the virtual clock reaches ms.
std::vector<int> KeysAt(uint32_t ms)
{
    I_WaitTicks(I_GetTicks(), ms - I_GetTicks());
    return HeldKeys();
}

std::vector<int> CharsUntil(uint32_t ms)
{
    std::vector<int> chars;
    while (I_GetTicks() < ms) {
        I_WaitTicks(I_GetTicks(), 5);
        I_Message msg;
        while (I_PeekMessage(msg))
            if (msg.kind == I_MSG_CHAR)
                chars.push_back(msg.param);
    }
    return chars;
}

using Keys = std::vector<int>;

} // namespace

TEST(PadKeys, ButtonsStandForTheScreensKeysAndInAGameOnlyPauseAndEscape)
{
    struct Case {
        const char* button;
        Keys screens, game;
    };
    const Case cases[] = {
        {"a", {DIK_RETURN}, {}},          {"b", {DIK_ESCAPE}, {}},
        {"start", {DIK_RETURN}, {DIK_PAUSE}}, {"back", {DIK_ESCAPE}, {DIK_ESCAPE}},
        {"dpad-up", {DIK_UP}, {}},        {"dpad-down", {DIK_DOWN}, {}},
        {"dpad-left", {DIK_LEFT}, {}},    {"dpad-right", {DIK_RIGHT}, {}},
        {"x", {}, {}},                    {"right-shoulder", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string b = c.button;
        HeadlessSession session(WithGamepad(), "10 joybutton " + b + " down\n50 joybutton " + b + " up\n");
        ASSERT_TRUE(session.ok);
        EXPECT_EQ(KeysAt(5), Keys{});
        EXPECT_EQ(KeysAt(20), c.screens);
        I_SetControllerKeys(true, DIK_PAUSE);
        EXPECT_EQ(KeysAt(30), c.game);
        I_SetControllerKeys(false, DIK_P);
        EXPECT_EQ(KeysAt(60), Keys{});
    }
    // A joystick's buttons are no one's keys: its layout is its own.
    HeadlessSession session(WithGamepad(false), "10 joybutton a down\n");
    ASSERT_TRUE(session.ok);
    EXPECT_EQ(KeysAt(20), Keys{});
}

TEST(PadKeys, TheStickIsTheArrowsPastHalfWayAndLetsGoInsideAThird)
{
    HeadlessSession session(WithGamepad(), "10 joy 0.45 0\n20 joy 0.6 0.2\n30 joy 0.4 0\n40 joy 0.3 0\n"
                                           "50 joy -0.2 -0.9\n60 joy 0.7 0.8\n");
    ASSERT_TRUE(session.ok);
    EXPECT_EQ(KeysAt(15), Keys{});
    EXPECT_EQ(KeysAt(25), Keys{DIK_RIGHT});
    EXPECT_EQ(KeysAt(35), Keys{DIK_RIGHT});  // held on till it comes back inside a third
    EXPECT_EQ(KeysAt(45), Keys{});
    EXPECT_EQ(KeysAt(55), Keys{DIK_UP});     // the longer axis counts
    EXPECT_EQ(KeysAt(65), Keys{DIK_DOWN});
}

TEST(PadKeys, WhileCharactersAreCapturedTheControllerWritesArcadeStyle)
{
    HeadlessSession session(WithGamepad(), "0 joybutton a down\n100 joybutton a up\n"
                                           "200 joybutton dpad-up down\n700 joybutton dpad-up up\n"
                                           "800 joytap dpad-down\n900 joytap b\n1000 joytap dpad-right\n"
                                           "1100 joytap start\n1200 joytap back\n1300 joytap x\n");
    ASSERT_TRUE(session.ok);
    I_WaitTicks(I_GetTicks(), 50);
    // The bottom button was held before the capture began: it types nothing.
    I_SetCharCapture(true);
    const std::vector<int> chars = CharsUntil(1400);
    const std::vector<int> expected = {
        // Up held for half a second: at once, after 400 ms, then every 80 ms.
        I_CHAR_NEXT_LETTER, I_CHAR_NEXT_LETTER, I_CHAR_NEXT_LETTER,
        I_CHAR_PREVIOUS_LETTER, 8, I_CHAR_ACCEPT_LETTER, 13, 27,
    };
    EXPECT_EQ(chars, expected);
    I_SetCharCapture(false);
}

TEST(PadKeys, AGameControllersDpadSteersAsItsStick)
{
    HeadlessSession session(WithGamepad(), "10 joybutton dpad-left down\n");
    ASSERT_TRUE(session.ok);
    const int pad = I_OpenController(0);
    ASSERT_GE(pad, 0);
    I_SetControllerRange(pad, 0, -3, 3);
    I_WaitTicks(I_GetTicks(), 20);
    int x = 0, y = 0;
    uint8_t buttons[32];
    ASSERT_TRUE(I_ReadController(pad, &x, &y, buttons));
    EXPECT_EQ(x, -3);
    I_CloseController(pad);
}
