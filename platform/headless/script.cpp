// Reading the input script of a headless run.
#include "platform/headless/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/keys.h"
#include "platform/pad_keys.h"

namespace headless {

namespace {

// A tap or joytap puts its up event this long after the down: "500 tap ESCAPE" gives a down at 500
// and an up at 560.
constexpr uint64_t tapMs = 60;          // a tap holds its key this long
constexpr uint64_t charSpacingMs = 30;  // typed text arrives one character this often
// Caps the time word, so that the later times made by adding tapMs or charSpacingMs to it stay far
// from overflowing uint64_t.
constexpr uint64_t maxScriptMs = uint64_t(1) << 40;  // far beyond any run
// Keeps each mouse event's motion well inside an int.
constexpr long maxMouseStep = 100000;   // one mouse event's motion, in either direction

// Splits on any run of spaces or tabs, so the words hold no whitespace and the spacing of the line
// is lost; "text" therefore rereads the raw line.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Takes the whole word as a base-10 number. It fails on an empty word, trailing characters
// ("12x"), a value too large for long long (errno) or one outside low..high, and leaves out
// untouched on failure.
bool ParseInteger(const std::string& text, long long low, long long high, long long& out)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high)
        return false;
    out = value;
    return true;
}

bool ParseUnit(const std::string& text, double& out)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The negated comparison also turns away NaN, which fails both tests; "1.5" and "nan" are
    // refused.
    if (text.empty() || *end != '\0' || !(value >= -1.0 && value <= 1.0))
        return false;
    out = value;
    return true;
}

