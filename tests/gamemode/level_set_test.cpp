// Levels of the player's own: the converter, and a folder of levels played as a set, with
// its own backgrounds, its victory, and its high scores and saved games kept apart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/run_game.h"

namespace fs = std::filesystem;

namespace {

// A path of this test run's own under the temporary folder, so that two runs on one machine
// (ctest's parallel jobs, or two checkouts) never share it.
fs::path OwnTemp(const std::string& name)
{
    return fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

// A text level with one row of blocks, the rest empty.
std::string TextLevel(const std::string& background, const std::string& row, int rowIndex = 11)
{
    std::string text = "background " + background + "\nsong Level1.mid\n";
    for (int r = 0; r < 20; r++)
        text += r == rowIndex ? row + "\n" : ".. .. .. .. .. .. .. .. .. .. .. ..\n";
    return text;
}

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Runs the program with these arguments alone; its exit code and what it printed.
int RunPlain(const std::string& args, std::string& output)
{
    const std::string file = OwnTemp("taltrix-plain-output");
    const int status = std::system((std::string("'") + TALTRIX_EXE + "' " + args + " > '" + file + "' 2>&1").c_str());
    std::ifstream in(file);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int StatsField(const GameRun& run, const std::string& name)
{
    const std::string stats = run.Read("stats.json");
    const size_t at = stats.find("\"" + name + "\": ");
    return at == std::string::npos ? -999 : std::atoi(stats.c_str() + at + name.size() + 4);
}

// The files of a run's user folder, as paths below it.
std::vector<std::string> UserFiles(const GameRun& run)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(run.dir))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), run.dir).string());
    return files;
}

// A set of three levels in the order of their names (1, 2, 10), in both forms; the last
// shows a background of the set's own.
struct ThreeLevels {
    fs::path dir = OwnTemp("taltrix-three-levels");
    ThreeLevels()
    {
        fs::remove_all(dir);
        Write(dir / "1.txt", TextLevel("Tiles.pcx", ".. .. .. .. .. p0 p1 .. .. .. .. .."));
        Write(dir / "2.txt", TextLevel("Dunes.pcx", ".. .. p2 .. .. .. .. .. .. p3 .. .."));
        Write(dir / "10.txt", TextLevel("Mine.pcx", ".. .. .. .. == == == .. .. .. .. .."));
        fs::create_directories(dir / "Backs");
        fs::copy_file(fs::path(TALTRIX_DATA) / "Backs" / "Nebula.pcx", dir / "Backs" / "Mine.pcx");
        std::string output;
        EXPECT_EQ(RunPlain("--convert '" + (dir / "2.txt").string() + "' '" + (dir / "2.lvl").string() + "'", output), 0)
            << output;
        fs::remove(dir / "2.txt");
    }
    ~ThreeLevels() { fs::remove_all(dir); }
};

}  // namespace

