// The saved-game file: what a save writes reads back whole, and a file that is spoilt in
// any way is refused before anything of it is taken.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "common/headless_session.h"
#include "game/world.h"
#include "gamemode/savegame.h"

namespace {

SavedGame ValidGame()
{
    // Every field is set inside the range the parser accepts: effect states 0 to 2, timers 0 to
    // 680, codes below 144 and shots 0 to 2. The second player's background is one folder below
    // Backs.
    SavedGame game{};
    for (int s = 0; s < 18; s++) {
        game.effectState[s] = s % 3;
        game.effectTimer[s] = s * 40;
    }
    for (int p = 0; p < 2; p++) {
        SavedPlayer& player = game.players[p];
        player.score = 1250 + p;
        player.lives = 4 - p;
        player.difficulty = 3 + p;
        player.level = 7 + p;
        std::strcpy(player.background, p ? "Backs\\User\\Mine.pcx" : "Backs\\Tiles.pcx");
        std::strcpy(player.song, "Midi\\Level1.mid");
        for (int i = 0; i < 240; i++)
            player.codes[i] = uint16_t((i * 7 + p) % 144);
        for (int i = 0; i < SAVE_SHOTS; i++)
            player.shots[i] = i % 3;
    }
    game.currPlayer = 1;
    return game;
}

bool Parses(const std::vector<uint8_t>& bytes, int players)
{
    // The parsed game is thrown away, because only acceptance or refusal matters to the callers.
    SavedGame out;
    return ParseSavedGame(bytes.data(), bytes.size(), players, out);
}

TEST(SavedGameFile, BothKindsHaveTheirSizeAndReadBackWhole)
{
    const SavedGame game = ValidGame();
    for (int players : {1, 2}) {
        const std::vector<uint8_t> bytes = EncodeSavedGame(game, players);
        // A one-player file ends after the first player block at 1392 bytes. A two-player file has
        // a second 1248-byte player block and a 4-byte turn field, which makes 2644.
        ASSERT_EQ(bytes.size(), players == 1 ? 1392u : 2644u);
        SavedGame back{};
        ASSERT_TRUE(ParseSavedGame(bytes.data(), bytes.size(), players, back)) << players;
        const int kept = players == 1 ? 1 : 2;
        EXPECT_EQ(0, std::memcmp(back.effectState, game.effectState, sizeof game.effectState));
        EXPECT_EQ(0, std::memcmp(back.effectTimer, game.effectTimer, sizeof game.effectTimer));
        // Only the players the file holds are compared, because a one-player file does not restore
        // the second player.
        EXPECT_EQ(0, std::memcmp(back.players, game.players, kept * sizeof(SavedPlayer))) << players;
        // A one-player file carries no turn field, so the turn reads back as 0 even though the
        // saved game had 1.
        EXPECT_EQ(back.currPlayer, players == 1 ? 0 : 1);
    }
    EXPECT_EQ(SaveFileName(1), "1.sav");
    EXPECT_EQ(SaveFileName(2), "2.sav");
}

TEST(SavedGameFile, FieldsLieWhereTheFileSaysLittleEndian)
{
    const std::vector<uint8_t> bytes = EncodeSavedGame(ValidGame(), 2);
    auto at = [&](size_t offset) {
        // The four bytes are assembled low byte first, so the checks below hold whatever byte
        // order the host uses.
        return int32_t(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | uint32_t(bytes[offset + 3]) << 24);
    };
    // The 18 effect states fill bytes 0 to 71, so the timers begin at 72, and the second timer is
    // 1 * 40.
    EXPECT_EQ(at(72 + 4), 40);           // the second effect timer
    EXPECT_EQ(at(144), 1250);            // player 1's score
    EXPECT_EQ(at(144 + 12), 7);          // player 1's level
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[144 + 16])), "Backs\\Tiles.pcx");
    // Codes are 16-bit values starting 528 bytes into the player block. Cell 1 starts at offset 2
    // of that area, and its low byte holds 1 * 7 + 0 = 7.
    EXPECT_EQ(bytes[144 + 528 + 2], 7);  // cell 1's code
    EXPECT_EQ(at(1392 + 4), 3);          // player 2's lives
    EXPECT_EQ(at(2640), 1);              // whose turn it is
}

