// The remembered window and mouse settings.
#include "platform/display_settings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/platform.h"

// The settings in use; they start at the defaults, and I_LoadDisplaySettings replaces them as a
// whole.
I_DisplaySettings displaySettings;

namespace {

const char* const fileName = "display.cfg";   // in the user folder, beside the game's settings
// A read with I_Bound::WHOLE refuses a larger file outright, so a file over this size leaves the
// defaults in place.
constexpr size_t maxFileBytes = 4096;   // the file is a few short lines

bool ParseWhole(const std::string& text, long low, long high, long& out)
{
    char* end = nullptr;
    // strtol only sets errno, for example on overflow, so it is cleared first to tell that case
    // apart.
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    // Every character must be used and the value must lie in range: "3x" fails at the 'x', and
    // "scale 9" fails because 9 is above I_MAX_WINDOW_SCALE.
    return !text.empty() && *end == '\0' && errno == 0 && out >= low && out <= high;
}

// Applies one "name value" line; false for an unknown, repeated or bad one.
bool ParseLine(const std::string& line, I_DisplaySettings& out, std::vector<std::string>& seen)
{
    std::istringstream words(line);
    std::string name, value, extra;
    // A line must hold exactly two words, so "scale 2 3" is refused.
    if (!(words >> name >> value) || (words >> extra))
        return false;
    long whole = 0;
    // A known name with a bad value, such as "fullscreen 2", falls through to the last test and is
    // refused there.
    if (name == "scale" && ParseWhole(value, 0, I_MAX_WINDOW_SCALE, whole))
        out.scale = int(whole);
    else if (name == "fullscreen" && ParseWhole(value, 0, 1, whole))
        out.fullscreen = whole == 1;
    else if (name == "fit" && ParseWhole(value, 0, 1, whole))
        out.fit = whole == 1;
    else if (name == "rumble" && ParseWhole(value, 0, 1, whole))
        out.rumble = whole == 1;
    else if (name != "mouse-sensitivity" || !I_ParseSensitivity(value, out.mouseSensitivity))
        return false;
    // A name seen before is refused even though its value has already been stored, because the
    // caller then resets every field.
    if (std::find(seen.begin(), seen.end(), name) != seen.end())
        return false;
    seen.push_back(name);
    return true;
}

} // namespace

bool I_ParseSensitivity(const std::string& text, double& out)
{
    char* end = nullptr;
    errno = 0;
    // strtod accepts "inf" and "nan", and the isfinite test below rejects them.
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value) ||
        value < I_MIN_MOUSE_SENSITIVITY || value > I_MAX_MOUSE_SENSITIVITY)
        return false;
    // out is written only on success, so a bad value leaves the earlier one.
    out = value;
    return true;
}

bool I_ParseDisplaySettings(const std::string& text, I_DisplaySettings& out)
{
    // Start from the defaults, so any line that is absent keeps its default value.
    out = I_DisplaySettings{};
    std::vector<std::string> seen;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Dropping the '\r' lets files with CRLF line endings parse the same as LF ones.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        if (!ParseLine(line, out, seen)) {
            // A single bad line discards the whole file, not just that setting.
            out = I_DisplaySettings{};
            return false;
        }
    }
    return true;
}

std::string I_FormatDisplaySettings(const I_DisplaySettings& settings)
{
    char text[160];
    // %g writes 1 as "1" and 0.5 as "0.5", which I_ParseSensitivity reads back; it keeps six
    // significant digits.
    std::snprintf(text, sizeof text, "scale %d\nfullscreen %d\nmouse-sensitivity %g\nfit %d\nrumble %d\n",
                  settings.scale, settings.fullscreen ? 1 : 0, settings.mouseSensitivity, settings.fit ? 1 : 0,
                  settings.rumble ? 1 : 0);
    return text;
}

void I_LoadDisplaySettings()
{
    // Reset first, so a missing or unreadable file gives the defaults without the message below.
    displaySettings = I_DisplaySettings{};
    std::vector<uint8_t> bytes;
    if (I_ReadUserFile(fileName, bytes, maxFileBytes, I_Bound::WHOLE) != I_Read::OK)
        return;
    // The parser has already reset displaySettings, so only the message is left to do here.
    if (!I_ParseDisplaySettings(std::string(bytes.begin(), bytes.end()), displaySettings))
        std::fprintf(stderr, "taltrix: %s is not valid; using the default display settings\n",
                     I_UserPath(fileName).c_str());
}

bool I_SaveDisplaySettings()
{
    const std::string text = I_FormatDisplaySettings(displaySettings);
    return I_WriteUserFile(fileName, text.data(), text.size());
}
