// A player's folder at the edges of what the game reads: the settings with the mouse in use,
// and saved games whose counters stand at their largest, or just beyond for the reader to
// refuse. A soak that loads them plays on from there.
#include "user_files.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <random>
#include <vector>

#include "game/world.h"
#include "gamemode/savegame.h"

namespace {

struct Edges {
    std::mt19937_64 rng;

    int32_t Below(int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint64_t>(n)); }
    int32_t Pick(std::initializer_list<int32_t> values) { return values.begin()[Below(int32_t(values.size()))]; }

    void Player(SavedPlayer& p)
    {
        p.score = Pick({INT32_MAX - 4, MAX_SCORE, MAX_SCORE - 5, 0});
        p.lives = Pick({MAX_LIVES, MAX_LIVES + 1, 1, 0});
        p.difficulty = 1 + Below(5);
        p.level = Pick({NUM_LEVELS - 1, 0, Below(NUM_LEVELS)});
        std::snprintf(p.background, sizeof p.background, "Backs\\Tiles.pcx");
        std::snprintf(p.song, sizeof p.song, "%s", Below(2) ? "Midi\\Level1.mid" : "Midi\\");
        // Codes past the block pictures leave their cells as they were.
        for (uint16_t& code : p.codes)
            code = uint16_t(Below(2) ? Below(NUM_BLOCK_KINDS + 16) : 0);
        for (int32_t& shots : p.shots)
            shots = Below(3);
    }
};

bool Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

bool WriteUserFiles(uint64_t seed, const std::string& dir)
{
    Edges edges{std::mt19937_64(seed)};
    SavedGame game{};
    for (int s = 0; s < NUM_EFFECT_SLOTS; s++) {
        game.effectState[s] = edges.Below(3);
        game.effectTimer[s] = edges.Pick({0, 1, 875});
    }
    for (SavedPlayer& player : game.players)
        edges.Player(player);
    game.currPlayer = edges.Below(2);
    // Keyboard or mouse for each player, sound on, music on or off.
    const std::string options = std::to_string(1 + edges.Below(2)) + " " + std::to_string(1 + edges.Below(2)) +
                                " 1 1 100 " + std::to_string(edges.Pick({0, 100}));
    std::ofstream(dir + "/vexa.cfg") << options;
    return Write(dir + "/1.sav", EncodeSavedGame(game, 1)) && Write(dir + "/2.sav", EncodeSavedGame(game, 2));
}
