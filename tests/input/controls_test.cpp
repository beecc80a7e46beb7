// The keys of a game: the file read with bounds and a bad one giving the defaults, what is
// written reading back, and a key refused where it would do two things.
#include "input/controls.h"

#include <gtest/gtest.h>

#include <string>

#include "common/headless_session.h"
#include "platform/keys.h"

namespace {

struct Binding {
    int action;
    std::initializer_list<uint8_t> keys;
};

// The defaults with some actions given other keys.
ControlKeys With(std::initializer_list<Binding> bindings)
{
    ControlKeys controls = defaultControls;
    for (const Binding& b : bindings) {
        std::fill(std::begin(controls.keys[b.action]), std::end(controls.keys[b.action]), 0);
        std::copy(b.keys.begin(), b.keys.end(), controls.keys[b.action]);
    }
    return controls;
}

TEST(Controls, FilesGoodAndBad)
{
    const struct {
        std::string text;
        bool good;
        ControlKeys expected;
    } cases[] = {
        {"", true, defaultControls},
        {"# only a comment\n\n   \n", true, defaultControls},
        // A line left out keeps its default; any order, any spacing, Windows line ends.
        {"fire  X\r\nleft A\r\n", true, With({{CONTROL_FIRE, {DIK_X}}, {CONTROL_LEFT, {DIK_A}}})},
        {"pause TAB RSHIFT NUMPAD0", true, With({{CONTROL_PAUSE, {DIK_TAB, DIK_RSHIFT, DIK_NUMPAD0}}})},
        // Moving a default key away frees it for another action in the same file.
        {"fire X\nleft SPACE", true, With({{CONTROL_FIRE, {DIK_X}}, {CONTROL_LEFT, {DIK_SPACE}}})},
        // Anything wrong gives every default, not just the wrong line's.
        {"left A\njump B\n", false, defaultControls},
        {"left KEY_A\n", false, defaultControls},
        {"left a\n", false, defaultControls},
        {"left A\nleft B\n", false, defaultControls},
        {"left\n", false, defaultControls},
        {"fire A B C D\n", false, defaultControls},
        {"fire A A\n", false, defaultControls},
        {"pause ESCAPE\n", false, defaultControls},
        {"save F10\n", false, defaultControls},
        {"load F12\n", false, defaultControls},
        {"left HOME\n", false, defaultControls},
        {"left A\nright A\n", false, defaultControls},
        {"pause SPACE\n", false, defaultControls},  // fire keeps Space
        {"left A" + std::string(3, '\0') + "\n", false, defaultControls},
    };
    for (const auto& c : cases) {
        ControlKeys parsed = With({{CONTROL_SAVE, {DIK_Q}}});
        std::string error;
        EXPECT_EQ(ParseControls(c.text, parsed, error), c.good) << c.text;
        EXPECT_TRUE(parsed == c.expected) << c.text;
        EXPECT_EQ(error.empty(), c.good) << c.text << ": " << error;
    }
}

TEST(Controls, WhatIsWrittenReadsBack)
{
    const ControlKeys custom =
        With({{CONTROL_FIRE, {DIK_LSHIFT, DIK_NUMPADENTER, DIK_BACKSLASH}}, {CONTROL_LEFT, {DIK_A}}});
    for (const ControlKeys& kept : {defaultControls, custom}) {
        ControlKeys read = {};
        std::string error;
        ASSERT_TRUE(ParseControls(FormatControls(kept), read, error)) << error;
        EXPECT_TRUE(read == kept);
    }
}

TEST(Controls, AKeyIsRefusedWhereItWouldDoTwoThings)
{
    const struct {
        int action;
        uint8_t key;
        BindResult result;
        int taken;
    } cases[] = {
        {CONTROL_LEFT, DIK_A, BIND_OK, -1},
        {CONTROL_FIRE, DIK_LCONTROL, BIND_OK, -1},  // one of its own keys becomes its only one
        {CONTROL_LEFT, DIK_SPACE, BIND_TAKEN, CONTROL_FIRE},
        {CONTROL_SAVE, DIK_F3, BIND_TAKEN, CONTROL_LOAD},
        {CONTROL_PAUSE, DIK_ESCAPE, BIND_RESERVED, -1},
        {CONTROL_PAUSE, DIK_F11, BIND_RESERVED, -1},
        {CONTROL_PAUSE, 0x7F, BIND_RESERVED, -1},  // no key has that code
    };
    for (const auto& c : cases) {
        ControlKeys controls = defaultControls;
        int taken = -1;
        EXPECT_EQ(BindControl(controls, c.action, c.key, &taken), c.result) << int(c.key);
        EXPECT_EQ(taken, c.taken) << int(c.key);
        const ControlKeys expected = c.result == BIND_OK ? With({{c.action, {c.key}}}) : defaultControls;
        EXPECT_TRUE(controls == expected) << int(c.key);
    }
}

TEST(Controls, TheUserFileIsLoadedAndABadOneGivesTheDefaultsWithANote)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    LoadControls();
    EXPECT_TRUE(controlKeys == defaultControls);
    // Only the head of a huge file is read.
    session.WriteUser("controls.cfg", "left A\n" + std::string(1 << 20, '#'));
    LoadControls();
    EXPECT_TRUE(controlKeys == With({{CONTROL_LEFT, {DIK_A}}}));
    uint8_t keys[256] = {};
    keys[DIK_A] = 0x80;
    EXPECT_TRUE(ControlDown(keys, CONTROL_LEFT));
    EXPECT_FALSE(ControlDown(keys, CONTROL_RIGHT));

    for (const char* bad : {"left A\nright A\n", "left A\nright B\njump C\n"}) {
        session.WriteUser("controls.cfg", bad);
        testing::internal::CaptureStderr();
        LoadControls();
        const std::string note = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(controlKeys == defaultControls);
        EXPECT_NE(note.find("controls.cfg"), std::string::npos) << note;
    }
    controlKeys = defaultControls;
}

}  // namespace
