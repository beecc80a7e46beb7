// Level sets: where each level of a game comes from, reading and writing a level in either
// form, and the converter between the two.
#include "gamemode/level_set.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/world.h"
#include "gamemode/level_text.h"
#include "platform/platform.h"

namespace {

// The largest text level read: a level with a comment on every line is far smaller.
constexpr size_t kMaxLevelTextBytes = 256 * 1024;

// OWN is the game's numbered levels, FOLDER a folder OpenLevelSet opened, TRIAL the single level
// TryOutLevel was given.
enum class SetKind { OWN, FOLDER, TRIAL };

SetKind setKind = SetKind::OWN;      // where the levels of this run come from
std::vector<std::string> setFiles;   // a folder set's levels, in play order
std::string setKey;                  // a folder set's name in the user directory and saved games
// Only OpenLevelSet sets it.
uint32_t setDigest;                  // a folder set's levels in play order, as LevelSetDigest gives them
LevelFile trialLevel;                // the editor's level while it is tried out

// The ending is compared without regard to case, so "A.LVL" matches ".lvl".
bool EndsWith(const std::string& name, const char* ending)
{
    const size_t n = std::char_traits<char>::length(ending);
    return name.size() >= n && strcasecmp(name.c_str() + name.size() - n, ending) == 0;
}

bool IsTextLevel(const std::string& path)
{
    return EndsWith(path, ".txt");
}

// Names in the order people number them: "2.lvl" before "10.lvl".
bool NaturalLess(const std::string& a, const std::string& b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // A run of digits on both sides is compared by value: leading zeros are dropped, a shorter
        // run is the smaller, and runs of one length compare digit by digit. For "2.lvl" against
        // "10.lvl", "2" is shorter than "10", so it comes first.
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])))
                ei++;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])))
                ej++;
            std::string x = a.substr(i, ei - i), y = b.substr(j, ej - j);
            // For an all-zero run find_first_not_of gives npos, and the min erases the whole run,
            // so "000" and "0" both become "" and compare equal.
            x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
            y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
            if (x.size() != y.size())
                return x.size() < y.size();
            if (x != y)
                return x < y;
            i = ei;
            j = ej;
            continue;
        }
        // Other characters compare without regard to case.
        const int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[j]));
        if (ca != cb)
            return ca < cb;
        i++;
        j++;
    }
    // Once one name runs out, the shorter remainder comes first, so "a" comes before "a1". Names
    // alike by the rules above, such as "a07" and "a7", fall back to a plain comparison, which
    // keeps the order strict for std::sort.
    return a.size() - i < b.size() - j || (a.size() - i == b.size() - j && a < b);
}

// The name of a path's last part.
std::string BaseName(const std::string& path)
{
    std::string p = path;
    // Trailing slashes go, all but a lone "/", so "levels/" gives "levels".
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// FNV-1a, 32 bits, of bytes after those the hash has taken.
uint32_t Fnv1a(uint32_t hash, const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; i++)
        hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}
constexpr uint32_t fnvStart = 2166136261u;  // the hash of no bytes

// A set's name for its files: the folder's name in plain characters, then a hash of where
// the folder is, so that two folders of one name keep apart.
std::string SetKeyFor(const std::string& dir)
{
    char real[PATH_MAX];
    // Resolving the path gives one key to a folder reached by two routes; when realpath fails, the
    // path is taken as given.
    const std::string where = realpath(dir.c_str(), real) ? real : dir;
    std::string name;
    // At most 32 characters of the name are kept, and any character but a letter, digit, '-' or
    // '_' becomes '_', so "My Levels!" gives "My_Levels_". A dash and eight hex digits of the hash
    // follow.
    for (char c : BaseName(where))
        if (name.size() < 32)
            name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    const uint32_t hash = Fnv1a(fnvStart, reinterpret_cast<const uint8_t*>(where.data()), where.size());
    char text[16];
    std::snprintf(text, sizeof text, "-%08x", hash);
    return (name.empty() ? "set" : name) + text;
}

// Where a text level's names were, for a name the game refuses.
void NameFaultPlace(const LevelTextPlaces& places, LevelField field, int& line, int& column)
{
    const bool background = field == LEVEL_FIELD_BACKGROUND;
    line = background ? places.backgroundLine : places.songLine;
    column = background ? places.backgroundColumn : places.songColumn;
}

const char* FieldName(LevelField field)
{
    return field == LEVEL_FIELD_BACKGROUND ? "the background name" : "the song name";
}

