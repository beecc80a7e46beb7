// Recording the input the game reads, and giving it back from the tape.
#include "platform/replay.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

enum {
    // Passed to I_ReadFile as the largest tape it will load.
    maxTapeBytes = 256 << 20,  // hours of play
    // The most arg lines one tape may carry.
    maxArgs = 64,
};

// Set by I_TakeReplayOptions and cleared by I_StopReplay; I_Recording reports whether it is set.
std::string recordFile;       // --record: where this run's input goes
std::string replayFile;       // --replay: the tape being played
std::FILE* recording;         // open while recording
// Filled by LoadTape; after I_TakeReplayOptions, its args hold the options that a recording
// writes.
I_ReplayTape tape;            // the tape being played
size_t nextEntry;             // the tape's next read
bool replaying;               // the tape is being played
bool tapeEnded;               // the game read past the tape's end: the run is being closed
// A window's own close messages pass through during a replay; a headless run's are dropped with
// the other live input.
bool headlessReplay;          // a headless run ends with its tape: its own close is dropped
// Counts every peek that took no input message, including peeks that took some other message, and
// is reset by each recorded or replayed read. A message line's SKIP is matched against it.
uint32_t emptyPeeks;          // peeks that took no message since the last line

// The options that change play: the only ones a tape carries. Tapes are shared, so a tape
// may name nothing else: an option naming a file would let a replay write over it.
const struct PlayOption {
    const char* name;
    bool number;  // followed by a whole number
} playOptions[] = {
    {"--skip-intro", false}, {"--start-game", false}, {"--players", true}, {"--level", true},
    {"--difficulty", true},  {"--autoplay", false},   {"--no-die", false}, {"--joystick", false},
    {"--gamepad", false},
};

// Exact match only, so "--level=3" is not a play option.
const PlayOption* FindPlayOption(const std::string& arg)
{
    for (const PlayOption& option : playOptions)
        if (arg == option.name)
            return &option;
    return nullptr;
}

// A play option's value: a few decimal digits, for its own parser to range-check.
bool IsOptionNumber(const std::string& arg)
{
    // One to three decimal digits: "7" and "120" pass; "-1", "1000" and "" fail.
    return !arg.empty() && arg.size() <= 3 && arg.find_first_not_of("0123456789") == std::string::npos;
}

// Message kinds that come from the player, and so from the tape while replaying.
bool InputMessage(I_MessageKind kind)
{
    return kind == I_MSG_CHAR || kind == I_MSG_KILLFOCUS || kind == I_MSG_CLOSE;
}

// Reads one whitespace-separated word; the whole word must be a decimal number within low..high.
// "12x" fails at *end, and a value too large for long long fails through ERANGE.
bool ReadNumber(std::istringstream& in, int64_t low, int64_t high, int64_t& out)
{
    std::string word;
    if (!(in >> word))
        return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || value < low || value > high)
        return false;
    out = value;
    return true;
}

// The rest of the line: at most maxCount numbers, each within low..high.
bool ReadNumbers(std::istringstream& in, int64_t low, int64_t high, size_t maxCount, std::vector<int>& out)
{
    // Each word is parsed through its own stream, so trailing text in it fails. The count is
    // checked first, so a word beyond maxCount makes the line fail.
    std::string word;
    while (in >> word) {
        std::istringstream one(word);
        int64_t value;
        if (out.size() == maxCount || !ReadNumber(one, low, high, value))
            return false;
        out.push_back(int(value));
    }
    return true;
}

// Sets one bit a key code; code 65, for example, sets bit 1 of keys[8].
bool ParseKeys(std::istringstream& in, I_ReplayEntry& entry)
{
    std::memset(entry.keys, 0, sizeof entry.keys);
    std::string word;
    while (in >> word) {
        std::istringstream one(word);
        int64_t code;
        if (!ReadNumber(one, 0, 255, code))
            return false;
        entry.keys[code / 8] |= uint8_t(1 << code % 8);
    }
    return true;
}

// One "set NAME NUMBER..." line into tape.values; what is wrong with it, or "".
std::string ParseValue(std::istringstream& in, int line, const std::vector<I_TapeValueKind>& kinds,
                       I_ReplayTape& tape)
{
    // Every set line must come before the first read line.
    if (!tape.entries.empty())
        return "a value comes before the reads";
    std::string name;
    in >> name;
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const I_TapeValueKind& k) { return name == k.name; });
    if (kind == kinds.end())
        return "not a value a tape keeps";
    for (const I_TapeValue& value : tape.values)
        if (value.name == name)
            return name + " is given twice";
    I_TapeValue value{name, {}, line};
    // Also fails when no number follows the name.
    if (!ReadNumbers(in, kind->low, kind->high, size_t(kind->maxCount), value.numbers) || value.numbers.empty()) {
        const std::string count = kind->maxCount == 1 ? "a number" : "1 to " + std::to_string(kind->maxCount) + " numbers";
        return name + " takes " + count + " from " + std::to_string(kind->low) + " to " + std::to_string(kind->high);
    }
    tape.values.push_back(std::move(value));
    return "";
}

