// Starting levels from files that are unusual but sound: a level without a song, one whose
// song is missing, and a file longer than a level.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/run_game.h"
#include "game/block_kinds.h"
#include "game/world.h"
#include "gamemode/level_file.h"

namespace fs = std::filesystem;

namespace {

// The generated data with levels of its own: everything else is linked to the original.
class DataWithLevels {
public:
    DataWithLevels()
    {
        char name[] = "/tmp/taltrix-levels-XXXXXX";
        if (!mkdtemp(name))
            return;
        dir = name;
        for (const fs::directory_entry& entry : fs::directory_iterator(TALTRIX_DATA))
            if (entry.path().filename() != "Levels")
                fs::create_symlink(entry.path(), dir / entry.path().filename());
        fs::create_directory(dir / "Levels");
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TALTRIX_DATA) / "Levels"))
            fs::create_symlink(entry.path(), dir / "Levels" / entry.path().filename());
    }
    ~DataWithLevels()
    {
        if (!dir.empty())
            fs::remove_all(dir);
    }
    DataWithLevels(const DataWithLevels&) = delete;
    DataWithLevels& operator=(const DataWithLevels&) = delete;

    // Replaces level n's file with this one, followed by `extra` bytes.
    void Put(int n, const LevelFile& level, size_t extra = 0) const
    {
        std::vector<uint8_t> bytes = EncodeLevelFile(level);
        bytes.resize(bytes.size() + extra, 0xEE);
        const fs::path path = dir / "Levels" / (std::to_string(n) + ".lvl");
        fs::remove(path);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    fs::path dir;
};

LevelFile OneBlockLevel(const char* song)
{
    LevelFile level{};
    std::strcpy(level.background, "Tiles.pcx");
    std::strcpy(level.song, song);
    level.codes[10 * GRID_COLUMNS + 6] = BLOCK_PLAIN;
    return level;
}

} // namespace

TEST(LevelStart, ALevelWithoutASongOrWhoseSongIsMissingStartsInSilence)
{
    const DataWithLevels data;
    ASSERT_FALSE(data.dir.empty());
    // The first level has no song and a file far longer than a level: only its cells are read.
    data.Put(1, OneBlockLevel(""), 70000);
    data.Put(2, OneBlockLevel("Gone.mid"));
    const GameRun run = RunGame("", 60000,
                                {"--data", data.dir.string(), "--start-game", "--autoplay", "--no-die", "--event-log",
                                 "@events.txt", "--stats", "@stats.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string stats = run.Read("stats.json"), events = run.Read("events.txt");
    EXPECT_NE(stats.find("\"levelsCleared\": [{\"player\": 0, \"level\": 1,"), std::string::npos) << stats;
    EXPECT_NE(stats.find("{\"player\": 0, \"level\": 2,"), std::string::npos) << "level 2 was cleared too\n" << stats;
    EXPECT_EQ(events.find("\"box\""), std::string::npos) << events;
    const std::string play = "\"music\", \"op\": \"play\"";
    EXPECT_EQ(events.find(play), events.find(play + ", \"path\": \"Midi\\\\Level3.mid\""))
        << "the first song played is the third level's\n" << events;
    fs::remove_all(run.dir);
}
