// The headless input script: what a good script turns into, and every kind of bad line
// refused with its line number before the run starts.
#include <gtest/gtest.h>

#include "platform/headless/script.h"
#include "platform/keys.h"

using headless::ParseScript;
using headless::ScriptEvent;

namespace {

// One event a script should give: when, what, which key or button or device, pressed or not.
struct Expected {
    uint64_t ms;
    ScriptEvent::Kind kind;
    // The key's DIK code, the character, the button number or the device (0 for gamepad, 1 for
    // joystick in the plug events below); 0 where the kind has none.
    int code;
    bool down;
};

// The array's size N is the expected count; when the sizes differ the fatal failure ends only this
// helper, so callers that must stop wrap it in ASSERT_NO_FATAL_FAILURE.
template <size_t N>
void ExpectEvents(const std::vector<ScriptEvent>& events, const Expected (&expected)[N])
{
    ASSERT_EQ(events.size(), N);
    for (size_t i = 0; i < N; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].ms, expected[i].ms);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_EQ(events[i].code, expected[i].code);
        EXPECT_EQ(events[i].down, expected[i].down);
    }
}

}  // namespace

TEST(Script, EventsComeOutInTimeOrderWithTapsAndTextSpreadOut)
{
    // Comments, blank lines, a trailing comment, a CRLF ending and times out of order are all
    // accepted.
    const std::string text =
        "# a comment line\n"
        "\n"
        "100 tap RETURN   # the menu\n"
        "120 key LEFT down\r\n"
        "130 text ab\n"
        "10 mouse -3 4\n"
        "200 joy -1.0 0.5\n"
        "300 joybutton 31 down\n"
        "300 button 3 up\n"
        "400 focus-lost\n"
        "450 expose\n"
        "500 quit\n";
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseScript(text, "run.txt", events, error)) << error;

    // Events are sorted by time, so the mouse move at 10 comes first. A tap is a press and a
    // release 60 ms later (RETURN up at 160), and text gives one character every 30 ms ('b' at
    // 160). Events at one time keep the order of their lines, as at 160 and 300.
    const Expected expected[] = {
        {10, ScriptEvent::MOUSE_MOVE, 0, false},  {100, ScriptEvent::KEY, DIK_RETURN, true},
        {120, ScriptEvent::KEY, DIK_LEFT, true},  {130, ScriptEvent::CHAR, 'a', false},
        {160, ScriptEvent::KEY, DIK_RETURN, false}, {160, ScriptEvent::CHAR, 'b', false},
        {200, ScriptEvent::JOY_MOVE, 0, false},   {300, ScriptEvent::JOY_BUTTON, 31, true},
        {300, ScriptEvent::MOUSE_BUTTON, 3, false}, {400, ScriptEvent::FOCUS_LOST, 0, false},
        {450, ScriptEvent::EXPOSE, 0, false},     {500, ScriptEvent::QUIT, 0, false},
    };
    ASSERT_NO_FATAL_FAILURE(ExpectEvents(events, expected));
    EXPECT_EQ(events[0].dx, -3);
    EXPECT_EQ(events[0].dy, 4);
    EXPECT_DOUBLE_EQ(events[6].x, -1.0);
    EXPECT_DOUBLE_EQ(events[6].y, 0.5);
}

TEST(Script, ControllerButtonsGoByNumberOrNameAndControllersComeAndGo)
{
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseScript("0 joybutton start down\n10 joytap dpad-left\n20 joybutton 4 up\n"
                            "30 unplug gamepad\n40 plug joystick\n",
                            "s", events, error))
        << error;
    // start and dpad-left are buttons 6 and 13; the joytap's release at 70 is sorted after the
    // plug at 40; unplug gamepad is device 0 up and plug joystick is device 1 down.
    const Expected expected[] = {
        {0, ScriptEvent::JOY_BUTTON, 6, true},  {10, ScriptEvent::JOY_BUTTON, 13, true},
        {20, ScriptEvent::JOY_BUTTON, 4, false}, {30, ScriptEvent::PLUG, 0, false},
        {40, ScriptEvent::PLUG, 1, true},       {70, ScriptEvent::JOY_BUTTON, 13, false},
    };
    ExpectEvents(events, expected);
}

TEST(Script, TextKeepsItsInnerSpaces)
{
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseScript("0 text A B  \n", "s", events, error)) << error;
    // The trailing spaces are dropped but the one between A and B stays, giving three characters:
    // A at 0, the space at 30 and B at 60.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].code, ' ');
    EXPECT_EQ(events[2].ms, 60u);
}

TEST(Script, BadLinesAreRefusedWithTheirLineNumber)
{
    struct Case {
        const char* line;
        const char* problem;
    };
    // Key names are the bare names, case and all, without the DIK_ prefix; controller button names
    // are case sensitive too; nan is refused as a joy position.
    const Case cases[] = {
        {"abc tap SPACE", "bad time \"abc\""},
        {"-5 tap SPACE", "bad time \"-5\""},
        {"100", "missing event"},
        {"100 jump", "unknown event \"jump\""},
        {"100 tap SPCAE", "unknown key \"SPCAE\""},
        {"100 tap space", "unknown key \"space\""},
        {"100 key DIK_SPACE down", "unknown key \"DIK_SPACE\""},
        {"100 key SPACE", "key takes 2 value(s)"},
        {"100 key SPACE pressed", "expected down or up, not \"pressed\""},
        {"100 tap", "tap takes 1 value(s)"},
        {"100 text", "text needs characters"},
        {"100 mouse 1", "mouse takes 2 value(s)"},
        {"100 mouse 1 x", "bad mouse motion"},
        {"100 button 4 down", "bad button \"4\" (0 to 3)"},
        {"100 joybutton 32 down", "bad button \"32\" (0 to 31)"},
        {"100 joybutton start", "joybutton takes 2 value(s)"},
        {"100 joybutton Start down", "bad button \"Start\" (0 to 31)"},
        {"100 joytap", "joytap takes 1 value(s)"},
        {"100 plug mouse", "plug takes gamepad or joystick"},
        {"100 unplug", "unplug takes 1 value(s)"},
        {"100 joy 1.5 0", "joy position must lie in -1.0..1.0"},
        {"100 joy nan 0", "joy position must lie in -1.0..1.0"},
        {"100 quit now", "quit takes 0 value(s)"},
        {"100 focus-lost 1", "focus-lost takes 0 value(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<ScriptEvent> events;
        std::string error;
        const std::string text = "0 tap SPACE\n# fine so far\n" + std::string(c.line) + "\n9 quit\n";
        EXPECT_FALSE(ParseScript(text, "moves.txt", events, error));
        EXPECT_EQ(error, std::string("script moves.txt:3: ") + c.problem);
        // A refused script leaves no events behind, not even those of its good lines.
        EXPECT_TRUE(events.empty());
    }
}
