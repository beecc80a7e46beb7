// Writing the event log of a headless run.
#include "platform/headless/event_log.h"

#include <cstdio>

#include "platform/headless/headless.h"
#include "platform/json.h"

namespace headless {

namespace {

FILE* eventLog;   // the open event log, or null when none was asked for

// Each record is one line of JSON, and it is dropped quietly when no log is open.
void WriteLine(const std::string& line)
{
    if (!eventLog)
        return;
    std::fputs(line.c_str(), eventLog);
    std::fputc('\n', eventLog);
    // Few lines, and each one matters when a run ends badly.
    std::fflush(eventLog);
}

// Opens a JSON object with the time and kind but leaves it unclosed; each caller appends its
// fields and the closing brace.
std::string Head(const char* kind)
{
    return "{\"t\": " + std::to_string(Now()) + ", \"kind\": \"" + kind + "\"";
}

} // namespace

bool OpenEventLog(const std::string& file, std::string& error)
{
    // Mode "w" empties any log already there.
    eventLog = std::fopen(file.c_str(), "w");
    if (!eventLog)
        error = "cannot write the event log " + file;
    return eventLog != nullptr;
}

void CloseEventLog()
{
    if (eventLog)
        std::fclose(eventLog);
    // Reset to null so that later records are dropped and a second close does nothing.
    eventLog = nullptr;
}

void LogBox(const char* caption, const char* text)
{
    // Caption and text go through JsonString, but the kind and op strings elsewhere are written as
    // given, between quotes.
    WriteLine(Head("box") + ", \"caption\": " + JsonString(caption) + ", \"text\": " +
              JsonString(text) + "}");
}

void LogPointer(bool held)
{
    WriteLine(Head("pointer") + ", \"held\": " + (held ? "true" : "false") + "}");
}

void LogRumble(int controller, double strength, int ms)
{
    char text[96];
    // Strength is written with two decimals, so 0.5 appears as 0.50.
    std::snprintf(text, sizeof text, ", \"controller\": %d, \"strength\": %.2f, \"ms\": %d}", controller, strength, ms);
    WriteLine(Head("rumble") + text);
}

void LogSound(const char* op, int group, const std::string& file, int pan)
{
    WriteLine(Head("sound") + ", \"op\": \"" + op + "\", \"group\": " + std::to_string(group) +
              ", \"file\": " + JsonString(file) + ", \"pan\": " + std::to_string(pan) + "}");
}

void LogMusic(const char* op, const std::string& path)
{
    WriteLine(Head("music") + ", \"op\": \"" + op + "\", \"path\": " + JsonString(path) + "}");
}

} // namespace headless