// One read line; what is wrong with it, or null.
const char* ParseEntry(std::istringstream& in, char kind, I_ReplayEntry& entry)
{
    int64_t a, b, c, d;
    // Cleared first, so fields that this kind of read does not use stay zero.
    entry = I_ReplayEntry{};
    switch (kind) {
    case 'k':
        entry.kind = I_ReplayEntry::KEYBOARD;
        return ParseKeys(in, entry) ? nullptr : "bad key code";
    case 'm':
        entry.kind = I_ReplayEntry::MOUSE;
        // The button mask has four bits, one for each mouse button that is read.
        if (!ReadNumber(in, -I_MAX_MOTION, I_MAX_MOTION, a) || !ReadNumber(in, -I_MAX_MOTION, I_MAX_MOTION, b) ||
            !ReadNumber(in, 0, 15, c))
            return "a mouse read needs DX DY BUTTONS";
        entry.x = int32_t(a), entry.y = int32_t(b), entry.buttons = uint32_t(c);
        return nullptr;
    case 'j':
        entry.kind = I_ReplayEntry::CONTROLLER;
        if (!ReadNumber(in, 0, 1, a) || !ReadNumber(in, -I_MAX_MOTION, I_MAX_MOTION, b) ||
            !ReadNumber(in, -I_MAX_MOTION, I_MAX_MOTION, c) || !ReadNumber(in, 0, UINT32_MAX, d))
            return "a controller read needs OK X Y BUTTONS";
        entry.ok = a == 1, entry.x = int32_t(b), entry.y = int32_t(c), entry.buttons = uint32_t(d);
        return nullptr;
    case 'c':
        entry.kind = I_ReplayEntry::MESSAGE;
        // The kind is range-checked before it is cast, and only player input kinds are accepted.
        if (!ReadNumber(in, 0, UINT32_MAX, a) || !ReadNumber(in, 0, I_MSG_QUIT, b) ||
            !InputMessage(I_MessageKind(b)) || !ReadNumber(in, INT32_MIN, INT32_MAX, c))
            return "a message needs SKIP KIND PARAM, of a typed character, focus or close";
        entry.skip = uint32_t(a);
        entry.message = I_Message{I_MessageKind(b), int(c)};
        return nullptr;
    default: return "unknown line";
    }
}

bool LoadTape(const std::string& path, const std::vector<I_TapeValueKind>& kinds, std::string& error)
{
    std::vector<uint8_t> bytes;
    if (const I_Read result = I_ReadFile(path, bytes, maxTapeBytes, I_Bound::WHOLE); result != I_Read::OK) {
        error = (result == I_Read::TOO_LARGE ? "too large a replay: " : "cannot read the replay ") + path;
        return false;
    }
    // The previous tape is dropped before the new one is parsed into it.
    tape = I_ReplayTape{};
    return I_ParseReplay(std::string(bytes.begin(), bytes.end()), path, kinds, tape, error);
}

// The format attribute lets the compiler check each call's arguments against its format string.
void Record(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Record(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Callers check that recording is open before they call.
    std::vfprintf(recording, format, args);
    va_end(args);
}

// The tape's next read when it is of this kind; null past its end or out of step, and then
// the run is closed.
const I_ReplayEntry* NextRead(I_ReplayEntry::Kind kind)
{
    if (nextEntry < tape.entries.size() && tape.entries[nextEntry].kind == kind) {
        emptyPeeks = 0;
        return &tape.entries[nextEntry++];
    }
    // tapeEnded makes the close message post only once. The out-of-step report appears only when
    // reads remain on the tape, so running past its end is silent.
    if (!tapeEnded) {
        tapeEnded = true;
        if (nextEntry < tape.entries.size())
            std::fprintf(stderr, "taltrix: the replay %s is out of step at read %zu\n", replayFile.c_str(),
                         nextEntry + 1);
        I_PostMessage(I_MSG_CLOSE);
    }
    return nullptr;
}

// Bit i is set when button i has its high bit set; buttons {0x80, 0, 0x80, 0} give the mask 5.
uint32_t ButtonMask(const uint8_t* buttons, int count)
{
    uint32_t mask = 0;
    for (int i = 0; i < count; i++)
        if (buttons[i] & 0x80)
            mask |= 1u << i;
    return mask;
}

// The inverse of ButtonMask, with 0x80 for each set bit.
void SetButtons(uint32_t mask, uint8_t* buttons, int count)
{
    for (int i = 0; i < count; i++)
        buttons[i] = mask >> i & 1 ? 0x80 : 0;
}

} // namespace

