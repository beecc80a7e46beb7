// Recording a game and playing it again: the same input gives the same game, to the last
// frame, whatever the replay is given besides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/tape_settings.h"
#include "common/run_game.h"
#include "platform/keys.h"
#include "platform/replay.h"
#include "screens/hiscore.h"

namespace {

// The last line of the frame log: the time and hash of the last frame shown.
std::string LastFrame(const GameRun& run)
{
    std::string log = run.Read("frames.txt");
    while (!log.empty() && log.back() == '\n')
        log.pop_back();
    return log.substr(log.find_last_of('\n') + 1);
}

struct Played {
    std::string stats, lastFrame, frames;
};

Played Replay(const std::string& tape, const std::vector<std::string>& extra = {})
{
    std::vector<std::string> args = {"--replay", tape, "--stats", "@stats.json", "--frame-log", "@frames.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    const GameRun run = RunGame("", 10000000, args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return {run.Read("stats.json"), LastFrame(run), run.Read("frames.txt")};
}

// A frame log in blocks of a thousand frames, a line a block: the frames shown so far, the
// time of the block's last frame and a hash of the block's lines. Every frame's picture is
// in it, and a change shows in which block it first appears.
std::string FrameDigest(const std::string& log)
{
    std::string digest;
    std::istringstream in(log);
    uint64_t hash = 0xcbf29ce484222325ull;
    int frames = 0;
    std::string line, last;
    auto endBlock = [&] {
        digest += std::to_string(frames) + " " + last.substr(0, last.find(' ')) + " " + std::to_string(hash) + "\n";
        hash = 0xcbf29ce484222325ull;
    };
    while (std::getline(in, line)) {
        for (char c : line + "\n")
            hash = (hash ^ uint8_t(c)) * 0x100000001b3ull;
        last = line;
        if (++frames % 1000 == 0)
            endBlock();
    }
    if (frames % 1000 != 0)
        endBlock();
    return digest;
}

std::string ReadText(const std::filesystem::path& file)
{
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// A user folder of its own, holding these files.
std::filesystem::path FolderWith(std::initializer_list<std::pair<const char*, std::string>> files)
{
    char name[] = "/tmp/taltrix-user-XXXXXX";
    const std::filesystem::path folder = mkdtemp(name);
    for (const auto& [file, text] : files)
        std::ofstream(folder / file) << text;
    return folder;
}

void ExpectSameGame(const std::string& script, int untilMs, const std::vector<std::string>& options)
{
    std::vector<std::string> args = {"--record", "@tape.txt", "--stats", "@stats.json", "--frame-log", "@frames.txt"};
    args.insert(args.end(), options.begin(), options.end());
    const GameRun recorded = RunGame(script, untilMs, args);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const std::string stats = recorded.Read("stats.json");
    ASSERT_NE(stats.find("\"gameFrames\""), std::string::npos);
    for (int run = 0; run < 2; run++) {
        const Played again = Replay(recorded.Path("tape.txt"));
        EXPECT_EQ(again.stats, stats) << "replay " << run;
        EXPECT_EQ(again.lastFrame, LastFrame(recorded)) << "replay " << run;
    }
}

} // namespace

TEST(Replay, AnAutoplayedGameEndsTheSameEveryTime)
{
    ExpectSameGame("2000 tap SPACE\n9000 tap P\n9500 tap P\n", 45000,
                   {"--start-game", "--autoplay", "--difficulty", "4", "--level", "3"});
}

TEST(Replay, APlayerThroughTheMenusIsFollowedKeyForKey)
{
    // The menus, a game steered by hand and lost, and a name typed into the table.
    std::string script = "1500 tap RETURN\n3000 tap RETURN\n4500 tap RETURN\n6000 tap SPACE\n";
    for (int t = 6500; t < 60000; t += 900)
        script += std::to_string(t) + (t % 1800 ? " key LEFT down\n" : " key RIGHT down\n") +
                  std::to_string(t + 600) + (t % 1800 ? " key LEFT up\n" : " key RIGHT up\n");
    script += "60500 text Zed\n61500 tap RETURN\n62000 mouse 30 4\n";
    ExpectSameGame(script, 70000, {"--skip-intro"});
}

// Recorded games kept with the state they ended in and the pictures they showed: the rules
// still play them the same way, and every screen still draws every frame the same.
// TALTRIX_WRITE_FRAME_DIGESTS=1 writes the pictures' digests afresh, after a change of the
// pictures made on purpose.
TEST(Replay, KeptGamesEndWhereTheyEndedAndShowWhatTheyShowed)
{
    const std::filesystem::path dir = std::filesystem::path(TALTRIX_SOURCE) / "tests/regressions/replays";
    const bool rewrite = std::getenv("TALTRIX_WRITE_FRAME_DIGESTS") != nullptr;
    int kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        if (file.path().extension() != ".tape")
            continue;
        kept++;
        std::filesystem::path statsFile = file.path(), framesFile = file.path();
        statsFile.replace_extension(".stats");
        framesFile.replace_extension(".frames");
        const Played played = Replay(file.path());
        EXPECT_EQ(played.stats, ReadText(statsFile))
            << file.path().filename() << " plays differently now; when the rules changed on purpose, write "
            << statsFile.filename() << " again with taltrix --headless --replay TAPE --stats FILE";
        if (rewrite)
            std::ofstream(framesFile) << FrameDigest(played.frames);
        EXPECT_EQ(FrameDigest(played.frames), ReadText(framesFile))
            << file.path().filename() << " shows other pictures now (the first line that differs is the first "
            << "thousand frames that differ); when the pictures changed on purpose, write " << framesFile.filename()
            << " again with TALTRIX_WRITE_FRAME_DIGESTS=1 test_regressions --gtest_filter='Replay.Kept*'";
    }
    EXPECT_GE(kept, 5);
}

TEST(Replay, TheTapeKeepsThePlayOptionsAndNotWhereFilesGo)
{
    const GameRun recorded = RunGame("", 3000, {"--record", "@tape.txt", "--start-game", "--autoplay",
                                                "--players", "2", "--stats", "@stats.json"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    I_ReplayTape tape;
    std::string error;
    ASSERT_TRUE(I_ParseReplay(recorded.Read("tape.txt"), "tape", TapeSettingKinds(), tape, error)) << error;
    EXPECT_EQ(tape.args, (std::vector<std::string>{"--start-game", "--autoplay", "--players", "2"}));
    EXPECT_EQ(tape.values.size(), size_t(OPTION_COUNT) + CONTROL_COUNT);  // the options and the keys; the game's own levels
    EXPECT_FALSE(tape.entries.empty());
}

TEST(Replay, BadTapesAreRefusedWithTheirLine)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "replay t:0: not a replay"},
        {"something else\n", "replay t:1: not a replay"},
        {"taltrix-replay 1\nk 57 256\n", "replay t:2: bad key code"},
        {"taltrix-replay 1\nk 57 x\n", "replay t:2: bad key code"},
        {"taltrix-replay 1\nm 1 2\n", "replay t:2: a mouse read needs DX DY BUTTONS"},
        {"taltrix-replay 1\nm 1 2 16\n", "replay t:2: a mouse read needs DX DY BUTTONS"},
        {"taltrix-replay 1\nj 2 0 0 0\n", "replay t:2: a controller read needs OK X Y BUTTONS"},
        {"taltrix-replay 1\nj 1 99999999999 0 0\n", "replay t:2: a controller read needs OK X Y BUTTONS"},
        {"taltrix-replay 1\nc 0 0 0\n",
         "replay t:2: a message needs SKIP KIND PARAM, of a typed character, focus or close"},
        {"taltrix-replay 1\nzz\n", "replay t:2: unknown line"},
        {"taltrix-replay 1\narg\n", "replay t:2: bad option"},
        {"taltrix-replay 1\nm 65537 0 0\n", "replay t:2: a mouse read needs DX DY BUTTONS"},
        {"taltrix-replay 1\nj 1 0 -65537 0\n", "replay t:2: a controller read needs OK X Y BUTTONS"},
        {"taltrix-replay 1\narg --autoplay\narg --stats\narg s.json\n", "replay t:3: not an option that changes play"},
        {"taltrix-replay 1\narg --user-dir\n", "replay t:2: not an option that changes play"},
        {"taltrix-replay 1\narg --players\narg --data\n", "replay t:3: an option's value is no number"},
        {"taltrix-replay 1\narg --level\nk\n", "replay t:3: an option's value is no number"},
        {"taltrix-replay 1\narg --difficulty\n", "replay t:2: an option's value is no number"},
        {"taltrix-replay 3\n", "replay t:1: made by another version of the game"},
        {"taltrix-replay 0\n", "replay t:1: made by another version of the game"},
        {"taltrix-replay 2\nset volume 50\n", "replay t:2: not a value a tape keeps"},
        {"taltrix-replay 2\nset\n", "replay t:2: not a value a tape keeps"},
        {"taltrix-replay 2\nset device1\n", "replay t:2: device1 takes a number from 1 to 4"},
        {"taltrix-replay 2\nset device2 5\n", "replay t:2: device2 takes a number from 1 to 4"},
        {"taltrix-replay 2\nset device1 2 2\n", "replay t:2: device1 takes a number from 1 to 4"},
        {"taltrix-replay 2\nset stereo 3\n", "replay t:2: stereo takes a number from 0 to 2"},
        {"taltrix-replay 2\nset fire 0\n", "replay t:2: fire takes 1 to 3 numbers from 1 to 255"},
        {"taltrix-replay 2\nset fire 45 256\n", "replay t:2: fire takes 1 to 3 numbers from 1 to 255"},
        {"taltrix-replay 2\nset fire 1 2 3 4\n", "replay t:2: fire takes 1 to 3 numbers from 1 to 255"},
        {"taltrix-replay 2\nset fire x\n", "replay t:2: fire takes 1 to 3 numbers from 1 to 255"},
        {"taltrix-replay 2\nset left 30\narg --autoplay\nset left 30\n", "replay t:4: left is given twice"},
        {"taltrix-replay 2\nk\nset device1 2\n", "replay t:3: a value comes before the reads"},
    };
    for (const auto& c : cases) {
        I_ReplayTape tape;
        std::string error;
        EXPECT_FALSE(I_ParseReplay(c.text, "t", TapeSettingKinds(), tape, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    I_ReplayTape tape;
    std::string error;
    ASSERT_TRUE(I_ParseReplay("taltrix-replay 2\narg --autoplay\narg --level\narg 30\nset device2 4\n"
                              "set fire 255 1 45\nk\nk 1 255\nm -3 65536 9\nj 1 -7 8 4294967295\nc 3 2 65\n",
                              "t", TapeSettingKinds(), tape, error))
        << error;
    ASSERT_EQ(tape.values.size(), 2u);
    EXPECT_EQ(tape.values[1].name, "fire");
    EXPECT_EQ(tape.values[1].numbers, (std::vector<int>{255, 1, 45}));
    EXPECT_EQ(tape.values[1].line, 6);
    ASSERT_EQ(tape.entries.size(), 5u);
    EXPECT_EQ(tape.entries[1].keys[0], 2);
    EXPECT_EQ(tape.entries[1].keys[31], 0x80);
    EXPECT_EQ(tape.entries[4].message.param, 65);
}

TEST(Replay, AMissingTapeIsAClearError)
{
    const GameRun run = RunGame("", 1000, {"--replay", "/nonexistent/tape.txt"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("cannot read the replay /nonexistent/tape.txt"), std::string::npos) << run.output;
}

TEST(Replay, ATapeThatNamesAFileIsRefusedAndTouchesNothing)
{
    char name[] = "/tmp/taltrix-victim-XXXXXX";
    ASSERT_TRUE(mkdtemp(name));
    const std::string victim = std::string(name) + "/precious.txt", tape = std::string(name) + "/tape.txt";
    std::ofstream(victim) << "the player's own";
    std::ofstream(tape) << "taltrix-replay 1\narg --start-game\narg --stats\narg " << victim << "\nk\n";
    const GameRun run = RunGame("", 1000, {"--replay", tape});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("replay " + tape + ":3: not an option that changes play"), std::string::npos)
        << run.output;
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own");
    std::filesystem::remove_all(name);
}

TEST(Replay, TheKeysOnATapeMustBeKeysAGameCanUse)
{
    const ControlKeys swapped = [] {
        ControlKeys keys = defaultControls;
        std::swap(keys.keys[CONTROL_LEFT], keys.keys[CONTROL_RIGHT]);
        return keys;
    }();
    const ControlKeys fireOnX = [] {
        ControlKeys keys = defaultControls;
        SetControlKeys(keys, CONTROL_FIRE, {DIK_X});
        SetControlKeys(keys, CONTROL_LEFT, {DIK_SPACE});
        return keys;
    }();
    const struct {
        const char* values;
        const char* error;  // how the error ends, "" for none
        int device2;
        ControlKeys controls;
    } cases[] = {
        {"", "", DEVICE_KEYBOARD, defaultControls},
        {"set device2 2\n", "", DEVICE_MOUSE, defaultControls},
        // Each side of a swap is given while the other still has its old key.
        {"set left 205\nset right 203\n", "", DEVICE_KEYBOARD, swapped},
        {"set left 57\nset fire 45\n", "", DEVICE_KEYBOARD, fireOnX},
        {"set pause 1\n", ":2: ESCAPE is kept for its own use", 0, {}},
        {"set pause 127\n", ":2: no key has the code 127", 0, {}},
        {"set fire 45 45\n", ":2: X is given twice", 0, {}},
        {"set fire 203\n", ":2: LEFT is given to both 'left' and 'fire'", 0, {}},
        {"set left 45\nset device1 2\nset fire 45\n", ":4: X is given to both 'left' and 'fire'", 0, {}},
        {"set fire 45\nset device1 2\nset left 45\n", ":4: X is given to both 'left' and 'fire'", 0, {}},
    };
    for (const auto& c : cases) {
        I_ReplayTape tape;
        std::string error;
        ASSERT_TRUE(I_ParseReplay(std::string("taltrix-replay 2\n") + c.values, "t", TapeSettingKinds(), tape, error))
            << error;
        TapeSettings settings;
        const bool good = ReadTapeSettings(tape.values, settings, error);
        EXPECT_EQ(good, *c.error == '\0') << c.values;
        if (!good) {
            EXPECT_TRUE(error.ends_with(c.error)) << c.values << ": " << error;
            continue;
        }
        EXPECT_EQ(settings.options[0], DEVICE_KEYBOARD) << c.values;
        EXPECT_EQ(settings.options[1], c.device2) << c.values;
        EXPECT_TRUE(settings.controls == c.controls) << c.values;
    }

    // The game refuses such a tape before it starts, naming the file and the line.
    const std::filesystem::path folder = FolderWith({{"tape.txt", "taltrix-replay 2\narg --start-game\nset pause 1\nk\n"}});
    const GameRun run = RunGame("", 1000, {"--replay", folder / "tape.txt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("replay " + (folder / "tape.txt").string() + ":3: ESCAPE is kept for its own use"),
              std::string::npos)
        << run.output;
    std::filesystem::remove_all(folder);
}

// A game recorded with player 1 on the mouse, shadows on and keys of the player's own, one
// of them set during the run, plays and shows the same in a user folder whose files say
// otherwise, and those files are left as they were.
TEST(Replay, ATapePlaysWithItsOwnOptionsAndKeysAndLeavesThePlayersFilesAlone)
{
    // The options, the controls screen, Save Game given S, back to the menu, a one-player
    // game on Normal.
    std::string script = "700 tap RETURN\n";
    auto taps = [&](int ms, std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            script += std::to_string(ms += 200) + " tap " + key + "\n";
    };
    taps(1300, {"DOWN", "DOWN", "DOWN", "RETURN"});
    taps(3000, {"C"});
    taps(3300, {"DOWN", "DOWN", "DOWN", "DOWN", "RETURN", "S", "ESCAPE"});
    taps(7200, {"ESCAPE"});
    taps(8100, {"UP", "UP", "UP", "RETURN"});
    taps(9500, {"RETURN"});
    script += "14000 button 0 down\n14100 button 0 up\n";
    for (int t = 14500; t < 24000; t += 700)
        script += std::to_string(t) + " mouse " + (t % 1400 ? "-40" : "40") + " 0\n";
    script += "18000 tap TAB\n19000 tap TAB\n";  // a pause on the player's own key

    const std::filesystem::path home = FolderWith({{"vexa.cfg", "2 1 1 1 100 100"}, {"controls.cfg", "pause TAB\n"}});
    const GameRun recorded = RunGame(script, 25000, {"--skip-intro", "--user-dir", home, "--record", "@tape.txt",
                                                     "--stats", "@stats.json", "--frame-log", "@frames.txt"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const std::string tape = recorded.Read("tape.txt"), stats = recorded.Read("stats.json");
    EXPECT_NE(tape.find("\nset device1 2\n"), std::string::npos) << tape.substr(0, 200);
    EXPECT_NE(tape.find("\nset pause 15\n"), std::string::npos) << tape.substr(0, 200);
    EXPECT_NE(ReadText(home / "controls.cfg").find("save   S\n"), std::string::npos);
    EXPECT_NE(stats.find("\"mode\": 2"), std::string::npos) << stats;
    std::filesystem::remove_all(home);

    const std::string vexa = "1 1 0 2 50 0", controls = "fire TAB\npause Q\n";
    auto replayElsewhere = [&](const std::string& tapeText) {
        const std::filesystem::path elsewhere =
            FolderWith({{"vexa.cfg", vexa}, {"controls.cfg", controls}, {"tape.txt", tapeText}});
        const GameRun run = RunGame("", 10000000, {"--replay", elsewhere / "tape.txt", "--user-dir", elsewhere,
                                                   "--stats", "@stats.json", "--frame-log", "@frames.txt"});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadText(elsewhere / "vexa.cfg"), vexa);
        EXPECT_EQ(ReadText(elsewhere / "controls.cfg"), controls);
        std::filesystem::remove_all(elsewhere);
        return run;
    };
    const GameRun again = replayElsewhere(tape);
    EXPECT_EQ(again.Read("stats.json"), stats);
    // The shadows and the options screen's volumes are the tape's too.
    EXPECT_TRUE(again.Read("frames.txt") == recorded.Read("frames.txt"));
    EXPECT_EQ(again.output.find("out of step"), std::string::npos) << again.output;

    // Without its settings the tape is one of the defaults, and the same input another game.
    std::string bare;
    std::istringstream lines(tape);
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("set "))
            bare += line + "\n";
    EXPECT_NE(replayElsewhere(bare).Read("stats.json"), stats);
}

// A game of levels of one's own: the tape names no folder, only which levels they are, and
// plays with a folder the player gives that holds them, wherever it is.
TEST(Replay, ATapeOfLevelsOfOnesOwnPlaysOnlyWithThoseLevels)
{
    const std::filesystem::path levels = std::filesystem::path(TALTRIX_SOURCE) / "levels";
    const std::filesystem::path mine = FolderWith({}), moved = FolderWith({}), other = FolderWith({});
    for (const char* name : {"1.txt", "2.txt"}) {
        std::filesystem::copy_file(levels / name, mine / name);
        std::filesystem::copy_file(levels / name, moved / name);
    }
    std::filesystem::copy_file(levels / "3.txt", other / "1.txt");
    std::filesystem::copy_file(levels / "2.txt", other / "2.txt");

    const GameRun recorded = RunGame("", 8000, {"--levels", mine, "--start-game", "--autoplay", "--record", "@tape.txt",
                                                "--stats", "@stats.json"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const std::string tape = recorded.Path("tape.txt"), tapeText = recorded.Read("tape.txt");
    const size_t levelsAt = tapeText.find("\nset levels ");
    ASSERT_NE(levelsAt, std::string::npos) << tapeText.substr(0, 300);
    const auto levelsLine = std::count(tapeText.begin(), tapeText.begin() + levelsAt + 1, '\n') + 1;
    const std::string kept = (std::filesystem::path(TALTRIX_SOURCE) / "tests/regressions/replays/autoplay_level1.tape");
    const struct {
        std::string tape;
        std::vector<std::string> levels;
        std::string error;  // "" when it plays
    } cases[] = {
        {tape, {"--levels", moved}, ""},
        {tape, {}, tape + ":" + std::to_string(levelsLine) + ": recorded with levels of one's own: give their folder"},
        {tape, {"--levels", other}, tape + ":" + std::to_string(levelsLine) + ": recorded with other levels"},
        {kept, {"--levels", mine}, kept + ": recorded with the game's own levels, not a --levels folder"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--replay", c.tape, "--stats", "@stats.json"};
        args.insert(args.end(), c.levels.begin(), c.levels.end());
        const GameRun run = RunGame("", 10000000, args);
        if (c.error.empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            EXPECT_EQ(run.Read("stats.json"), recorded.Read("stats.json"));
        } else {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_NE(run.output.find("replay " + c.error), std::string::npos) << run.output;
        }
    }
    for (const auto& folder : {mine, moved, other})
        std::filesystem::remove_all(folder);
}

// A game that loads the player's saved game, saves and loads again is replayed in a folder
// whose files say otherwise: it loads the tape's saved game and its own save, and the
// folder is left as it was.
TEST(Replay, AReplayReadsTheTapesSavedGameAndScoresAndWritesNone)
{
    const GameRun before = RunGame("4000 tap F2\n", 4500, {"--start-game", "--autoplay"});
    ResetHiScore();
    hiScoreTable[0].score = 999999;
    const std::vector<uint8_t> table = EncodeHiScores();
    const std::filesystem::path home =
        FolderWith({{"1.sav", before.Read("1.sav")}, {"scores.cfg", std::string(table.begin(), table.end())}});
    const GameRun recorded = RunGame("2000 tap F3\n5000 tap F2\n8000 tap F3\n", 11000,
                                     {"--start-game", "--autoplay", "--user-dir", home, "--record", "@tape.txt",
                                      "--stats", "@stats.json", "--frame-log", "@frames.txt"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    std::filesystem::remove_all(home);
    const std::string tape = recorded.Read("tape.txt");
    EXPECT_NE(tape.find("\nset scores "), std::string::npos);
    EXPECT_NE(tape.find("\nset save1 "), std::string::npos);
    EXPECT_EQ(tape.find("\nset save2 "), std::string::npos);  // there was none

    const std::string spoilt(before.Read("1.sav").size(), '\xff'), scores(HISCORE_FILE_BYTES, '\0');
    const std::filesystem::path elsewhere = FolderWith({{"1.sav", spoilt}, {"scores.cfg", scores}});
    const GameRun again = RunGame("", 10000000, {"--replay", recorded.Path("tape.txt"), "--user-dir", elsewhere,
                                                 "--stats", "@stats.json", "--frame-log", "@frames.txt"});
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.Read("stats.json"), recorded.Read("stats.json"));
    EXPECT_TRUE(again.Read("frames.txt") == recorded.Read("frames.txt"));
    EXPECT_EQ(ReadText(elsewhere / "1.sav"), spoilt);
    EXPECT_EQ(ReadText(elsewhere / "scores.cfg"), scores);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 2);  // and nothing else is written
    std::filesystem::remove_all(elsewhere);
}

// The level in the editor or under proof is on no tape: such a run is neither recorded nor
// replayed, and a replay could otherwise save over the player's level.
TEST(Replay, TheEditorAndAProofAreNeitherRecordedNorReplayed)
{
    const std::string level = (std::filesystem::path(TALTRIX_SOURCE) / "levels/1.txt").string();
    const std::string kept = (std::filesystem::path(TALTRIX_SOURCE) / "tests/regressions/replays/autoplay_level1.tape");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--edit", level, "--record", "@tape.txt"},
             {"--prove", level, "--record", "@tape.txt"},
             {"--edit", level, "--replay", kept}}) {
        const GameRun run = RunGame("", 1000, args);
        EXPECT_EQ(run.exitCode, 2) << args[0] << " " << args[2];
        EXPECT_NE(run.output.find("--record and --replay play games, not --edit or --prove"), std::string::npos)
            << run.output;
        EXPECT_TRUE(run.Read("tape.txt").empty());
    }
}

// In a window too, to its very end: the window's size, which a run keeps as it shuts down,
// and a sensitivity given for later runs are not written either.
TEST(Replay, AReplayInAWindowWritesNoFileEither)
{
    const GameRun recorded = RunGame("", 2000, {"--start-game", "--autoplay", "--record", "@tape.txt"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const std::filesystem::path home = FolderWith({});
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" TALTRIX_EXE "' --data '" TALTRIX_DATA
                                "' --user-dir '" + home.string() + "' --replay '" + recorded.Path("tape.txt") +
                                "' --mouse-sensitivity 2 > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_empty(home));
    std::filesystem::remove_all(home);
}
