// The run's statistics and the JSON object that reports them.
#include "gamemode/stats.h"

#include <cstdio>
#include <string>

#include "app/state.h"
#include "game/world.h"

int32_t gameFrames = 0;
int32_t levelFrames[2] = {0, 0};
std::vector<LevelCleared> levelsCleared;
int32_t statsMode = MODE_NONE;
std::string (*statsMore)() = nullptr;

void CountGameFrame()
{
    gameFrames++;
    // currPlayer indexes the two-entry levelFrames, so it must be 0 or 1. gameFrames counts both
    // players' frames together.
    levelFrames[currPlayer]++;
}

void RecordLevelCleared()
{
    // Stores the level one-based, as on screen, so playerLevel 0 is recorded as 1. It also stores
    // levelFrames as it stands; nothing here sets that count back to zero.
    levelsCleared.push_back({currPlayer, playerLevel[currPlayer] + 1, levelFrames[currPlayer]});
}

static std::string PlayerJson(int p)
{
    char text[160];
    std::snprintf(text, sizeof text,
                  "{\"score\": %d, \"lives\": %d, \"level\": %d, \"blocksLeft\": %d, \"difficulty\": %d}",
                  score[p], lives[p], playerLevel[p] + 1, blocksLeft[p], difficulty[p]);
    return text;
}

static std::string StatsJson()
{
    char head[128];
    // The mode is programState unless that is MODE_NONE, and then it is statsMode.
    std::snprintf(head, sizeof head, "{\"mode\": %d, \"overlay\": %d, \"gameFrames\": %d, \"currPlayer\": %d, ",
                  programState != MODE_NONE ? programState : statsMode, subState, gameFrames, currPlayer);
    std::string json = head;
    json += "\"players\": [" + PlayerJson(0) + ", " + PlayerJson(1) + "], \"levelsCleared\": [";
    for (size_t i = 0; i < levelsCleared.size(); i++) {
        const LevelCleared& c = levelsCleared[i];
        char entry[96];
        // Every entry but the first is preceded by ", ", so two entries give [{...}, {...}].
        std::snprintf(entry, sizeof entry, "%s{\"player\": %d, \"level\": %d, \"frames\": %d}", i ? ", " : "",
                      c.player, c.level, c.frames);
        json += entry;
    }
    json += "]";
    if (statsMore)
        json += ", " + statsMore();
    return json + "}\n";
}

bool WriteStats(const char* path)
{
    std::FILE* f = std::fopen(path, "w");
    if (!f)
        return false;
    const std::string json = StatsJson();
    const bool written = std::fwrite(json.data(), 1, json.size(), f) == json.size();
    // fclose runs even when the write fell short, and its own failure counts too, since buffered
    // bytes may reach the file only then.
    return std::fclose(f) == 0 && written;
}
