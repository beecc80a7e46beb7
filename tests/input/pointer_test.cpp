// The pointer is held in the window only while the game itself runs with a mouse player's
// turn, and what the free pointer does meanwhile never reaches the pad.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/run_game.h"

namespace {

// A user folder whose settings give player 1 the mouse (and player 2 the keyboard).
std::string MousePlayerFolder()
{
    char dir[] = "/tmp/taltrix-user-XXXXXX";
    if (!mkdtemp(dir))
        return "";
    std::ofstream(std::string(dir) + "/vexa.cfg") << "2 1 1 1 100 100";
    return dir;
}

struct PointerChange {
    int t;
    bool held;
};

std::vector<PointerChange> PointerChanges(const std::string& events)
{
    std::vector<PointerChange> changes;
    std::istringstream in(events);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"kind\": \"pointer\"") != std::string::npos)
            changes.push_back({std::atoi(line.c_str() + line.find(':') + 1), line.find("true") != std::string::npos});
    return changes;
}

// The pad's motion the game read from the mouse over the whole run.
int MouseMotionRead(const std::string& tape)
{
    int sum = 0;
    std::istringstream in(tape);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("m ", 0) == 0)
            sum += std::atoi(line.c_str() + 2);
    return sum;
}

TEST(Pointer, HeldOnlyWhileTheGameRunsAndFreeMotionNeverMovesThePad)
{
    const std::string user = MousePlayerFolder();
    ASSERT_FALSE(user.empty());
    // Launch, pause and go on, the exit question with the free pointer moved 300 to the
    // right and answered No, then the window's focus lost (which pauses) and play resumed.
    const std::string script = "3000 button 0 down\n3100 button 0 up\n5000 tap P\n6000 tap P\n7000 tap ESCAPE\n"
                               "7500 mouse 300 0\n8000 tap N\n9000 focus-lost\n10000 tap P\n";
    const GameRun run = RunGame(script, 11000, {"--start-game", "--user-dir", user, "--event-log", "@events.txt",
                                                "--record", "@tape.txt"});
    const std::vector<PointerChange> changes = PointerChanges(run.Read("events.txt"));
    const std::vector<std::pair<int, bool>> expected = {{0, true},     {5000, false}, {6000, true}, {7000, false},
                                                        {8000, true},  {9000, false}, {10000, true}};
    ASSERT_EQ(changes.size(), expected.size()) << run.Read("events.txt");
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(changes[i].held, expected[i].second) << "change " << i;
        // Each change comes with the key that causes it, within the half second the
        // overlay's box takes to grow or shrink.
        EXPECT_GE(changes[i].t, expected[i].first) << "change " << i;
        EXPECT_LT(changes[i].t, expected[i].first + 500) << "change " << i;
    }
    EXPECT_EQ(MouseMotionRead(run.Read("tape.txt")), 0);
    std::filesystem::remove_all(user);
}

TEST(Pointer, TheMenusNeverHoldIt)
{
    const std::string user = MousePlayerFolder();
    ASSERT_FALSE(user.empty());
    const GameRun run = RunGame("700 tap RETURN\n1500 tap DOWN\n1700 tap DOWN\n1900 tap DOWN\n2100 tap RETURN\n", 4000,
                                {"--skip-intro", "--user-dir", user, "--event-log", "@events.txt"});
    EXPECT_TRUE(PointerChanges(run.Read("events.txt")).empty()) << run.Read("events.txt");
    std::filesystem::remove_all(user);
}

}  // namespace