bool I_ParseReplay(const std::string& text, const std::string& fileName,
                   const std::vector<I_TapeValueKind>& kinds, I_ReplayTape& out, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // For example, "arg --level" sets this, and the next line must then be "arg 3" or some other
    // number.
    bool valueDue = false;  // the last option wants its number on the next line
    auto fail = [&](const std::string& what) {
        error = "replay " + fileName + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        number++;
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (number == 1) {
            int64_t version;
            if (word != "taltrix-replay" || !ReadNumber(in, 0, INT32_MAX, version))
                return fail("not a replay");
            if (version < 1 || version > I_REPLAY_VERSION)
                return fail("made by another version of the game");
            continue;
        }
        if (word == "arg") {
            std::string arg;
            if (!(in >> arg) || out.args.size() >= maxArgs)
                return fail("bad option");
            // While a value is due, the word is checked only as a number, and valueDue then clears
            // because option stays null.
            const PlayOption* option = valueDue ? nullptr : FindPlayOption(arg);
            if (valueDue ? !IsOptionNumber(arg) : !option)
                return fail(valueDue ? "an option's value is no number" : "not an option that changes play");
            valueDue = option && option->number;
            out.args.push_back(arg);
            continue;
        }
        // An option that needs a number, followed by any other kind of line, is rejected here.
        if (valueDue)
            return fail("an option's value is no number");
        if (word == "set") {
            if (const std::string fault = ParseValue(in, number, kinds, out); !fault.empty())
                return fail(fault);
            continue;
        }
        out.entries.emplace_back();
        if (const char* fault = word.size() == 1 ? ParseEntry(in, word[0], out.entries.back()) : "unknown line")
            return fail(fault);
    }
    // An empty text has no header.
    if (number == 0)
        return fail("not a replay");
    // A tape that ends right after an option that wants a number is rejected.
    if (valueDue)
        return fail("an option's value is no number");
    return true;
}

// Example: "--level 3 --record f --x" leaves args "--level 3 --x" and play "--level 3". A number
// option's value is taken unchecked, and only when one follows it.
bool I_TakeReplayOptions(std::vector<std::string>& args, I_Options& opts, std::string& error)
{
    std::vector<std::string> rest, play;
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& arg = args[i];
        if (arg == "--record" || arg == "--replay") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a file name";
                return false;
            }
            (arg == "--record" ? recordFile : replayFile) = args[++i];
            continue;
        }
        rest.push_back(arg);
        const PlayOption* option = FindPlayOption(arg);
        if (!option)
            continue;
        play.push_back(arg);
        if (option->number && i + 1 < args.size()) {
            rest.push_back(args[++i]);
            play.push_back(args[i]);
        }
    }
    // Headless is decided before the tape's options are added, so it comes from the command line
    // or the existing setting.
    opts.headless = opts.headless || std::find(rest.begin(), rest.end(), "--headless") != rest.end();
    if (!replayFile.empty()) {
        if (!LoadTape(replayFile, opts.tapeValues, error))
            return false;
        // When replaying, the tape's options replace the command line's in what a recording
        // writes.
        play = tape.args;
        for (const std::string& arg : tape.args)
            // A window has no make-believe controllers: its replay reads them from the tape.
            if (opts.headless || (arg != "--joystick" && arg != "--gamepad"))
                rest.push_back(arg);
    }
    // From here on, tape.args holds what I_StartReplay writes into a recording.
    tape.args = play;
    args = std::move(rest);
    return true;
}

bool I_StartReplay(const I_Options& opts, std::string& error)
{
    nextEntry = 0;
    emptyPeeks = 0;
    tapeEnded = false;
    // The tape was already loaded by I_TakeReplayOptions, so this only resets the read position
    // and flags.
    replaying = !replayFile.empty();
    headlessReplay = replaying && opts.headless;
    if (recordFile.empty())
        return true;
    recording = std::fopen(recordFile.c_str(), "w");
    if (!recording) {
        error = "cannot write the replay " + recordFile;
        return false;
    }
    Record("taltrix-replay %d\n", I_REPLAY_VERSION);
    for (const std::string& arg : tape.args)
        Record("arg %s\n", arg.c_str());
    return true;
}