TEST(SavedGameFile, AGameOfALevelSetRecordsItsSet)
{
    SavedGame game = ValidGame();
    std::strcpy(game.levelSet, "castle-0a1b2c3d");
    const std::vector<uint8_t> bytes = EncodeSavedGame(game, 1);
    // The level set adds a 4-byte mark, a 1-byte length and the 15 name characters after the
    // one-player block.
    ASSERT_EQ(bytes.size(), 1392u + 4 + 1 + 15);
    SavedGame back{};
    ASSERT_TRUE(ParseSavedGame(bytes.data(), bytes.size(), 1, back));
    EXPECT_STREQ(back.levelSet, "castle-0a1b2c3d");
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    const Case spoilt[] = {
        {"mark", 1392, 'X'}, {"length too long", 1396, 16}, {"length too short", 1396, 14}, {"odd character", 1400, '/'},
    };
    for (const Case& c : spoilt) {
        std::vector<uint8_t> b = bytes;
        // Each case changes one byte of a file that parsed, so the refusal can only come from that
        // byte; 1400 is the fourth character of the name.
        b[c.at] = c.value;
        EXPECT_FALSE(Parses(b, 1)) << c.what;
    }
    std::vector<uint8_t> b = bytes;
    // The file is cut after the length byte, and that byte is set to 0, so the name is empty and
    // the size stays consistent.
    b.resize(1392 + 5);
    b[1396] = 0;
    EXPECT_FALSE(Parses(b, 1)) << "an empty name";
}

TEST(SavedGameFile, SpoiltFilesAreRefused)
{
    struct Case {
        const char* what;
        int players;
        std::function<void(SavedGame&)> spoil;
    };
    const Case cases[] = {
        {"lives above 25", 1, [](SavedGame& g) { g.players[0].lives = 26; }},
        {"negative lives", 1, [](SavedGame& g) { g.players[0].lives = -1; }},
        {"difficulty 0", 1, [](SavedGame& g) { g.players[0].difficulty = 0; }},
        {"difficulty 6", 2, [](SavedGame& g) { g.players[1].difficulty = 6; }},
        {"level 30", 1, [](SavedGame& g) { g.players[0].level = 30; }},
        {"negative level", 2, [](SavedGame& g) { g.players[1].level = -1; }},
        {"negative score", 1, [](SavedGame& g) { g.players[0].score = -5; }},
        {"score past the largest", 2, [](SavedGame& g) { g.players[1].score = 1000000000; }},
        {"turn of player 2", 2, [](SavedGame& g) { g.currPlayer = 2; }},
        {"effect state 3", 1, [](SavedGame& g) { g.effectState[4] = 3; }},
        {"negative effect timer", 1, [](SavedGame& g) { g.effectTimer[0] = -1; }},
        {"effect timer past any effect", 1, [](SavedGame& g) { g.effectTimer[17] = 100000; }},
        {"three bullets a cell", 1, [](SavedGame& g) { g.players[0].shots[59] = 3; }},
        {"negative bullets", 2, [](SavedGame& g) { g.players[1].shots[0] = -1; }},
        {"unterminated background", 1,
         [](SavedGame& g) { std::memset(g.players[0].background, 'a', SAVE_PATH_BYTES); }},
        {"unterminated song", 2, [](SavedGame& g) { std::memset(g.players[1].song, 'a', SAVE_PATH_BYTES); }},
        {"background outside Backs", 1, [](SavedGame& g) { std::strcpy(g.players[0].background, "Levels\\1.lvl"); }},
        {"background climbing out", 1,
         [](SavedGame& g) { std::strcpy(g.players[0].background, "Backs\\..\\vexa.cfg"); }},
        {"background in a deeper folder", 1,
         [](SavedGame& g) { std::strcpy(g.players[0].background, "Backs\\User\\x\\a.pcx"); }},
        {"background by absolute path", 1, [](SavedGame& g) { std::strcpy(g.players[0].background, "/etc/passwd"); }},
        {"background folder alone", 1, [](SavedGame& g) { std::strcpy(g.players[0].background, "Backs\\"); }},
        {"song outside Midi", 2, [](SavedGame& g) { std::strcpy(g.players[1].song, "wavs\\Pass.wav"); }},
        {"song climbing out", 1, [](SavedGame& g) { std::strcpy(g.players[0].song, "Midi\\..\\..\\x.mid"); }},
        {"song with a drive", 1, [](SavedGame& g) { std::strcpy(g.players[0].song, "Midi\\C:x.mid"); }},
    };
    // Each case spoils a single field of an otherwise valid game. EncodeSavedGame writes the bad
    // value as given, so the refusal comes from the parser's own check of that field.
    for (const Case& c : cases) {
        SavedGame game = ValidGame();
        c.spoil(game);
        EXPECT_FALSE(Parses(EncodeSavedGame(game, c.players), c.players)) << c.what;
    }
}

