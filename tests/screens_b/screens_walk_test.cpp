// The help pages, the development menu, the high-score entry, the saved game and the
// victory screen, walked headless the way a player takes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/run_game.h"
#include "game/world.h"
#include "gamemode/level_file.h"
#include "gamemode/savegame.h"
#include "screens/hiscore.h"

namespace fs = std::filesystem;

namespace {

// The menu box opens on the first key, and takes keys from then on.
constexpr int MENU_OPEN_MS = 700;
// Scripts that type into the menu start here, 800 ms after the Return that FromMenu puts at
// MENU_OPEN_MS.
constexpr int MENU_READY_MS = 1500;

// Builds one "<ms> tap <KEY>" line per key, the i-th at fromMs + i * spacingMs. Taps(1500, 200,
// {"DOWN", "RETURN"}) gives taps at 1500 and 1700 ms. A spacing of 0 puts every key at the same
// moment.
std::string Taps(int fromMs, int spacingMs, const std::vector<std::string>& keys)
{
    std::string script;
    for (size_t i = 0; i < keys.size(); i++)
        script += std::to_string(fromMs + int(i) * spacingMs) + " tap " + keys[i] + "\n";
    return script;
}

// The menu opened, then the script.
std::string FromMenu(const std::string& script)
{
    // The Return line goes first in the string, ahead of every line of the script passed in.
    return std::to_string(MENU_OPEN_MS) + " tap RETURN\n" + script;
}

// Fire taps that launch the ball without typing a character.
std::string Launches(int fromMs, int toMs)
{
    std::string script;
    // Taps every 1500 ms from fromMs up to and including toMs. Launches(3000, 9000) gives five
    // taps, at 3000, 4500, 6000, 7500 and 9000 ms. A range shorter than 1500 ms gives only the one
    // at fromMs.
    for (int t = fromMs; t <= toMs; t += 1500)
        script += std::to_string(t) + " tap LCONTROL\n";
    return script;
}

// args comes by value, so the event-log and statistics flags are added to a copy. The tests read
// those outputs back as events.txt and stats.json through GameRun::Read.
GameRun Walk(const std::string& script, int untilMs, std::vector<std::string> args)
{
    for (const char* a : {"--event-log", "@events.txt", "--stats", "@stats.json"})
        args.push_back(a);
    return RunGame(script, untilMs, args);
}

bool Has(const std::string& text, const std::string& piece)
{
    // A plain substring test. The pieces passed in carry doubled backslashes, the form in which
    // the event log writes paths.
    return text.find(piece) != std::string::npos;
}

// The n-th (from 0) value of a number field of the statistics.
int StatsField(const GameRun& run, const std::string& name, int n = 0)
{
    // The whole statistics file is read again on every call.
    const std::string stats = run.Read("stats.json");
    size_t at = 0;
    for (int i = 0; i <= n; i++) {
        // Each search starts where the last match ended, so n = 1 finds the second key of that
        // name. The leading quote keeps a key that merely ends in name from matching.
        at = stats.find("\"" + name + "\": ", at);
        // Fewer than n + 1 matches give -999, a value no test here expects, so a missing field
        // fails the comparison instead of throwing.
        if (at == std::string::npos)
            return -999;
        // Skips the name plus its two quotes, the colon and the space, landing on the first
        // character of the value. For "lives" that is 5 + 4 = 9 characters.
        at += name.size() + 4;
    }
    // std::stoi reads the leading number and ignores what follows, such as a comma. It throws if
    // the value is not a number.
    return std::stoi(stats.substr(at));
}

int Count(const std::string& text, const std::string& piece)
{
    int count = 0;
    // The next search begins one character past the last match, so overlapping pieces are each
    // counted: "aaa" holds "aa" twice.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        count++;
    return count;
}

std::vector<uint8_t> Bytes(const std::string& text)
{
    // Copies the characters as bytes, the form the Parse functions take.
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Four Downs and a Return, 200 ms apart from 1500 to 2300 ms, reach and pick the menu row the Help
// tests open.
const std::string openHelp = Taps(MENU_READY_MS, 200, {"DOWN", "DOWN", "DOWN", "DOWN", "RETURN"});

TEST(Help, SpaceTurnsFivePagesIntoTheTableAndEscapeLeavesAtOnce)
{
    struct Case {
        std::vector<std::string> keys;
        int overlay;      // where the walk stands at the end
        bool menuSong;    // the menu's song started again
    };
    // Four Spaces stop on overlay 8 and a fifth reaches 7. The sixth closes the table, and only
    // then is the menu's song opened again.
    const Case cases[] = {
        {{"SPACE", "SPACE", "SPACE", "SPACE"}, 8, false},       // the last credits page
        {{"SPACE", "SPACE", "SPACE", "SPACE", "SPACE"}, 7, false},  // the table
        {{"SPACE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE"}, -1, true},  // the table closed
        {{"SPACE", "SPACE", "SPACE", "ESCAPE"}, -1, false},  // out of the credits
    };
    for (const Case& c : cases) {
        // Keys fall every 400 ms from 3600 ms, and the run ends 1200 ms after the last one. With
        // four keys the last is at 4800 ms and the run stops at 6000 ms.
        const GameRun run = Walk(FromMenu(openHelp + Taps(3600, 400, c.keys)), 4400 + 400 * int(c.keys.size()),
                                {"--skip-intro"});
        const std::string what = std::to_string(c.keys.size()) + " keys, last " + c.keys.back();
        EXPECT_EQ(StatsField(run, "overlay"), c.overlay) << what;
        const std::string events = run.Read("events.txt");
        // Every case plays the help song, whether it ends on a page, in the table or out of the
        // help.
        EXPECT_TRUE(Has(events, "\"play\", \"path\": \"midi\\\\Beat2.mid\"")) << what;
        EXPECT_EQ(Has(events, "\"open\", \"path\": \"midi\\\\Dand27.mid\""), c.menuSong) << what;
        // Pass.wav is expected only in the case that ends with Escape.
        EXPECT_EQ(Has(events, "wavs\\\\Pass.wav"), c.keys.back() == "ESCAPE") << what;
        // Printing the events on failure shows which box appeared.
        EXPECT_FALSE(Has(events, "\"box\"")) << what << events;
    }
}

TEST(Help, HoldingSpaceTurnsOnePage)
{
    // Space is held from 3600 to 5000 ms, far longer than a tap, and then tapped three times.
    const GameRun run = Walk(FromMenu(openHelp + "3600 key SPACE down\n5000 key SPACE up\n5400 tap SPACE\n"
                                                 "5800 tap SPACE\n6200 tap SPACE\n"),
                            7000, {"--skip-intro"});
    EXPECT_EQ(StatsField(run, "overlay"), 8);  // four pages turned, not five
}

TEST(Help, AMissingPictureSendsThePlayerBackToTheMenu)
{
    // mkdtemp fills in the X's in place, so name holds the new folder's path afterwards.
    char name[] = "/tmp/taltrix-data-XXXXXX";
    ASSERT_TRUE(mkdtemp(name));
    // The copy leaves the real data untouched while one picture is taken away from it.
    fs::copy(TALTRIX_DATA, name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(fs::path(name) / "help28.bmp");
    const GameRun run = Walk(FromMenu(openHelp), 4000, {"--skip-intro", "--data", name});
    const std::string events = run.Read("events.txt");
    EXPECT_TRUE(Has(events, "\"text\": \"Can't load file help28.bmp\"")) << events;
    // -1 is the overlay value the first Help test expects once the table has closed; here the
    // failure leads to it.
    EXPECT_EQ(StatsField(run, "overlay"), -1);
    // The main menu is set up afresh, its song with it.
    const std::string song = "\"open\", \"path\": \"midi\\\\dand27.mid\"";
    // Finding the song at two different positions means it appears at least twice: once at
    // start-up and once after the failure.
    EXPECT_NE(events.find(song), events.rfind(song)) << events;
    fs::remove_all(name);
}

// The secret word on the active menu, then the development menu's keys, then a game.
std::string DevMenuThenGame(const std::vector<std::string>& devKeys)
{
    // The seven letters go in 100 ms apart, from 1500 to 2100 ms.
    std::string script = Taps(MENU_READY_MS, 100, {"T", "A", "L", "T", "R", "I", "X"});
    // The development menu's keys follow 200 ms apart from 3300 ms.
    script += Taps(3300, 200, devKeys);
    script += Taps(5000, 800, {"RETURN", "RETURN"});  // one player, Normal
    // Fire taps from 8000 to 70000 ms keep launching the ball for the length of the game.
    return FromMenu(script + Launches(8000, 70000));
}

TEST(DevelopmentMenu, TheSecretWordOpensItAndNoDieKeepsEveryBall)
{
    // The run stops at 3200 ms, 1100 ms after the last letter, with the menu still open.
    const GameRun opened = Walk(FromMenu(Taps(MENU_READY_MS, 100, {"T", "A", "L", "T", "R", "I", "X"})), 3200,
                               {"--skip-intro"});
    EXPECT_EQ(StatsField(opened, "overlay"), 3);
    EXPECT_TRUE(Has(opened.Read("events.txt"), "wavs\\\\yay.wav"));

    // The two walks differ only by the LEFT before the ESCAPE, which the test name ties to No Die.
    const GameRun noDie = Walk(DevMenuThenGame({"LEFT", "ESCAPE"}), 72000, {"--skip-intro"});
    const GameRun normal = Walk(DevMenuThenGame({"ESCAPE"}), 72000, {"--skip-intro"});
    ASSERT_EQ(StatsField(noDie, "mode"), 2);
    ASSERT_EQ(StatsField(normal, "mode"), 2);
    // After 72 s the No Die game still has every life, while the normal one has lost at least one.
    EXPECT_EQ(StatsField(noDie, "lives"), START_LIVES);
    EXPECT_LT(StatsField(normal, "lives"), START_LIVES);
    // 33_1.wav is the switch sound that the next test counts as a slide. Only the walk that
    // pressed LEFT should make it.
    EXPECT_TRUE(Has(noDie.Read("events.txt"), "wavs\\\\33_1.wav"));
    EXPECT_FALSE(Has(normal.Read("events.txt"), "wavs\\\\33_1.wav"));
}

TEST(DevelopmentMenu, EachPressActsOnceAndAChoiceAlreadyMadeTakesNothing)
{
    struct Case {
        const char* what;
        std::string keys;  // from 3300 ms, the menu open
        int moves;         // highlight moves heard
        int slides;        // switches heard
    };
    // Holding Down for a second moves the highlight only once. A second Right on an option already
    // switched makes no sound.
    const Case cases[] = {
        {"Down held", "3300 key DOWN down\n4300 key DOWN up\n", 1, 0},
        {"Left on an option already on", "3300 tap DOWN\n3500 tap LEFT\n", 1, 0},
        {"Right on an option on, then again", "3300 tap DOWN\n3500 tap RIGHT\n3900 tap RIGHT\n", 1, 1},
        {"Right on No Die, already off", "3300 tap RIGHT\n", 0, 0},
        {"Up wraps to the exit row, Enter closes", "3300 tap UP\n3500 tap RETURN\n", 1, 0},
    };
    for (const Case& c : cases) {
        const GameRun run =
            Walk(FromMenu(Taps(MENU_READY_MS, 100, {"T", "A", "L", "T", "R", "I", "X"}) + c.keys), 5000, {"--skip-intro"});
        const std::string events = run.Read("events.txt");
        EXPECT_EQ(Count(events, "wavs\\\\Future_s.wav"), c.moves) << c.what;
        EXPECT_EQ(Count(events, "wavs\\\\33_1.wav"), c.slides) << c.what;
        // The expected overlay is chosen from the description: only a case whose text contains
        // "closes" expects -1. Renaming that case changes what it checks.
        EXPECT_EQ(StatsField(run, "overlay"), std::string(c.what).find("closes") != std::string::npos ? -1 : 3)
            << c.what;
    }
}

// A game lost on level 1 with no move of the pad ends at about 38 s; the name is typed
// well after that.
constexpr int TYPE_NAME_MS = 60000;

TEST(HighScores, ALostGamesNameIsTypedAndTakesItsPlaceInTheTableReadAtStartUp)
{
    char dir[] = "/tmp/taltrix-user-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    // The hiScoreTable global is emptied before seeding and is read again below, so its state
    // carries between tests.
    ResetHiScore();
    AddHiScore("Low", 10, 2, 1, 0);
    AddHiScore("Bo", 4321, 12, 4, 0);
    // The two entries are encoded and written as the user folder's scores.cfg, the table the game
    // reads at start-up.
    const std::vector<uint8_t> seeded = EncodeHiScores();
    std::ofstream(std::string(dir) + "/scores.cfg", std::ios::binary)
        .write(reinterpret_cast<const char*>(seeded.data()), std::streamsize(seeded.size()));

    // A Backspace on the empty name does nothing; then five characters and one Backspace.
    // The Enter that ends the entry leaves the table up; a Space closes it.
    const int closeMs = TYPE_NAME_MS + 3000;
    // Fire taps run from 3000 to 49500 ms. Then come Backspace at 59000, "Ace%x" at 60000,
    // Backspace at 61000, Return at 61500 and Space at 63000 ms. The run ends at 64000 ms.
    const std::string script = Launches(3000, 50000) + Taps(TYPE_NAME_MS - 1000, 500, {"BACK"}) +
                               std::to_string(TYPE_NAME_MS) + " text Ace%x\n" +
                               Taps(TYPE_NAME_MS + 1000, 500, {"BACK", "RETURN"}) + Taps(closeMs, 0, {"SPACE"});
    const GameRun run = Walk(script, closeMs + 1000, {"--start-game", "--level", "1", "--user-dir", dir});
    const std::string events = run.Read("events.txt");
    EXPECT_TRUE(Has(events, "wavs\\\\hiScore.wav"));
    // Six clicks match the five characters plus the one Backspace that removed the x.
    EXPECT_EQ(Count(events, "wavs\\\\click.wav"), 6);
    EXPECT_EQ(StatsField(run, "mode"), 1);  // back in the main menu
    // Searching for "and27.mid" after hiScore.wav finds the menu song's next appearance, whatever
    // the case of its first letter.
    const size_t menuSong = events.find("and27.mid", events.find("hiScore.wav"));
    ASSERT_NE(menuSong, std::string::npos);
    // rfind walks back to the start of that event's line. The 6 skipped characters are the opening
    // brace, the quoted t, the colon and the space, which leaves the event's time in ms.
    const size_t line = events.rfind("{\"t\": ", menuSong);
    EXPECT_GE(std::stoi(events.substr(line + 6)), closeMs) << "the menu came back before the Space";
    std::ifstream in(std::string(dir) + "/scores.cfg", std::ios::binary);
    const std::string file(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(file.size(), size_t(HISCORE_FILE_BYTES));
    // Clearing the table first means every row compared below came from the file, not from the
    // seeding.
    ResetHiScore();
    const std::vector<uint8_t> bytes = Bytes(file);
    ParseHiScores(bytes.data(), bytes.size());
    EXPECT_STREQ(hiScoreTable[0].name, "Bo");
    // The Backspace took the x away, leaving "Ace%" second: behind Bo's 4321 and ahead of Low's
    // 10.
    EXPECT_STREQ(hiScoreTable[1].name, "Ace%");
    EXPECT_EQ(hiScoreTable[1].score, StatsField(run, "score"));
    EXPECT_GT(hiScoreTable[1].score, 10);
    EXPECT_EQ(hiScoreTable[1].level, 1);
    EXPECT_EQ(hiScoreTable[1].difficulty, 3);
    EXPECT_STREQ(hiScoreTable[2].name, "Low");
    // Only three entries exist, so the fourth row reads level -1.
    EXPECT_EQ(hiScoreTable[3].level, -1);
    fs::remove_all(dir);
}

// The table reaches its file when the entry closes; a window closed before that keeps the
// score all the same, with the name as far as it was typed.
TEST(HighScores, AWindowClosedDuringTheEntryKeepsTheScore)
{
    // Each case quits at 62000 ms, at a different stage of the entry, and expects the name as far
    // as it had been typed.
    const struct {
        const char* when;
        std::string keys;  // typed once the entry is up
        const char* name;
    } cases[] = {
        {"before a letter", "", ""},
        {"while the name is typed", std::to_string(TYPE_NAME_MS) + " text Ac\n", "Ac"},
        {"while the table is up", std::to_string(TYPE_NAME_MS) + " text Ace\n" + Taps(TYPE_NAME_MS + 1000, 0, {"RETURN"}),
         "Ace"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // The script is fire taps, then the case's keys, then a quit at 62000 ms. The run ends at
        // 63000 ms.
        const std::string script = Launches(3000, 50000) + c.keys + std::to_string(TYPE_NAME_MS + 2000) + " quit\n";
        // Without --user-dir, the scores file is read from the run's own folder, which is removed
        // at the end of each case.
        const GameRun run = Walk(script, TYPE_NAME_MS + 3000, {"--start-game", "--level", "1"});
        // A quit during the entry still ends the program with code 0.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_TRUE(Has(run.Read("events.txt"), "wavs\\\\hiScore.wav"));
        const std::string file = run.Read("scores.cfg");
        ASSERT_EQ(file.size(), size_t(HISCORE_FILE_BYTES));
        ResetHiScore();
        const std::vector<uint8_t> bytes = Bytes(file);
        ParseHiScores(bytes.data(), bytes.size());
        EXPECT_STREQ(hiScoreTable[0].name, c.name);
        EXPECT_GT(hiScoreTable[0].score, 0);
        fs::remove_all(run.dir);
    }
    // Leaves the global table empty for the tests that run after this one.
    ResetHiScore();
}

// Saves at SAVE_MS in a game on level 2, then pauses so that nothing changes after it.
constexpr int SAVE_MS = 14000;

TEST(SavedGame, WhatF2SavedTheMenuLoadsBack)
{
    // Fire taps run from 3000 to 12000 ms, F2 comes at 14000 ms and P 100 ms later. The run stops
    // at 15000 ms.
    const std::string play = Launches(3000, SAVE_MS - 1000) + std::to_string(SAVE_MS) + " tap F2\n" +
                             std::to_string(SAVE_MS + 100) + " tap P\n";
    const GameRun saved = Walk(play, SAVE_MS + 1000, {"--start-game", "--level", "2"});
    const std::string file = saved.Read("1.sav");
    ASSERT_EQ(file.size(), size_t(SAVE_ONE_PLAYER_BYTES));
    SavedGame game;
    const std::vector<uint8_t> bytes = Bytes(file);
    // The 1 asks for one player's data, matching the one-player slot written.
    ASSERT_TRUE(ParseSavedGame(bytes.data(), bytes.size(), 1, game));
    EXPECT_EQ(game.players[0].score, StatsField(saved, "score"));
    EXPECT_GT(game.players[0].score, 0);
    // The file records 1 for a game started with --level 2.
    EXPECT_EQ(game.players[0].level, 1);

    // Down and Return at 1500 and 1800 ms pick the menu row that loads the slot, from the folder
    // the first run saved into.
    const GameRun loaded = Walk(FromMenu(Taps(MENU_READY_MS, 300, {"DOWN", "RETURN"})), 4500,
                               {"--skip-intro", "--user-dir", saved.dir});
    ASSERT_EQ(StatsField(loaded, "mode"), 2);
    EXPECT_EQ(StatsField(loaded, "score"), StatsField(saved, "score"));
    EXPECT_EQ(StatsField(loaded, "lives"), StatsField(saved, "lives"));
    EXPECT_EQ(StatsField(loaded, "level"), StatsField(saved, "level"));
    EXPECT_EQ(StatsField(loaded, "blocksLeft"), StatsField(saved, "blocksLeft"));
    // song + 5 skips the first five characters of the stored path and puts the JSON-escaped prefix
    // in their place. A stored Midi\Level1.mid is looked for with its backslash doubled.
    EXPECT_TRUE(Has(loaded.Read("events.txt"), "\"play\", \"path\": \"" + std::string("Midi\\\\") +
                                                    (game.players[0].song + 5) + "\""));
    fs::remove_all(saved.dir);
}

TEST(SavedGame, ASpoiltSlotIsRefusedInTheMenuAndF3LeavesTheGameAsItWas)
{
    char dir[] = "/tmp/taltrix-user-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    // A slot of the right size, made wholly of 0xff bytes.
    std::ofstream(std::string(dir) + "/1.sav", std::ios::binary) << std::string(SAVE_ONE_PLAYER_BYTES, '\xff');
    const GameRun menu = Walk(FromMenu(Taps(MENU_READY_MS, 300, {"DOWN", "RETURN"})), 4000,
                             {"--skip-intro", "--user-dir", dir, "--screenshot", "@menu.png"});
    EXPECT_EQ(StatsField(menu, "mode"), -1);  // no game was started
    // Refusing the slot means no game and no box.
    EXPECT_FALSE(Has(menu.Read("events.txt"), "\"box\""));

    const std::string play = Launches(3000, 9000);
    const GameRun plain = Walk(play, 10000, {"--start-game", "--user-dir", dir});
    // The two runs differ only by F3 at 6000 ms. Equal score and blocks left mean the spoilt slot
    // changed nothing, which holds only as long as equal scripts play out alike.
    const GameRun pressed = Walk(play + "6000 tap F3\n", 10000, {"--start-game", "--user-dir", dir});
    EXPECT_EQ(StatsField(pressed, "score"), StatsField(plain, "score"));
    EXPECT_EQ(StatsField(pressed, "blocksLeft"), StatsField(plain, "blocksLeft"));
    fs::remove_all(dir);
}

// A user folder whose one-player slot holds a game on level 1 with that background and song.
std::string UserDirWithSavedGame(const char* background, const char* song)
{
    char dir[] = "/tmp/taltrix-user-XXXXXX";
    // mkdtemp fills in the X's in place. An empty return tells the caller the folder could not be
    // made.
    if (!mkdtemp(dir))
        return "";
    // Value-initialising zeroes every field, so only lives, difficulty, background and song differ
    // from zero.
    SavedGame game{};
    SavedPlayer& player = game.players[0];
    player.lives = 3;
    player.difficulty = 3;
    std::strcpy(player.background, background);
    std::strcpy(player.song, song);
    // The 1 encodes one player's data, the form the menu's one-player load reads.
    const std::vector<uint8_t> bytes = EncodeSavedGame(game, 1);
    std::ofstream(std::string(dir) + "/1.sav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return dir;
}

TEST(SavedGame, AMissingBackgroundEndsTheLoadInTheMenuWithItsBox)
{
    const std::string dir = UserDirWithSavedGame("Backs\\Gone.pcx", "Midi\\Level1.mid");
    ASSERT_FALSE(dir.empty());
    const GameRun run = Walk(FromMenu(Taps(MENU_READY_MS, 300, {"DOWN", "RETURN"})), 5000,
                             {"--skip-intro", "--user-dir", dir});
    const std::string events = run.Read("events.txt");
    EXPECT_TRUE(Has(events, "\"text\": \"Can't load file Backs\\\\Gone.pcx\"")) << events;
    EXPECT_EQ(StatsField(run, "mode"), 1);  // the game mode was left for the menu
    // Zero game frames shows that no frame of the game ran before it went back.
    EXPECT_EQ(StatsField(run, "gameFrames"), 0);
    fs::remove_all(dir);
}

TEST(SavedGame, F3WithAMissingBackgroundLeavesTheRunningGameAsItWas)
{
    const std::string dir = UserDirWithSavedGame("Backs\\Gone.pcx", "Midi\\Level1.mid");
    ASSERT_FALSE(dir.empty());
    const std::string play = Launches(3000, 9000);
    const GameRun plain = Walk(play, 10000, {"--start-game", "--user-dir", dir});
    // This is the same check as for the spoilt slot, but here the slot parses and only its
    // background is missing.
    const GameRun pressed = Walk(play + "6000 tap F3\n", 10000, {"--start-game", "--user-dir", dir});
    EXPECT_FALSE(Has(pressed.Read("events.txt"), "\"box\"")) << pressed.Read("events.txt");
    EXPECT_EQ(StatsField(pressed, "mode"), 2);
    EXPECT_EQ(StatsField(pressed, "gameFrames"), StatsField(plain, "gameFrames"));
    EXPECT_EQ(StatsField(pressed, "score"), StatsField(plain, "score"));
    EXPECT_EQ(StatsField(pressed, "blocksLeft"), StatsField(plain, "blocksLeft"));
    fs::remove_all(dir);
}

TEST(SavedGame, AGameWithoutItsSongLoadsAndPlaysInSilence)
{
    // A bare folder with no file name, and a file that is not there.
    for (const char* song : {"Midi\\", "Midi\\Gone.mid"}) {
        const std::string dir = UserDirWithSavedGame("Backs\\Tiles.pcx", song);
        ASSERT_FALSE(dir.empty());
        const GameRun run = Walk(FromMenu(Taps(MENU_READY_MS, 300, {"DOWN", "RETURN"})), 5000,
                                 {"--skip-intro", "--user-dir", dir});
        EXPECT_EQ(StatsField(run, "mode"), 2) << song;
        // The game runs frames without a song, and no box reports the missing file.
        EXPECT_GT(StatsField(run, "gameFrames"), 0) << song;
        EXPECT_FALSE(Has(run.Read("events.txt"), "\"box\"")) << song << run.Read("events.txt");
        fs::remove_all(dir);
    }
}

// A copy of the data whose last level holds one block right above the pad.
std::string DataWithOneBlockLevel30()
{
    char name[] = "/tmp/taltrix-data-XXXXXX";
    if (!mkdtemp(name))
        return "";
    // The whole data is copied, so level 30 can be replaced without touching the original.
    fs::copy(TALTRIX_DATA, name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Zero-initialised, so every cell but one holds code 0.
    LevelFile level{};
    std::strcpy(level.background, "Tiles.pcx");
    std::strcpy(level.song, "Level1.mid");
    // Row 19, column 6 of a grid GRID_COLUMNS wide, stored row by row.
    level.codes[19 * GRID_COLUMNS + 6] = 2;  // a plain block
    const std::vector<uint8_t> bytes = EncodeLevelFile(level);
    std::ofstream(fs::path(name) / "Levels" / "30.lvl", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return name;
}

TEST(Victory, BeatingLevelThirtyCongratulatesThenTheNameEntersAsAll)
{
    const std::string data = DataWithOneBlockLevel30();
    ASSERT_FALSE(data.empty());
    const std::vector<std::string> args = {"--start-game", "--level", "30", "--difficulty", "5", "--data", data,
                                           "--screenshot", "@victory.png"};
    // Two fire taps, at 3000 and 4500 ms, and then nothing until 12000 ms.
    const GameRun shown = Walk(Launches(3000, 4500), 12000, args);
    EXPECT_EQ(StatsField(shown, "overlay"), 9);
    EXPECT_TRUE(Has(shown.Read("events.txt"), "wavs\\\\Pass2.wav"));

    // The Enter that ends the name leaves the table up; the next one closes it.
    const std::string after = Launches(3000, 4500) + Taps(12000, 500, {"RETURN"}) + "14000 text Win\n" +
                              Taps(15000, 500, {"RETURN", "RETURN"});
    // The Return at 12000 ms comes before the name. "Win" is typed at 14000 ms, and the Returns at
    // 15000 and 15500 ms end the name and close the table. The run stops at 16500 ms.
    const GameRun entered = Walk(after, 16500, args);
    // As in the high-score test, mode 1 is the main menu again.
    EXPECT_EQ(StatsField(entered, "mode"), 1);
    const std::vector<uint8_t> bytes = Bytes(entered.Read("scores.cfg"));
    ResetHiScore();
    ParseHiScores(bytes.data(), bytes.size());
    EXPECT_STREQ(hiScoreTable[0].name, "Win");
    // Beating the last level records the entry with HISCORE_LEVEL_ALL, not a level number.
    EXPECT_EQ(hiScoreTable[0].level, HISCORE_LEVEL_ALL);
    EXPECT_EQ(hiScoreTable[0].difficulty, 5);
    fs::remove_all(data);
}

}  // namespace
