// Every screen with a gamepad alone, walked headless: from the intro through the options
// into a game, a name written arcade-style, a saved game loaded, the pause and the exit
// question in a game, and a pad pulled out and plugged in again during a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens/hiscore.h"
#include "screens_a/walk_support.h"

namespace fs = std::filesystem;

namespace {

// Presses of the pad's buttons one after the other.
std::string PadTaps(int fromMs, int spacingMs, const std::vector<std::string>& buttons)
{
    std::string script;
    for (size_t i = 0; i < buttons.size(); i++)
        script += std::to_string(fromMs + int(i) * spacingMs) + " joytap " + buttons[i] + "\n";
    return script;
}

// A run with a gamepad attached and player 1 steering with it (unless the settings say
// otherwise), in a user folder of its own that keeps the logs too.
GameRun PadRun(const std::string& script, int untilMs, std::vector<std::string> args,
               const char* settings = "4 1 1 1 100 100")
{
    char dir[] = "/tmp/taltrix-pad-XXXXXX";
    if (!mkdtemp(dir))
        return {};
    if (settings)
        std::ofstream(std::string(dir) + "/vexa.cfg") << settings;
    for (std::string& a : args)
        if (a[0] == '@')
            a = std::string(dir) + "/" + a.substr(1);
    for (const char* log : {"--event-log", "events.txt", "--stats", "stats.json"})
        args.push_back(log[0] == '-' ? log : std::string(dir) + "/" + log);
    args.insert(args.end(), {"--gamepad", "--user-dir", dir});
    GameRun run = RunGame(script, untilMs, args);
    fs::remove_all(run.dir);
    run.dir = dir;
    return run;
}

// The boxes that opened (6) and closed (7) in a game started from the command line.
std::vector<std::string> Boxes(const GameRun& run)
{
    std::vector<std::string> boxes = Sounds(run);
    std::erase_if(boxes, [](const std::string& id) { return id != "6:0" && id != "7:0"; });
    return boxes;
}

int Count(const std::string& text, const std::string& piece)
{
    int count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        count++;
    return count;
}

}  // namespace

TEST(Gamepad, AloneItTakesThePlayerFromTheIntroThroughTheOptionsIntoAGame)
{
    // Both splashes cut short, the menu opened, the options: player 1 on Gamepad (Keyboard,
    // Mouse, Gamepad), closed with B; one player on Hard; then the ball launched with A.
    const std::string script = PadTaps(500, 0, {"a"}) + PadTaps(1500, 0, {"start"}) + PadTaps(3000, 0, {"a"}) +
                               PadTaps(3800, 200, {"dpad-down", "dpad-down", "dpad-down", "a"}) +
                               PadTaps(5400, 500, {"dpad-right", "dpad-right"}) + PadTaps(6500, 0, {"b"}) +
                               PadTaps(7500, 200, {"dpad-up", "dpad-up", "dpad-up", "a"}) +
                               PadTaps(8700, 600, {"dpad-right", "a"}) + PadTaps(12000, 0, {"a"});
    const GameRun run = PadRun(script, 13000, {}, nullptr);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Read("vexa.cfg"), "4 1 1 1 100 100");
    const std::vector<std::string> sounds = Sounds(run);
    const std::vector<std::string> expected = {
        "1:0",  "2:0",                                  // the splashes
        "6:0",  "4:0", "4:0", "4:0", "6:0",             // the menu box, down to the options
        "3:5000", "3:5000", "7:0",                      // Mouse, Gamepad, closed
        "4:0",  "4:0", "4:0", "6:0", "3:5000", "7:0",   // up to one player, Hard
        "31:0", "35:0", "36:0", "10:2500",              // the game, ready, go, a capsule's block struck
    };
    EXPECT_EQ(sounds, expected);
    const std::string stats = run.Read("stats.json");
    EXPECT_TRUE(Has(stats, "\"mode\": 2")) << stats;
    EXPECT_TRUE(Has(stats, "\"difficulty\": 4}, {")) << stats;
    fs::remove_all(run.dir);
}

