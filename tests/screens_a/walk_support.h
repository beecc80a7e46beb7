// Walking the menu and its screens headless: the scripted steps, and what the event log
// says was played.
#pragma once

#include <string>
#include <vector>

#include "common/run_game.h"

// The menu's picture has faded in by then, and its box has grown by the next step.
constexpr int MENU_OPEN_MS = 700;
constexpr int MENU_READY_MS = 1500;

struct Step {
    int ms;
    std::string event;  // "tap DOWN", "focus-lost", ...
};

// The menu box opened with Enter, then the steps.
std::string Script(const std::vector<Step>& steps);

// Runs the program from the main menu with the menu box opened, then the steps.
GameRun Walk(const std::vector<Step>& steps, int untilMs, std::vector<std::string> args = {});

std::vector<std::string> Events(const GameRun& run);

struct Sound {
    int ms;
    std::string id;  // "group:pan"
};

// Sounds played, in order.
std::vector<Sound> SoundLog(const GameRun& run);
std::vector<std::string> Sounds(const GameRun& run);

// When the boxes opened (6) and closed (7) after the game started.
std::vector<Sound> GameBoxes(const GameRun& run);

std::vector<std::string> Ids(const std::vector<Sound>& sounds);

// The virtual time of the last event: when the program ended, if it ended early.
int LastEventMs(const GameRun& run);

bool Has(const std::string& text, const std::string& piece);

// Taps the keys one after the other.
void Taps(int fromMs, int spacingMs, const std::vector<std::string>& keys, std::vector<Step>& steps);