// The game's own level file of that number, in either form: "" when there is none.
std::string OwnLevelGamePath(int level)
{
    // Level 0 looks for "Levels\\1.lvl" and then "Levels\\1.txt", so a .lvl file wins over a .txt
    // of the same number. A non-empty I_DataPath counts as found.
    for (const char* form : {"lvl", "txt"}) {
        char path[32];
        std::snprintf(path, sizeof path, "Levels\\%d.%s", level + 1, form);
        if (!I_DataPath(path).empty())
            return path;
    }
    return "";
}

}  // namespace

bool ReadLevelPath(const std::string& path, LevelFile& out, std::string& error, bool forPlay)
{
    const bool text = IsTextLevel(path);
    // The name's ending alone picks the form.
    if (!text && !EndsWith(path, ".lvl")) {
        error = path + ": a level's name ends in .lvl or .txt";
        return false;
    }
    std::vector<uint8_t> bytes;
    // A text level is read whole, up to kMaxLevelTextBytes. A .lvl is read only up to
    // LEVEL_FILE_BYTES with I_Bound::HEAD.
    const I_Read read = text ? I_ReadFile(path, bytes, kMaxLevelTextBytes, I_Bound::WHOLE)
                             : I_ReadFile(path, bytes, LEVEL_FILE_BYTES, I_Bound::HEAD);
    if (read != I_Read::OK) {
        error = path + (read == I_Read::MISSING         ? ": no such file"
                        : read == I_Read::TOO_LARGE ? ": too large for a text level"
                                                    : ": cannot be read");
        return false;
    }
    // Zeroed first, so a field LevelFromText leaves alone holds zeros.
    LevelFile level{};
    LevelTextPlaces places;
    if (text) {
        LevelTextError fault;
        const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!LevelFromText(view, level, fault, &places)) {
            error = path + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) + ": " + fault.what;
            return false;
        }
    } else if (bytes.size() < LEVEL_FILE_BYTES) {
        error = path + ": a level file holds 992 bytes; this one has " + std::to_string(bytes.size());
        return false;
    } else {
        DecodeLevelFile(bytes.data(), level);
    }
    const LevelFault fault = CheckLevelFile(level);
    // With forPlay false, as in the converter, a name the game refuses still passes. For a text
    // level the error reads as "path:line:column: the song name is empty".
    if (forPlay && fault.field != LEVEL_FIELD_NONE) {
        error = path;
        if (text) {
            int line = 0, column = 0;
            NameFaultPlace(places, fault.field, line, column);
            error += ":" + std::to_string(line) + ":" + std::to_string(column);
        }
        error += std::string(": ") + FieldName(fault.field) + " " + fault.why;
        return false;
    }
    // out is written only on success.
    out = level;
    return true;
}

bool WriteLevelPath(const std::string& path, const LevelFile& level, std::string& error)
{
    const bool text = IsTextLevel(path);
    if (!text && !EndsWith(path, ".lvl")) {
        error = path + ": a level's name ends in .lvl or .txt";
        return false;
    }
    // Only the form the name picks is built; the other stays empty.
    const std::string contents = text ? LevelToText(level) : std::string();
    const std::vector<uint8_t> bytes = text ? std::vector<uint8_t>() : EncodeLevelFile(level);
    const bool written = text ? I_WriteFile(path, contents.data(), contents.size())
                              : I_WriteFile(path, bytes.data(), bytes.size());
    if (!written)
        error = path + ": cannot be written";
    return written;
}

int ConvertLevel(const std::string& in, const std::string& out)
{
    LevelFile level;
    std::string error;
    // The level is read without forPlay, so a level the game would refuse still converts and only
    // draws the warning below. Only a read or write failure returns 1.
    if (!ReadLevelPath(in, level, error, false) || !WriteLevelPath(out, level, error)) {
        std::fprintf(stderr, "taltrix: %s\n", error.c_str());
        return 1;
    }
    const LevelFault fault = CheckLevelFile(level);
    if (fault.field != LEVEL_FIELD_NONE)
        std::fprintf(stderr, "taltrix: warning: %s: %s %s; the game will not play it\n", out.c_str(),
                     FieldName(fault.field), fault.why);
    return 0;
}