TEST(SavedGameFile, OnlyTheExactSizeOfItsKindIsTaken)
{
    const std::vector<uint8_t> one = EncodeSavedGame(ValidGame(), 1);
    const std::vector<uint8_t> two = EncodeSavedGame(ValidGame(), 2);
    // Each kind must have its own exact size: the other kind's file, one byte fewer or more, an
    // empty buffer and a null pointer are all refused.
    EXPECT_FALSE(Parses(two, 1));
    EXPECT_FALSE(Parses(one, 2));
    for (int change : {-1, +1}) {
        std::vector<uint8_t> bytes = one;
        bytes.resize(bytes.size() + change);
        EXPECT_FALSE(Parses(bytes, 1)) << change;
    }
    EXPECT_FALSE(Parses({}, 1));
    SavedGame out;
    EXPECT_FALSE(ParseSavedGame(nullptr, 1392, 1, out));
}

TEST(SavedGameFile, ARefusedFileLeavesTheTargetAlone)
{
    SavedGame spoilt = ValidGame();
    spoilt.players[0].lives = 99;
    const std::vector<uint8_t> bytes = EncodeSavedGame(spoilt, 1);
    SavedGame target{};
    target.players[0].lives = 3;
    // Lives of 99 are refused, and the target keeps its own lives of 3 and score of 0, so nothing
    // from the file is copied before the whole file has been checked.
    EXPECT_FALSE(ParseSavedGame(bytes.data(), bytes.size(), 1, target));
    EXPECT_EQ(target.players[0].lives, 3);
    EXPECT_EQ(target.players[0].score, 0);
}

}  // namespace

TEST(SavedGame, ASaveThatCannotBeWrittenSaysSoAndKeepsTheSlot)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    const std::string slot = session.dir + "/user/1.sav";
    // A folder named 1.sav with a file inside it sits where the save should go, so the save cannot
    // be written.
    session.WriteUser("1.sav/kept", "the player's");
    // One player makes SaveGame write the one-player kind, whose size is checked after the second
    // save.
    numPlayers = 1;
    SaveGame();
    ASSERT_NE(notifyText, nullptr);
    EXPECT_STREQ(notifyText, "Game Not Saved");
    // The failed save must leave the folder and its file in place.
    EXPECT_TRUE(std::filesystem::exists(slot + "/kept"));

    // Once the folder is gone, the same call succeeds and writes a file of the one-player size in
    // its place.
    std::filesystem::remove_all(slot);
    SaveGame();
    EXPECT_STREQ(notifyText, "Game Saved");
    EXPECT_EQ(std::filesystem::file_size(slot), size_t(SAVE_ONE_PLAYER_BYTES));
    ResetWorld();
}