// A game lost on level 1, then the name: up and down cycle the letter under the cursor,
// right or A keeps it, B drops the letter shown, left takes back the last one kept, and
// Start ends the entry with the letter shown; A then closes the table.
TEST(Gamepad, WritesTheNameArcadeStyle)
{
    std::string script;
    for (int t = 3000; t <= 50000; t += 1500)
        script += PadTaps(t, 0, {"a"});
    script += PadTaps(60000, 300,
                      {"dpad-up", "dpad-up", "dpad-down", "dpad-right",  // A kept
                       "dpad-up", "dpad-up", "a",                        // B kept
                       "dpad-up", "b",                                   // A shown and dropped
                       "dpad-left",                                      // B taken back
                       "dpad-up", "dpad-up", "dpad-up", "start"});       // C shown, the end
    script += PadTaps(65500, 0, {"a"});
    const GameRun run = PadRun(script, 66500, {"--start-game", "--level", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string events = run.Read("events.txt");
    EXPECT_EQ(Count(events, "wavs\\\\click.wav"), 13);
    EXPECT_TRUE(Has(run.Read("stats.json"), "\"mode\": 1"));  // the table closed
    const std::string file = run.Read("scores.cfg");
    ASSERT_EQ(file.size(), size_t(HISCORE_FILE_BYTES));
    ResetHiScore();
    ParseHiScores(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    EXPECT_STREQ(hiScoreTable[0].name, "AC");
    ResetHiScore();
    fs::remove_all(run.dir);
}

TEST(Gamepad, LoadsTheSavedGameFromTheMenu)
{
    const GameRun saved = PadRun("4000 tap F2\n", 4500, {"--start-game", "--level", "2"});
    ASSERT_FALSE(saved.Read("1.sav").empty());
    const GameRun loaded = RunGame(PadTaps(700, 800, {"a", "dpad-down", "a"}), 4500,
                                   {"--skip-intro", "--gamepad", "--stats", "@stats.json", "--user-dir", saved.dir});
    const std::string stats = loaded.Read("stats.json");
    EXPECT_TRUE(Has(stats, "\"mode\": 2")) << stats;
    EXPECT_TRUE(Has(stats, "\"level\": 2")) << stats;
    fs::remove_all(saved.dir);
    fs::remove_all(loaded.dir);
}

// A keyboard player pauses with the pad's Start and ends the pause with it; Back asks to
// leave, the d-pad moves to Yes and A answers.
TEST(Gamepad, StartPausesAndBackAsksToLeaveWhateverThePlayersDevice)
{
    const std::string script = PadTaps(4000, 1000, {"start", "start", "back"}) + PadTaps(6600, 400, {"dpad-left", "a"});
    const GameRun run = PadRun(script, 9000, {"--start-game"}, "1 1 1 1 100 100");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Boxes(run), (std::vector<std::string>{"6:0", "7:0", "6:0", "7:0"}));
    EXPECT_TRUE(Has(run.Read("stats.json"), "\"mode\": 1"));  // left for the menu
    fs::remove_all(run.dir);
}

// The pad pulled out pauses the game with a note where once the program ended ("Can't read
// gamepad"); the game goes on when it is plugged in again, or when Enter hands the player
// the keyboard.
TEST(Gamepad, APadPulledOutPausesTheGameWithANoteUntilItIsBack)
{
    const struct {
        const char* what;
        std::string after;  // what happens once the pause is up
        bool padAgain;      // the lost ball at the end rumbles the pad
    } cases[] = {
        {"plugged in again", "6000 plug gamepad\n", true},
        {"the keyboard taken", "6000 tap RETURN\n", false},
    };
    const std::vector<std::string> args = {"--start-game", "--screenshot", "@paused.png"};
    const GameRun plainPause = PadRun("5000 tap P\n", 5600, args);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string script = "5000 unplug gamepad\n" + c.after;
        const GameRun paused = PadRun(script, 5600, args);
        ASSERT_EQ(paused.exitCode, 0) << paused.output;
        EXPECT_TRUE(Has(paused.Read("stats.json"), "\"overlay\": 5"));
        EXPECT_NE(paused.Read("paused.png"), plainPause.Read("paused.png")) << "no note over the game";

        // The ball launches by itself and is lost at about 8 s.
        const GameRun run = PadRun(script, 9000, {"--start-game"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string events = run.Read("events.txt");
        EXPECT_FALSE(Has(events, "\"box\"")) << events;
        EXPECT_EQ(Boxes(run), (std::vector<std::string>{"6:0", "7:0"}));
        const std::string stats = run.Read("stats.json");
        EXPECT_TRUE(Has(stats, "\"mode\": 2, \"overlay\": -1")) << stats;
        EXPECT_TRUE(Has(events, "Undrfall.wav"));
        EXPECT_EQ(Has(events, "\"rumble\", \"controller\": 1"), c.padAgain) << events;
        fs::remove_all(paused.dir);
        fs::remove_all(run.dir);
    }
    fs::remove_all(plainPause.dir);
}