bool OpenLevelSet(const std::string& dir, std::string& error)
{
    std::vector<I_FolderEntry> entries;
    if (!I_ListFolder(dir, entries)) {
        error = dir + ": no folder of levels there";
        return false;
    }
    std::vector<std::string> names;
    std::string backs;
    for (const I_FolderEntry& e : entries) {
        // "Backs" is matched without regard to case, and a later match replaces an earlier one.
        // With none, backs stays empty and the empty path is mounted.
        if (e.folder && strcasecmp(e.name.c_str(), "Backs") == 0)
            backs = dir + "/" + e.name;
        // Subfolders and files of other endings are ignored.
        if (!e.folder && (EndsWith(e.name, ".lvl") || EndsWith(e.name, ".txt")))
            names.push_back(e.name);
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    for (size_t i = 1; i < names.size(); i++) {
        // Four characters, ".lvl" or ".txt", come off each name, so neighbours after sorting such
        // as "3.lvl" and "3.TXT" are refused as one level twice.
        const std::string a = names[i - 1].substr(0, names[i - 1].size() - 4);
        const std::string b = names[i].substr(0, names[i].size() - 4);
        if (strcasecmp(a.c_str(), b.c_str()) == 0) {
            error = dir + ": both " + names[i - 1] + " and " + names[i] + "; keep one of them";
            return false;
        }
    }
    if (names.empty() || names.size() > NUM_LEVELS) {
        error = dir + ": a level set has 1 to 30 levels (.lvl or .txt files); this folder has " +
                std::to_string(names.size());
        return false;
    }
    // Every level is read once now, so that a fault is told before the game starts.
    setFiles.clear();
    // The digest covers each level's encoded bytes in play order, so a level hashes the same in
    // its text and binary forms.
    setDigest = fnvStart;
    for (const std::string& name : names) {
        LevelFile level;
        // Each level is checked as for play; the first fault ends the opening with its error.
        if (!ReadLevelPath(dir + "/" + name, level, error))
            return false;
        setFiles.push_back(dir + "/" + name);
        const std::vector<uint8_t> bytes = EncodeLevelFile(level);
        setDigest = Fnv1a(setDigest, bytes.data(), bytes.size());
    }
    // Masked to 31 bits, so the digest fits a non-negative int32_t.
    setDigest &= INT32_MAX;
    // The kind, key and mount change only after every level has read.
    setKind = SetKind::FOLDER;
    setKey = SetKeyFor(dir);
    I_MountDataFolder("Backs\\User", backs);
    return true;
}

void TryOutLevel(const LevelFile& level)
{
    // The level is copied; setFiles and setKey stay as they were.
    trialLevel = level;
    setKind = SetKind::TRIAL;
}

void UseOwnLevels()
{
    setKind = SetKind::OWN;
    setFiles.clear();
    setKey.clear();
}

int LevelCount()
{
    switch (setKind) {
    case SetKind::FOLDER:
        return int(setFiles.size());
    case SetKind::TRIAL:
        return 1;
    case SetKind::OWN:
        break;
    }
    // OWN always counts NUM_LEVELS, whichever files are there.
    return NUM_LEVELS;
}

int LastLevel()
{
    return LevelCount() - 1;
}

bool TryingOutLevel()
{
    return setKind == SetKind::TRIAL;
}

std::string LevelSetFile(const char* name)
{
    // A folder set's files live under "sets\\<key>\\"; otherwise the name is left as it is.
    return setKind == SetKind::FOLDER ? "sets\\" + setKey + "\\" + name : name;
}

const std::string& LevelSetKey()
{
    return setKey;
}

uint32_t LevelSetDigest()
{
    return setDigest;
}

bool ReadSetLevel(int level, LevelFile& out, std::string& error)
{
    // Checked against LevelCount, so a tried-out level has only level 0.
    if (level < 0 || level >= LevelCount()) {
        error = "there is no level " + std::to_string(level + 1);
        return false;
    }
    switch (setKind) {
    case SetKind::FOLDER:
        // A folder level is read from disk afresh on each call and checked for play again.
        return ReadLevelPath(setFiles[size_t(level)], out, error);
    case SetKind::TRIAL:
        out = trialLevel;
        return true;
    case SetKind::OWN:
        break;
    }
    const std::string gamePath = OwnLevelGamePath(level);
    if (gamePath.empty()) {
        // A missing level is named as SetLevelName gives it, in its .lvl form.
        error = SetLevelName(level) + ": no such file";
        return false;
    }
    return ReadLevelPath(I_DataPath(gamePath.c_str()), out, error);
}

std::string SetLevelName(int level)
{
    switch (setKind) {
    case SetKind::FOLDER:
        // A number out of range is named by its number from 1.
        return level >= 0 && level < LevelCount() ? setFiles[size_t(level)] : std::to_string(level + 1);
    case SetKind::TRIAL:
        return "the level being edited";
    case SetKind::OWN:
        break;
    }
    const std::string path = OwnLevelGamePath(level);
    return path.empty() ? "Levels\\" + std::to_string(level + 1) + ".lvl" : path;
}