// Parses one line without its comment into events; returns the problem, or "" when fine.
std::string ParseLine(const std::string& line, std::vector<ScriptEvent>& events)
{
    const std::vector<std::string> words = Words(line);
    // A blank or comment-only line yields no events and no problem.
    if (words.empty())
        return "";
    long long ms = 0;
    if (!ParseInteger(words[0], 0, maxScriptMs, ms))
        return "bad time \"" + words[0] + "\"";
    if (words.size() < 2)
        return "missing event";
    const std::string& what = words[1];
    // The number of words after the event name; "100 tap A B" has 2, and wantArgs(1) then reports
    // "tap takes 1 value(s)".
    const size_t args = words.size() - 2;
    const uint64_t t = uint64_t(ms);

    auto wantArgs = [&](size_t n) -> std::string {
        return args == n ? "" : what + " takes " + std::to_string(n) + " value(s)";
    };
    auto parseDown = [&](const std::string& word, bool& down) -> std::string {
        if (word != "down" && word != "up")
            return "expected down or up, not \"" + word + "\"";
        down = word == "down";
        return "";
    };
    auto parseKey = [&](const std::string& name, int& code) -> std::string {
        // I_KeyByName gives 0 for a name it does not know, which is taken as the failure.
        code = I_KeyByName(name.c_str());
        return code ? "" : "unknown key \"" + name + "\"";
    };
    auto parseButton = [&](const std::string& word, long long high, int& code) -> std::string {
        long long n = 0;
        if (!ParseInteger(word, 0, high, n))
            return "bad button \"" + word + "\" (0 to " + std::to_string(high) + ")";
        code = int(n);
        return "";
    };
    // A controller's button by number or by its name in the standard layout.
    auto parseJoyButton = [&](const std::string& word, int& code) -> std::string {
        code = I_PadButtonByName(word.c_str());
        // Names are tried first; only a negative result falls back to a number from 0 to 31.
        return code >= 0 ? "" : parseButton(word, 31, code);
    };

    std::string problem;
    // Every branch sets the kind and only the fields it uses; the others keep their defaults from
    // ScriptEvent.
    ScriptEvent e{t, ScriptEvent::QUIT};
    if (what == "key" || what == "button" || what == "joybutton") {
        // The count is checked first, so that words[2] and words[3] exist when they are read.
        if (!(problem = wantArgs(2)).empty())
            return problem;
        if (what == "key") {
            e.kind = ScriptEvent::KEY;
            problem = parseKey(words[2], e.code);
        } else if (what == "button") {
            e.kind = ScriptEvent::MOUSE_BUTTON;
            problem = parseButton(words[2], 3, e.code);
        } else {
            e.kind = ScriptEvent::JOY_BUTTON;
            problem = parseJoyButton(words[2], e.code);
        }
        // The button or key is checked before down or up, so the first problem in the line is the
        // one reported.
        if (problem.empty())
            problem = parseDown(words[3], e.down);
        if (problem.empty())
            events.push_back(e);
        return problem;
    }
    if (what == "tap" || what == "joytap") {
        if (!(problem = wantArgs(1)).empty())
            return problem;
        e.kind = what == "tap" ? ScriptEvent::KEY : ScriptEvent::JOY_BUTTON;
        if (!(problem = what == "tap" ? parseKey(words[2], e.code) : parseJoyButton(words[2], e.code)).empty())
            return problem;
        e.down = true;
        events.push_back(e);
        // The up event can come later than events on the lines that follow; the stable sort in
        // ParseScript puts it in place.
        e.ms = t + tapMs;
        e.down = false;
        events.push_back(e);
        return "";
    }
    if (what == "text") {
        // The text is the rest of the line after the word, spaces and all.
        const size_t start = line.find("text") + 5;
        const std::string text = start < line.size() ? line.substr(start) : "";
        const size_t last = text.find_last_not_of(" \t");
        if (last == std::string::npos)
            return "text needs characters";
        // Trailing spaces and tabs are dropped. Character i comes at t + 30 * i, so "hi" at 100
        // gives 'h' at 100 and 'i' at 130; only printable ASCII from 32 to 126 is accepted, which
        // turns away a tab inside the text.
        for (size_t i = 0; i <= last; i++) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 32 || c > 126)
                return "text holds a character that cannot be typed";
            ScriptEvent ch{t + i * charSpacingMs, ScriptEvent::CHAR};
            ch.code = c;
            events.push_back(ch);
        }
        return "";
    }
    if (what == "mouse" || what == "pointer") {
        const bool pointer = what == "pointer";
        long long dx = 0, dy = 0;
        if (!(problem = wantArgs(2)).empty())
            return problem;
        // A pointer must lie on the 640 x 480 picture; mouse motion is relative and bounded by
        // maxMouseStep either way.
        if (pointer ? !ParseInteger(words[2], 0, 639, dx) || !ParseInteger(words[3], 0, 479, dy)
                    : !ParseInteger(words[2], -maxMouseStep, maxMouseStep, dx) ||
                          !ParseInteger(words[3], -maxMouseStep, maxMouseStep, dy))
            return pointer ? "a pointer is at x 0..639, y 0..479" : "bad mouse motion";
        e.kind = pointer ? ScriptEvent::POINTER : ScriptEvent::MOUSE_MOVE;
        e.dx = int(dx);
        e.dy = int(dy);
        events.push_back(e);
        return "";
    }
    if (what == "joy") {
        if (!(problem = wantArgs(2)).empty())
            return problem;
        if (!ParseUnit(words[2], e.x) || !ParseUnit(words[3], e.y))
            return "joy position must lie in -1.0..1.0";
        e.kind = ScriptEvent::JOY_MOVE;
        events.push_back(e);
        return "";
    }
    if (what == "plug" || what == "unplug") {
        if (!(problem = wantArgs(1)).empty())
            return problem;
        if (words[2] != "gamepad" && words[2] != "joystick")
            return what + " takes gamepad or joystick";
        e.kind = ScriptEvent::PLUG;
        // Gives 0 for the gamepad and 1 for the joystick, as PLUG's code expects.
        e.code = words[2] == "joystick";
        e.down = what == "plug";
        events.push_back(e);
        return "";
    }
    if (what == "focus-lost" || what == "expose" || what == "quit") {
        if (!(problem = wantArgs(0)).empty())
            return problem;
        e.kind = what == "quit" ? ScriptEvent::QUIT : what == "expose" ? ScriptEvent::EXPOSE : ScriptEvent::FOCUS_LOST;
        events.push_back(e);
        return "";
    }
    return "unknown event \"" + what + "\"";
}

} // namespace

bool ParseScript(const std::string& text, const std::string& fileName,
                 std::vector<ScriptEvent>& events, std::string& error)
{
    // The events are emptied at the start and on any error, so a failed parse leaves none behind.
    events.clear();
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        lineNumber++;
        // Everything from the first '#' is cut, so a text line cannot type '#'. A CR from CRLF
        // line ends is stripped after the cut, since with a comment it is cut away along with it.
        line = line.substr(0, line.find('#'));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string problem = ParseLine(line, events);
        if (!problem.empty()) {
            // The line number counts from 1 and includes blank and comment lines, so it matches
            // the file as written.
            error = "script " + fileName + ":" + std::to_string(lineNumber) + ": " + problem;
            events.clear();
            return false;
        }
    }
    // Sorts by time alone; the stable sort keeps events of the same millisecond in the order they
    // were written.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.ms < b.ms; });
    return true;
}

} // namespace headless
