// Walking the menu and its screens headless.
#include "screens_a/walk_support.h"

#include <sstream>

std::string Script(const std::vector<Step>& steps)
{
    // The menu box is always opened first with a RETURN tap at MENU_OPEN_MS, so step times are
    // absolute and should come after 700; for example {1500, "tap DOWN"} gives "700 tap
    // RETURN\n1500 tap DOWN\n".
    std::string script = std::to_string(MENU_OPEN_MS) + " tap RETURN\n";
    for (const Step& s : steps)
        script += std::to_string(s.ms) + " " + s.event + "\n";
    return script;
}

GameRun Walk(const std::vector<Step>& steps, int untilMs, std::vector<std::string> args)
{
    // The fixed options go after the caller's own args, and they send the event log to events.txt,
    // which Events reads back from the run.
    for (const char* a : {"--skip-intro", "--event-log", "@events.txt", "--stats", "@stats.json"})
        args.push_back(a);
    return RunGame(Script(steps), untilMs, args);
}

std::vector<std::string> Events(const GameRun& run)
{
    std::vector<std::string> lines;
    std::istringstream in(run.Read("events.txt"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<Sound> SoundLog(const GameRun& run)
{
    std::vector<Sound> sounds;
    for (const std::string& line : Events(run)) {
        // Only lines that play a sound with a group are kept; other event lines are skipped.
        if (line.find("\"op\": \"play\", \"group\"") == std::string::npos)
            continue;
        // The offsets 9 and 7 are the lengths of the keys "group": and "pan": with their trailing
        // space, so for ..."group": 6, ..."pan": 0} the id becomes "6:0".
        const size_t group = line.find("\"group\": ") + 9;
        const size_t pan = line.find("\"pan\": ") + 7;
        // The time is parsed from character 6 onward, and stoi stops at the first character that
        // is not part of the number.
        sounds.push_back({std::stoi(line.substr(6)), line.substr(group, line.find(',', group) - group) + ":" +
                                                         line.substr(pan, line.find('}', pan) - pan)});
    }
    return sounds;
}

std::vector<std::string> Sounds(const GameRun& run)
{
    std::vector<std::string> ids;
    for (const Sound& s : SoundLog(run))
        ids.push_back(s.id);
    return ids;
}

std::vector<Sound> GameBoxes(const GameRun& run)
{
    std::vector<Sound> boxes;
    bool inGame = false;
    for (const Sound& s : SoundLog(run)) {
        // inGame latches at the first 31:0 sound and stays set, so box sounds before it are
        // ignored and later ones are all kept.
        inGame = inGame || s.id == "31:0";
        if (inGame && (s.id == "6:0" || s.id == "7:0"))
            boxes.push_back(s);
    }
    return boxes;
}

std::vector<std::string> Ids(const std::vector<Sound>& sounds)
{
    std::vector<std::string> ids;
    for (const Sound& s : sounds)
        ids.push_back(s.id);
    return ids;
}

int LastEventMs(const GameRun& run)
{
    const std::vector<std::string> lines = Events(run);
    // An empty log gives -1 instead of a time.
    return lines.empty() ? -1 : std::stoi(lines.back().substr(6));
}

bool Has(const std::string& text, const std::string& piece)
{
    return text.find(piece) != std::string::npos;
}

void Taps(int fromMs, int spacingMs, const std::vector<std::string>& keys, std::vector<Step>& steps)
{
    // Key i is tapped at fromMs + i * spacingMs, so (2000, 150, {DOWN, RETURN}) taps at 2000 and
    // 2150.
    for (size_t i = 0; i < keys.size(); i++)
        steps.push_back({fromMs + int(i) * spacingMs, "tap " + keys[i]});
}
