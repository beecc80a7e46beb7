// The event log of a headless run: one JSON object a line for every message box, sound
// and music event, in the order they happen.
#pragma once

#include <string>

namespace headless {

bool OpenEventLog(const std::string& file, std::string& error);
void CloseEventLog();
void LogBox(const char* caption, const char* text);
// op is "play" or "stop".
void LogSound(const char* op, int group, const std::string& file, int pan);
// op is "open", "play", "stop", "close" or "finish".
void LogMusic(const char* op, const std::string& path);
// The pointer held in the window for the pad, or let go.
void LogPointer(bool held);
// A controller made to rumble: its id, strength 0..1 and how long.
void LogRumble(int controller, double strength, int ms);

} // namespace headless