TEST(LevelSet, ConvertingSaysWhereTextIsWrong)
{
    const fs::path dir = OwnTemp("taltrix-convert");
    fs::remove_all(dir);
    Write(dir / "bad.txt", TextLevel("Tiles.pcx", ".. .. p0 xx .. .. .. .. .. .. .. .."));
    Write(dir / "odd.txt", TextLevel("..\\up.pcx", ".. .. p0 .. .. .. .. .. .. .. .. .."));
    std::string output;
    EXPECT_EQ(RunPlain("--convert " + (dir / "bad.txt").string() + " " + (dir / "bad.lvl").string(), output), 1);
    EXPECT_NE(output.find("bad.txt:14:10: \"xx\" is no kind of block"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(dir / "bad.lvl"));
    // A level the game will not play is still converted faithfully, with a warning.
    EXPECT_EQ(RunPlain("--convert " + (dir / "odd.txt").string() + " " + (dir / "odd.lvl").string(), output), 0);
    EXPECT_NE(output.find("the background name must be a plain file name"), std::string::npos) << output;
    EXPECT_EQ(fs::file_size(dir / "odd.lvl"), 992u);
    EXPECT_EQ(RunPlain("--convert " + (dir / "odd.lvl").string() + " " + (dir / "odd.png").string(), output), 1);
    EXPECT_NE(output.find("odd.png: a level's name ends in .lvl or .txt"), std::string::npos) << output;
    fs::remove_all(dir);
}

TEST(LevelSet, AFolderThatIsNoSetIsRefusedBeforeTheGameStarts)
{
    const fs::path dir = OwnTemp("taltrix-bad-sets");
    fs::remove_all(dir);
    const std::string good = TextLevel("Tiles.pcx", ".. .. p0 .. .. .. .. .. .. .. .. ..");
    fs::create_directories(dir / "empty");
    for (int n = 1; n <= 31; n++)
        Write(dir / "many" / (std::to_string(n) + ".txt"), good);
    Write(dir / "twice" / "1.txt", good);
    Write(dir / "twice" / "1.LVL", good);
    Write(dir / "faulty" / "1.txt", good);
    Write(dir / "faulty" / "2.txt", TextLevel("Tiles.pcx", ".. .. p0 .. ..", 0));
    struct Case {
        const char* folder;
        const char* said;
    };
    const Case cases[] = {
        {"empty", "a level set has 1 to 30 levels (.lvl or .txt files); this folder has 0"},
        {"many", "this folder has 31"},
        {"twice", "both 1.LVL and 1.txt; keep one of them"},
        {"faulty", "2.txt:3:15: this row has 5 cells; a row has 12"},
        {"missing", "no folder of levels there"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(RunPlain("--headless --levels " + (dir / c.folder).string(), output), 2) << c.folder;
        EXPECT_NE(output.find(c.said), std::string::npos) << c.folder << ": " << output;
    }
    std::string output;
    Write(dir / "small" / "1.txt", good);
    EXPECT_EQ(RunPlain("--headless --levels " + (dir / "small").string() + " --level 2", output), 2);
    EXPECT_NE(output.find("--level 2: the set's levels are 1 to 1"), std::string::npos) << output;
    fs::remove_all(dir);
}

TEST(LevelSet, ThreeLevelsArePlayedToTheirVictoryAndTheirScoresKeptApart)
{
    const ThreeLevels set;
    const std::vector<std::string> args = {"--levels", set.dir.string(), "--start-game", "--autoplay", "--no-die",
                                           "--stats", "@stats.json", "--event-log", "@events.txt"};
    const GameRun played = RunGame("", 150000, args);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(StatsField(played, "overlay"), 9) << played.Read("stats.json");  // the victory
    const std::string stats = played.Read("stats.json");
    for (int level = 1; level <= 3; level++)
        EXPECT_NE(stats.find("\"level\": " + std::to_string(level) + ", \"frames\""), std::string::npos) << stats;

    // The victory's sound marks when its screen is up: close it, enter a name, and close the
    // table, which keeps the name.
    const std::string events = played.Read("events.txt");
    const size_t victory = events.rfind("Pass2.wav");
    ASSERT_NE(victory, std::string::npos);
    const int shownMs = std::atoi(events.c_str() + events.rfind("{\"t\": ", victory) + 6);
    const std::string script = std::to_string(shownMs + 2000) + " tap RETURN\n" + std::to_string(shownMs + 4000) +
                               " text Ace\n" + std::to_string(shownMs + 5000) + " tap RETURN\n" +
                               std::to_string(shownMs + 7000) + " tap RETURN\n";
    const GameRun entered = RunGame(script, shownMs + 9000, args);
    std::vector<std::string> scores;
    for (const std::string& file : UserFiles(entered))
        if (file.find("scores.cfg") != std::string::npos)
            scores.push_back(file);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].rfind("sets/taltrix-three-levels-", 0), 0u) << scores[0];
    EXPECT_NE(entered.Read(scores[0].c_str()).find("Ace"), std::string::npos);
    fs::remove_all(played.dir);
    fs::remove_all(entered.dir);
}

TEST(LevelSet, ASavedGameRemembersItsSetAndLoadsIntoNoOther)
{
    const ThreeLevels set;
    const std::string launch = "1300 key SPACE down\n1400 key SPACE up\n";
    const GameRun saved = RunGame(launch + "3000 tap F2\n", 3050,
                                  {"--levels", set.dir.string(), "--start-game", "--stats", "@stats.json"});
    std::string slot;
    for (const std::string& file : UserFiles(saved))
        if (file.find("1.sav") != std::string::npos)
            slot = file;
    ASSERT_EQ(slot.rfind("sets/taltrix-three-levels-", 0), 0u) << slot;
    const std::string bytes = saved.Read(slot.c_str());
    const std::string key = slot.substr(5, slot.find('/', 5) - 5);
    EXPECT_EQ(bytes.substr(1392), "LSET" + std::string(1, char(key.size())) + key);

    // In the main game's slot it is refused: F3 leaves the game as it was.
    fs::copy_file(saved.Path(slot.c_str()), saved.Path("1.sav"));
    const std::string play = "1300 key SPACE down\n1400 key SPACE up\n";
    const std::vector<std::string> mainGame = {"--user-dir", saved.dir, "--start-game", "--stats", "@stats.json"};
    const GameRun plain = RunGame(play, 6000, mainGame);
    const GameRun pressed = RunGame(play + "4000 tap F3\n", 6000, mainGame);
    EXPECT_EQ(StatsField(pressed, "blocksLeft"), StatsField(plain, "blocksLeft"));
    EXPECT_NE(pressed.output.find("was saved in the level set " + key + "; it is not loaded into the game's own levels"),
              std::string::npos)
        << pressed.output;
    // In its own set it loads: the game is back where it was saved.
    const GameRun loaded = RunGame(launch + "3500 tap F3\n", 4000,
                                   {"--user-dir", saved.dir, "--levels", set.dir.string(), "--start-game", "--stats",
                                    "@stats.json"});
    EXPECT_EQ(StatsField(loaded, "score"), StatsField(saved, "score"));
    EXPECT_EQ(StatsField(loaded, "blocksLeft"), StatsField(saved, "blocksLeft"));
    EXPECT_EQ(loaded.output.find("not loaded"), std::string::npos) << loaded.output;
    fs::remove_all(saved.dir);
}