void I_StopReplay()
{
    // An error from fclose means buffered lines may have been lost.
    if (recording && std::fclose(recording) != 0)
        std::fprintf(stderr, "taltrix: the replay %s is incomplete\n", recordFile.c_str());
    recording = nullptr;
    replaying = false;
    recordFile.clear();
    replayFile.clear();
    tape = I_ReplayTape{};
}

bool I_Replaying()
{
    // True from I_TakeReplayOptions onward, before I_StartReplay has set replaying.
    return !replayFile.empty();
}

bool I_Recording()
{
    return !recordFile.empty();
}

const std::vector<I_TapeValue>& I_TapeValues()
{
    return tape.values;
}

std::string I_TapeError(int line, const std::string& what)
{
    // A line number of 0 leaves out the ":LINE" part.
    return "replay " + replayFile + (line ? ":" + std::to_string(line) : "") + ": " + what;
}

void I_RecordTapeValue(const char* name, const std::vector<int>& numbers)
{
    if (!recording)
        return;
    Record("set %s", name);
    for (int n : numbers)
        Record(" %d", n);
    std::fputc('\n', recording);
}

// The tape's read replaces the live one first, so a replay that is also recorded writes out the
// tape's keys. Past the tape's end, every key reads as up.
void I_ReplayKeyboard(uint8_t keys[256])
{
    if (replaying) {
        const I_ReplayEntry* entry = NextRead(I_ReplayEntry::KEYBOARD);
        for (int i = 0; i < 256; i++)
            keys[i] = entry && entry->keys[i / 8] >> i % 8 & 1 ? 0x80 : 0;
    }
    if (recording) {
        std::fputc('k', recording);
        for (int i = 0; i < 256; i++)
            if (keys[i] & 0x80)
                Record(" %d", i);
        std::fputc('\n', recording);
        // Any recorded read restarts the empty-peek count that the next message line's SKIP uses.
        emptyPeeks = 0;
    }
}

void I_ReplayMouse(int& dx, int& dy, uint8_t buttons[4])
{
    if (replaying) {
        const I_ReplayEntry* entry = NextRead(I_ReplayEntry::MOUSE);
        dx = entry ? entry->x : 0;
        dy = entry ? entry->y : 0;
        SetButtons(entry ? entry->buttons : 0, buttons, 4);
    }
    if (recording) {
        Record("m %d %d %u\n", dx, dy, ButtonMask(buttons, 4));
        emptyPeeks = 0;
    }
}

bool I_ReplayController(bool ok, int& x, int& y, uint8_t buttons[32])
{
    if (replaying) {
        const I_ReplayEntry* entry = NextRead(I_ReplayEntry::CONTROLLER);
        // The live result is replaced by the tape's; past its end the read fails with zeroed axes.
        ok = entry && entry->ok;
        x = entry ? entry->x : 0;
        y = entry ? entry->y : 0;
        SetButtons(entry ? entry->buttons : 0, buttons, 32);
    }
    if (recording) {
        Record("j %d %d %d %u\n", ok ? 1 : 0, x, y, ButtonMask(buttons, 32));
        emptyPeeks = 0;
    }
    return ok;
}

// A tape message is due when its SKIP equals emptyPeeks: "c 3 ..." comes on the fourth peek after
// the previous line, once three peeks have taken no input.
bool I_ReplayPeek(I_Message& msg, bool (*peek)(I_Message& msg))
{
    bool taken = false;
    if (replaying) {
        const bool due = nextEntry < tape.entries.size() && tape.entries[nextEntry].kind == I_ReplayEntry::MESSAGE &&
                         tape.entries[nextEntry].skip == emptyPeeks;
        if (due) {
            msg = tape.entries[nextEntry++].message;
            taken = true;
        } else {
            // The player's own messages of this run are not part of the game being replayed;
            // only a window can still be closed.
            while ((taken = peek(msg)) && !tapeEnded && InputMessage(msg.kind) &&
                   (msg.kind != I_MSG_CLOSE || headlessReplay)) {
            }
        }
    } else {
        taken = peek(msg);
    }
    const bool inputTaken = taken && InputMessage(msg.kind);
    if (recording && inputTaken)
        Record("c %u %d %d\n", emptyPeeks, int(msg.kind), msg.param);
    // Only an input message taken resets the count; an empty peek, or one that took another kind
    // of message, adds one.
    emptyPeeks = inputTaken ? 0 : emptyPeeks + 1;
    return taken;
}
