// The main menu, the options and the controls, the difficulty question, the pause and the
// exit confirmation, walked headless the way a player takes them.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screens/options.h"
#include "screens_a/walk_support.h"

namespace {

TEST(MainMenu, ThePromptOpensTheBoxWithItsSoundAndTheHighlightMovesOncePerPress)
{
    // The press that opens the box also acts on the menu, as the later sound lists show, so the
    // three presses give the opening and three moves; the first, held for over a second, still
    // moves the highlight only once.
    const GameRun run = Walk({{MENU_READY_MS, "key DOWN down"}, {2500, "key DOWN up"}, {2700, "tap DOWN"},
                              {2900, "tap UP"}},
                             3500);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string events = run.Read("events.txt");
    // The backslash in the path is written doubled in the log, and each of those is doubled again
    // in the C++ literal.
    EXPECT_TRUE(Has(events, "\"op\": \"open\", \"path\": \"midi\\\\dand27.mid\"")) << events;
    EXPECT_EQ(Sounds(run), (std::vector<std::string>{"6:0", "4:0", "4:0", "4:0"}));
}

// Uncovering the window shows what it showed: the menu is not drawn afresh without its box.
TEST(MainMenu, AnUncoveredWindowShowsTheBoxItShowed)
{
    // The '@' names are files in the run's own folder, read back afterwards through Read.
    const std::vector<std::string> args = {"--skip-intro", "--screenshot", "@shown.png", "--frame-log", "@frames.txt"};
    // Both runs differ only in the expose at 2500 ms, so any difference in frames or picture comes
    // from uncovering the window.
    const GameRun covered = RunGame(Script({{2500, "expose"}}), 3500, args);
    const GameRun left = RunGame(Script({}), 3500, args);
    ASSERT_EQ(covered.exitCode, 0) << covered.output;
    EXPECT_EQ(covered.Read("frames.txt"), left.Read("frames.txt"));
    // Without this, two missing screenshots would compare equal and pass.
    EXPECT_FALSE(covered.Read("shown.png").empty());
    EXPECT_EQ(covered.Read("shown.png"), left.Read("shown.png"));
}

TEST(MainMenu, EscapeOnThePromptOpensTheBoxRatherThanTheExitConfirmation)
{
    // The run goes on to 2000 ms so that a confirmation, or any other sound after the opening,
    // would still be logged.
    const GameRun run = RunGame("700 tap ESCAPE\n", 2000, {"--skip-intro", "--event-log", "@events.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Sounds(run), (std::vector<std::string>{"6:0"}));
}

TEST(MainMenu, UpFromTheFirstItemWrapsToExitWhoseConfirmationEndsTheProgram)
{
    // The run is allowed 8000 ms, so an end well before that can only come from the program
    // quitting by itself after Y.
    const GameRun run = Walk({{MENU_READY_MS, "tap UP"}, {1800, "tap RETURN"}, {2600, "tap Y"}}, 8000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Moved, the confirmation opens and closes, the program shuts down.
    EXPECT_EQ(Sounds(run), (std::vector<std::string>{"6:0", "4:0", "6:0", "7:0", "37:0"}));
    // The last logged event falls before the limit, so the program stopped rather than being cut
    // off.
    EXPECT_LT(LastEventMs(run), 8000);
}

TEST(MainMenu, DownSixTimesComesBackToOnePlayer)
{
    std::vector<Step> steps;
    // Six moves through the six items come back to the first; its Return opens the difficulty
    // question and the Return at 3400 ms accepts the choice shown.
    Taps(MENU_READY_MS, 200, {"DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "RETURN"}, steps);
    steps.push_back({3400, "tap RETURN"});
    const GameRun run = Walk(steps, 5000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string stats = run.Read("stats.json");
    EXPECT_TRUE(Has(stats, "\"mode\": 2")) << stats;  // the difficulty question led to a game
}

TEST(MainMenu, LoadingWithoutASavedGameOnlySaysSo)
{
    const std::vector<std::string> log = {"--frame-log", "@frames.txt"};
    // The two runs differ only in the Return on the load item, so their frame logs can be compared
    // for the message alone.
    const GameRun chosen = Walk({{MENU_READY_MS, "tap DOWN"}, {1800, "tap RETURN"}}, 3000, log);
    const GameRun highlighted = Walk({{MENU_READY_MS, "tap DOWN"}}, 3000, log);
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
    EXPECT_EQ(Sounds(chosen), (std::vector<std::string>{"6:0", "4:0"}));
    // No level music means no game was started.
    EXPECT_FALSE(Has(chosen.Read("events.txt"), "Level1.mid"));
    // The message is the only difference on the screen.
    const std::string a = chosen.Read("frames.txt"), b = highlighted.Read("frames.txt");
    // The search starts one character before the end, skipping the final character (for the log's
    // closing newline that is the line break), so each substring is the last space-separated
    // field: for a log ending "... 17 ab\n" it is " ab\n".
    EXPECT_NE(a.substr(a.rfind(' ', a.size() - 2)), b.substr(b.rfind(' ', b.size() - 2)));
}

TEST(MainMenu, ASavedGameIsLoadedFromTheMenu)
{
    // The first two Returns take the first item into a game at the default difficulty, as in the
    // game test below; F2 saves, then Escape and Y leave for the menu.
    const GameRun run = Walk({{MENU_READY_MS, "tap RETURN"},
                              {2300, "tap RETURN"},
                              {4000, "tap F2"},  // saved, then left
                              {5000, "tap ESCAPE"},
                              {5600, "tap Y"},
                              {7500, "tap RETURN"},  // the menu again
                              {8500, "tap DOWN"},
                              {8800, "tap RETURN"}},
                             11000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> sounds = Sounds(run);
    // One game start for the game played and one for the game loaded.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "31:0"), 2);
    // Down to the load item, which starts the game at once.
    const auto down = std::find(sounds.rbegin(), sounds.rend(), "4:0");
    ASSERT_NE(down, sounds.rend());
    ASSERT_NE(down, sounds.rbegin());
    // The sound right after the move to the load item is a game start, so loading opens no box or
    // question first.
    EXPECT_EQ(*(down - 1), "31:0");
    EXPECT_TRUE(Has(run.Read("stats.json"), "\"mode\": 2"));
}

TEST(MainMenu, TheSecretWordOpensTheDevelopmentMenuAndAWrongLetterSpoilsIt)
{
    // The second case spoils the word with Q and never starts it again; the third spoils an early
    // start, then types the whole word, so the spoiled letters do not block a fresh attempt.
    const struct {
        std::vector<std::string> letters;
        bool opens;
    } cases[] = {
        {{"T", "A", "L", "T", "R", "I", "X"}, true},
        {{"T", "A", "L", "Q", "T", "R", "I", "X"}, false},
        {{"T", "A", "Q", "T", "A", "L", "T", "R", "I", "X"}, true},
    };
    for (const auto& c : cases) {
        std::vector<Step> steps;
        Taps(MENU_READY_MS, 150, c.letters, steps);
        const GameRun run = Walk(steps, 4000);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The development menu is recognised only by its sound in the event log.
        EXPECT_EQ(Has(run.Read("events.txt"), "yay.wav"), c.opens) << c.letters.size() << " letters";
    }
}

// Each answer to the exit confirmation opened with Escape from the menu.
TEST(ExitConfirmation, EscapeAndNoKeepTheProgramYesEndsIt)
{
    // Return or Space alone keep the program, so the highlight starts on No; one Left moves it to
    // Yes, and a following Right brings it back.
    const struct {
        std::vector<std::string> keys;
        bool ends;
    } cases[] = {
        {{"ESCAPE"}, false}, {{"N"}, false},          {{"RETURN"}, false}, {{"SPACE"}, false},
        {{"Y"}, true},       {{"LEFT", "RETURN"}, true}, {{"LEFT", "SPACE"}, true}, {{"LEFT", "ESCAPE"}, false},
        {{"LEFT", "RIGHT", "RETURN"}, false},
    };
    for (const auto& c : cases) {
        std::vector<Step> steps = {{MENU_READY_MS, "tap ESCAPE"}};
        Taps(2200, 200, c.keys, steps);
        const GameRun run = Walk(steps, 6000);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> sounds = Sounds(run);
        // The shutdown sound has to be the last one logged, not merely present.
        const bool ended = !sounds.empty() && sounds.back() == "37:0";
        EXPECT_EQ(ended, c.ends) << c.keys.back() << " after " << c.keys.size() - 1 << " moves";
        // Every ending case must also stop before the 6000 ms limit, and no keeping case may.
        EXPECT_EQ(LastEventMs(run) < 6000, c.ends);
    }
}

TEST(Options, EveryOptionChangedTakesEffectAndIsSavedOnLeaving)
{
    std::vector<Step> steps;
    // Three moves from the first item reach the options, whose box Return opens.
    Taps(MENU_READY_MS, 200, {"DOWN", "DOWN", "DOWN", "RETURN"}, steps);
    // Each row in turn: device, device, shadows off, stereo reversed, sound 90, music off.
    Taps(3200, 200, {"RIGHT", "DOWN", "RIGHT", "DOWN", "LEFT", "DOWN", "RIGHT", "DOWN", "LEFT", "DOWN", "LEFT", "DOWN",
                     "RETURN"},
         steps);
    // Back in the menu, the exit confirmation's Left sounds on the right with reversed stereo.
    steps.push_back({7000, "tap ESCAPE"});
    steps.push_back({7600, "tap LEFT"});
    const GameRun run = Walk(steps, 8500);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The saved fields follow the rows in order: each device moved once to the right to 2, shadows
    // 0, stereo 2, sound 90, music 0.
    EXPECT_EQ(run.Read("vexa.cfg"), "2 2 0 2 90 0");
    const std::vector<std::string> sounds = Sounds(run);
    const std::vector<std::string> expected = {
        "6:0", "4:0", "4:0", "4:0", "6:0",  // to the options item, the box opens
        "3:5000", "4:0", "3:5000", "4:0",   // the two devices, to the right
        "3:-5000", "4:0",                   // shadows, to the left
        "3:-5000", "4:0",                   // stereo reversed: its own click already reversed
        "3:5000", "4:0", "3:5000", "4:0",   // sound and music, to the left but reversed
        "7:0",                              // the box closes
        "6:0", "4:5000",                    // the exit confirmation: Yes sounds on the right
    };
    EXPECT_EQ(sounds, expected);
    // Turning the music off closes the menu music at once rather than on leaving the options.
    EXPECT_TRUE(Has(run.Read("events.txt"), "\"op\": \"close\", \"path\": \"midi\\\\dand27.mid\""));
}

TEST(Options, TheInputRowsOfferOnlyTheDevicesThisMachineHas)
{
    const struct {
        std::vector<std::string> extra;
        std::vector<Step> plugs;  // while the options are open
        const char* saved;
        int clicks;
    } cases[] = {
        {{}, {}, "2 1 1 1 100 100", 1},              // Keyboard, Mouse and no further
        {{"--gamepad"}, {}, "4 1 1 1 100 100", 2},   // Mouse straight to Gamepad
        {{}, {{2900, "plug gamepad"}}, "4 1 1 1 100 100", 2},              // plugged in, offered at once
        {{"--gamepad"}, {{2900, "unplug gamepad"}}, "2 1 1 1 100 100", 1}, // pulled out, no longer
    };
    for (const auto& c : cases) {
        std::vector<Step> steps = c.plugs;
        Taps(MENU_READY_MS, 200, {"DOWN", "DOWN", "DOWN", "RETURN"}, steps);
        Taps(3200, 500, {"RIGHT", "RIGHT", "ESCAPE"}, steps);
        const GameRun run = Walk(steps, 6000, c.extra);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Leaving with Escape still saves the choice made.
        EXPECT_EQ(run.Read("vexa.cfg"), c.saved);
        const std::vector<std::string> sounds = Sounds(run);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "3:5000"), c.clicks);
    }
}

TEST(Game, OnePlayerOnNormalPausesResumesAndLeavesThroughTheExitConfirmation)
{
    const GameRun run = Walk({{MENU_READY_MS, "tap RETURN"},
                              {2300, "tap RETURN"},  // Normal
                              {4000, "tap P"},
                              {5000, "tap P"},
                              {6000, "tap ESCAPE"},
                              {6600, "tap Y"}},
                             8000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> sounds = Sounds(run);
    const std::vector<std::string> start = {"6:0", "6:0", "7:0", "31:0"};
    ASSERT_GE(sounds.size(), start.size());
    // Two box openings (the menu, then the difficulty question), one closing and the game's start
    // begin the run.
    EXPECT_EQ(std::vector<std::string>(sounds.begin(), sounds.begin() + 4), start);
    // Pause, resume, the confirmation opens and closes.
    EXPECT_EQ(Ids(GameBoxes(run)), (std::vector<std::string>{"6:0", "7:0", "6:0", "7:0"}));
    const std::string stats = run.Read("stats.json");
    EXPECT_TRUE(Has(stats, "\"mode\": 1")) << stats;  // back in the menu
    // The default difficulty is saved as 3; in the two-player test one Right from it gives 4.
    EXPECT_TRUE(Has(stats, "\"difficulty\": 3")) << stats;
    const std::string events = run.Read("events.txt");
    // The menu music is logged again after the level music first appears, so leaving the game
    // brings it back.
    EXPECT_GT(events.rfind("\"path\": \"midi\\\\dand27.mid\""), events.find("Level1.mid")) << events;
}

TEST(Game, TwoPlayersAreAskedInTurnAndEachKeepsHisDifficulty)
{
    // Two moves reach the two-player item; each player's question starts on the same default, so
    // player 2's two Lefts give 1 while player 1's Right gave 4.
    const GameRun run = Walk({{MENU_READY_MS, "tap DOWN"},
                              {1700, "tap DOWN"},
                              {1900, "tap RETURN"},
                              {2500, "tap RIGHT"},  // player 1: Hard
                              {3000, "tap RETURN"},
                              {4100, "tap LEFT"},  // player 2: Easy, then Very Easy
                              {4600, "tap LEFT"},
                              {5100, "tap RETURN"}},
                             7000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string stats = run.Read("stats.json");
    EXPECT_TRUE(Has(stats, "\"mode\": 2")) << stats;
    const size_t first = stats.find("\"difficulty\": 4}");
    EXPECT_NE(first, std::string::npos) << stats;
    // Player 1's difficulty is written before player 2's, so the order shows who got which.
    EXPECT_GT(stats.find("\"difficulty\": 1}"), first) << stats;
    const std::vector<std::string> sounds = Sounds(run);
    EXPECT_EQ(std::vector<std::string>(sounds.begin(), sounds.begin() + 11),
              (std::vector<std::string>{"6:0", "4:0", "4:0", "6:0", "3:5000", "7:0", "6:0", "3:-5000", "3:-5000",
                                        "7:0", "31:0"}));
}

TEST(Game, LeftAndRightInOneFrameLeaveTheDifficultyAndItsFieldWhereTheyWere)
{
    const std::vector<std::string> shot = {"--screenshot", "@shot.png"};
    const GameRun still = Walk({{MENU_READY_MS, "tap RETURN"}}, 3200, shot);
    const GameRun both = Walk({{MENU_READY_MS, "tap RETURN"},
                               {2300, "key LEFT down"},
                               {2300, "key RIGHT down"},
                               {2400, "key LEFT up"},
                               {2400, "key RIGHT up"}},
                              3200, shot);
    ASSERT_EQ(both.exitCode, 0) << both.output;
    // Both clicks sound, left then right, yet the result must equal a run with no press.
    EXPECT_EQ(Sounds(both), (std::vector<std::string>{"6:0", "6:0", "3:-5000", "3:5000"}));
    // Any change of level, even one undone within the frame, would show in the screenshot.
    EXPECT_EQ(both.Read("shot.png"), still.Read("shot.png")) << "the field shows another level than the choice";
}

TEST(Game, CancellingTheDifficultyLeavesTheMenuWithNoGamePending)
{
    const GameRun run =
        Walk({{MENU_READY_MS, "tap RETURN"}, {2300, "tap RIGHT"}, {2800, "tap ESCAPE"}, {3600, "tap DOWN"}}, 4500);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Escape closes the question and the box; the move sound after it shows the menu is answering
    // keys again.
    EXPECT_EQ(Sounds(run), (std::vector<std::string>{"6:0", "6:0", "3:5000", "7:0", "4:0"}));
    EXPECT_FALSE(Has(run.Read("events.txt"), "Level1.mid"));
}

TEST(Game, AWindowThatLosesTheFocusPausesTheGame)
{
    const GameRun run =
        Walk({{MENU_READY_MS, "tap RETURN"}, {2300, "tap RETURN"}, {4000, "focus-lost"}, {5000, "tap SPACE"}}, 6000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Ids(GameBoxes(run)), (std::vector<std::string>{"6:0", "7:0"}));
    // The focus loss pauses rather than ends the game, and Space closes the pause.
    EXPECT_TRUE(Has(run.Read("stats.json"), "\"mode\": 2"));
}

// Player 1 on the keyboard or (chosen in the options) the mouse, paused with P in a game.
TEST(Game, ThePauseEndsWithAKeyOrThePlayersOwnButton)
{
    const struct {
        bool mouse;
        std::vector<Step> input;
        bool closes;
    } cases[] = {
        {false, {{9000, "tap P"}}, true},
        {false, {{9000, "tap ESCAPE"}}, true},
        {false, {{9000, "button 0 down"}, {9100, "button 0 up"}}, false},
        {true, {{9000, "button 0 down"}, {9100, "button 0 up"}}, true},
    };
    for (const auto& c : cases) {
        std::vector<Step> steps;
        // From the menu into the options; for the mouse case one Right turns player 1's device to
        // Mouse before Escape saves and leaves.
        Taps(MENU_READY_MS, 200, {"DOWN", "DOWN", "DOWN", "RETURN"}, steps);
        if (c.mouse)
            steps.push_back({3200, "tap RIGHT"});
        Taps(3700, 200, {"ESCAPE"}, steps);
        // Three Ups from the options item return to the first item; its Return and the one at 6100
        // ms start a game, paused with P at 8000 ms.
        Taps(4700, 200, {"UP", "UP", "UP", "RETURN"}, steps);
        Taps(6100, 200, {"RETURN"}, steps);
        steps.push_back({8000, "tap P"});
        steps.insert(steps.end(), c.input.begin(), c.input.end());
        const GameRun run = Walk(steps, 10000);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // A mouse button closes the pause only when player 1 steers with the mouse; for a keyboard
        // player the box stays open.
        const std::vector<std::string> expected = c.closes ? std::vector<std::string>{"6:0", "7:0"}
                                                           : std::vector<std::string>{"6:0"};
        EXPECT_EQ(Ids(GameBoxes(run)), expected) << (c.mouse ? "mouse " : "keyboard ") << c.input[0].event;
    }
}

TEST(Game, APStillHeldWhenThePauseBoxHasGrownClosesItAtOnce)
{
    const GameRun run = Walk({{MENU_READY_MS, "tap RETURN"}, {2300, "tap RETURN"}, {4000, "key P down"},
                              {4500, "key P up"}},
                             6000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Sound> boxes = GameBoxes(run);
    ASSERT_EQ(Ids(boxes), (std::vector<std::string>{"6:0", "7:0"}));
    // The box closes before P is released at 4500 ms, so a key still held once the box has grown
    // counts as a press.
    EXPECT_LT(boxes[1].ms, 4500);
}

}  // namespace

// The keys of a game set on the controls screen (C in the options), then played with: Fire
// becomes X (Move Left may not have it too), Pause Tab and Save S; D puts the defaults back.
TEST(Controls, KeysSetOnTheControlsScreenAreKeptAndPlayed)
{
    const struct {
        bool defaultsAgain;
        const char *pause, *save;  // the keys pressed in the game
        bool acted;
    } cases[] = {
        {false, "TAB", "S", true},
        {false, "P", "F2", false},
        {true, "P", "F2", true},
    };
    for (const auto& c : cases) {
        std::vector<Step> steps;
        Taps(MENU_READY_MS, 200, {"DOWN", "DOWN", "DOWN", "RETURN"}, steps);
        steps.push_back({3200, "tap C"});
        // The refused X for Move Left leaves it on LEFT, which the file check below relies on.
        Taps(3500, 200, {"DOWN", "DOWN", "RETURN", "X", "UP", "UP", "RETURN", "X"}, steps);
        Taps(5100, 200, {"DOWN", "DOWN", "DOWN", "RETURN", "TAB", "DOWN", "RETURN", "S"}, steps);
        if (c.defaultsAgain)
            steps.push_back({6800, "tap D"});
        // Escape held a while leaves the controls, not the options as well.
        steps.push_back({7000, "key ESCAPE down"});
        steps.push_back({7250, "key ESCAPE up"});
        steps.push_back({7400, "tap ESCAPE"});
        // Back in the menu on the options item, three Ups and Return open the difficulty question,
        // answered at 9700 ms.
        Taps(8300, 200, {"UP", "UP", "UP", "RETURN"}, steps);
        steps.push_back({9700, "tap RETURN"});
        // The pause key is pressed twice a second apart, so a working key opens and closes the
        // box, giving two box sounds.
        Taps(12000, 1000, {c.pause, c.pause}, steps);
        steps.push_back({16000, std::string("tap ") + c.save});
        const GameRun run = Walk(steps, 17000);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string controls = run.Read("controls.cfg");
        const char* const lines[] = {"left   LEFT\n", "fire   X\n", "pause  TAB\n", "save   S\n"};
        for (const char* line : lines)
            EXPECT_EQ(Has(controls, line), !c.defaultsAgain || line == lines[0]) << controls;
        EXPECT_TRUE(Has(run.Read("stats.json"), "\"mode\": 2"));
        // In the second case P and F2 no longer belong to pause and save, so they neither pause
        // nor write a saved game.
        EXPECT_EQ(GameBoxes(run).size(), c.acted ? 2u : 0u) << c.pause;
        EXPECT_EQ(!run.Read("1.sav").empty(), c.acted) << c.save;
    }
}

// Why a key is refused is told beside "Exit to Options" and clear of it, however long the
// name of the action that has the key: in the box no row holds the hint's cyan less than
// four pixels after the label's orange.
TEST(Controls, ARefusalIsToldClearOfTheExitRow)
{
    // Each key already belongs to an action or is refused for its own use, so each press brings up
    // a refusal hint.
    for (const char* key : {"RIGHT", "F2", "SPACE", "HOME"}) {  // Move Right's, Save Game's, Fire's, its own use
        SCOPED_TRACE(key);
        std::vector<Step> steps;
        Taps(MENU_READY_MS, 200, {"DOWN", "DOWN", "DOWN", "RETURN"}, steps);
        steps.push_back({3200, "tap C"});
        Taps(3500, 300, {"RETURN", key}, steps);
        const GameRun run = Walk(steps, 4500, {"--screenshot", "@refused.png"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, run.Path("refused.png").c_str()));
        image.format = PNG_FORMAT_RGB;
        // The simplified libpng reader gives three bytes per pixel in RGB order, hence the stride
        // of 3 below.
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
        int rowsWithBoth = 0;
        for (int y = 0; y < int(image.height); y++) {
            int lastOrange = -1, firstCyan = -1;
            for (int x = OPTIONS_BOX_LEFT; x < OPTIONS_BOX_RIGHT; x++) {
                const uint8_t* p = &pixels[(size_t(y) * image.width + x) * 3];
                // Orange needs strong red and weak blue at least 100 apart, e.g. (200, 120, 40);
                // cyan needs weak red and strong green and blue, e.g. (80, 200, 200).
                if (p[0] > 160 && p[2] < 100 && p[0] - p[2] > 100)
                    lastOrange = x;
                else if (firstCyan < 0 && p[0] < 120 && p[1] > 150 && p[2] > 150)
                    firstCyan = x;
            }
            // If the hint's cyan started left of the label's last orange, the difference would be
            // negative and fail too, so this also checks the hint lies to the right.
            if (lastOrange >= 0 && firstCyan >= 0) {
                rowsWithBoth++;
                EXPECT_GE(firstCyan - lastOrange, 4) << "row " << y;
            }
        }
        // At least one row must hold both colours, or the gap check would pass with no hint drawn.
        EXPECT_GT(rowsWithBoth, 0) << "no hint beside the exit row";
    }
}

TEST(Controls, TheKeysAreListedAsTheFileWouldHoldThem)
{
    const struct {
        const char* file;
        const char* fireLine;
        bool note;
    } cases[] = {
        {nullptr, "fire   SPACE LCONTROL RCONTROL\n", false},
        {"fire LSHIFT\n", "fire   LSHIFT\n", false},
        {"fire LSHIFT\nleft LSHIFT\n", "fire   SPACE LCONTROL RCONTROL\n", true},
    };
    for (const auto& c : cases) {
        // With no script and a limit of 0 the run only lists the keys; its folder is reused for
        // the written file.
        GameRun run = RunGame("", 0, {"--list-controls"});
        if (c.file) {
            std::ofstream(run.Path("controls.cfg")) << c.file;
            // The second run reads the controls file from the first run's folder.
            run = RunGame("", 0, {"--list-controls", "--user-dir", run.dir});
        }
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Has(run.output, c.fireLine)) << run.output;
        EXPECT_TRUE(Has(run.output, "pause  P\n")) << run.output;
        // A key given to two actions makes the file invalid, so the defaults are listed with a
        // note instead.
        EXPECT_EQ(Has(run.output, "controls.cfg is not valid"), c.note) << run.output;
    }
}
