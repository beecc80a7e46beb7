// Parsing the game's command-line options.
#include "app/cmdline.h"

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

// Filled once at start-up by the caller of ParseCommandLine and read afterwards as the run's
// settings.
CommandLine commandLine;

// Printed by --help, followed by the platform's own options text, so only the game's options are
// listed here.
static const char* const usage =
    "Usage: taltrix [OPTION]...\n"
    "A block-breaking arcade game for one or two players.\n"
    "\n"
    "Game options:\n"
    "  --skip-intro         go straight to the main menu\n"
    "  --start-game         start a game at once (developer option)\n"
    "  --players N          1 or 2 players for --start-game (default 1)\n"
    "  --level N            the level to start at, 1 to 30 (default 1)\n"
    "  --difficulty D       1 to 5 (default 3, Normal)\n"
    "  --autoplay           the pad follows the ball by itself\n"
    "  --no-die             a lost ball costs nothing (developer option)\n"
    "  --check-invariants   check the game's records every frame (developer option)\n"
    "  --stats FILE         write where the game stands as JSON at the end of the run\n"
    "  --list-controls      show the keys of a game (kept in controls.cfg) and exit\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "Levels of your own:\n"
    "  --levels DIR         play the levels of a folder (1 to 30 .lvl or .txt files, in\n"
    "                       the order of their names) in place of the game's own\n"
    "  --convert IN OUT     convert a level between a level file (.lvl) and text (.txt)\n"
    "  --edit [FILE]        the level editor, on FILE (.lvl or .txt) or a new level\n"
    "  --backs DIR          find the pictures of DIR as the game's own backgrounds\n"
    "  --prove FILE         play the level alone, headless, with --autoplay --no-die and\n"
    "                       print how far it came (the editor's proof of a level)\n";

// Accepts only a whole base-10 number within [low, high] and leaves out untouched on failure: "7"
// gives 7, while "3x" fails because end stops at 'x', and "31" fails for --level because it is
// above 30.
static bool ParseInt(const std::string& text, int low, int high, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty check is needed because strtol on "" leaves end on the terminator and returns 0,
    // which the other tests alone would not reject.
    if (text.empty() || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

// Arguments are taken left to right and a repeated option overwrites the earlier value. The first
// --help, --version or error returns at once, leaving later arguments unread but the fields set by
// earlier ones already written into out.
ParseResult ParseCommandLine(const std::vector<std::string>& args, CommandLine& out)
{
    struct IntOption {
        const char* name;
        int* value;
        int low, high;
    };
    // Each entry points straight into out, so a successful parse writes the field in place; the
    // bounds are the ranges the usage text gives.
    const IntOption intOptions[] = {
        {"--players", &out.players, 1, 2},
        {"--level", &out.level, 1, 30},
        {"--difficulty", &out.difficulty, 1, 5},
    };
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            std::printf("%s\nDisplay and test options:\n%s", usage, I_OptionsHelp());
            return PARSE_EXIT_OK;
        }
        if (arg == "--version") {
            std::printf("taltrix %s\n", TALTRIX_VERSION);
            return PARSE_EXIT_OK;
        }
        if (arg == "--start-game") {
            out.startGame = true;
            continue;
        }
        if (arg == "--autoplay") {
            out.autoplay = true;
            continue;
        }
        if (arg == "--no-die") {
            out.noDie = true;
            continue;
        }
        if (arg == "--skip-intro") {
            out.skipIntro = true;
            continue;
        }
        if (arg == "--check-invariants") {
            out.checkInvariants = true;
            continue;
        }
        if (arg == "--list-controls") {
            out.listControls = true;
            continue;
        }
        // Each of these takes the next argument as it stands, even when it starts with "--":
        // "--stats --help" sets statsFile to "--help".
        const struct {
            const char* name;
            std::string* value;
            const char* what;
        } textOptions[] = {
            {"--stats", &out.statsFile, "a file name"},
            {"--levels", &out.levelsDir, "a folder"},
            {"--prove", &out.proveFile, "a level"},
            {"--backs", &out.backsDir, "a folder"},
        };
        bool taken = false;
        for (const auto& option : textOptions) {
            if (arg != option.name)
                continue;
            // Nothing follows the option, so there is no value to take.
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "taltrix: %s needs %s\n", option.name, option.what);
                return PARSE_ERROR;
            }
            *option.value = args[++i];
            taken = true;
        }
        if (taken)
            continue;
        // The file is optional: the next argument is taken only when it does not begin with "--"
        // (rfind at position 0 is a prefix test), so "--edit --level 3" opens a new level.
        if (arg == "--edit") {
            out.edit = true;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                out.editFile = args[++i];
            continue;
        }
        if (arg == "--convert") {
            // Both the level to read and the level to write must follow; with only one present the
            // whole parse fails.
            if (i + 2 >= args.size()) {
                std::fprintf(stderr, "taltrix: --convert needs a level to read and one to write\n");
                return PARSE_ERROR;
            }
            out.convertIn = args[++i];
            out.convertOut = args[++i];
            continue;
        }
        bool known = false;
        for (const IntOption& option : intOptions) {
            if (arg != option.name)
                continue;
            known = true;
            // A missing or out-of-range value stops the parse with the allowed range in the
            // message, e.g. "--difficulty 9" reports "from 1 to 5".
            if (i + 1 >= args.size() || !ParseInt(args[i + 1], option.low, option.high, *option.value)) {
                std::fprintf(stderr, "taltrix: %s needs a number from %d to %d\n", option.name, option.low,
                             option.high);
                return PARSE_ERROR;
            }
            // Steps past the number that was just used, so the loop does not read it as an option.
            i++;
        }
        // Any argument that matches no option, including a bare word with no leading dashes, ends
        // the parse as an error.
        if (!known) {
            std::fprintf(stderr, "taltrix: unknown option '%s' (try --help)\n", arg.c_str());
            return PARSE_ERROR;
        }
    }
    return PARSE_RUN;
}
