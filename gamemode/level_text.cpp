// Text levels: reading them with an error that names its line and column, and writing them
// so that every byte of the level comes back.
#include "gamemode/level_text.h"

#include <cstring>

#include "game/block_kinds.h"

namespace {

// The row glyph of a cell whose code no block kind has; its code follows the rows.
constexpr char kOddGlyph[] = "!!";
// Reading and writing both rely on "!!" meaning only that a cell line gives the code. If a kind
// had this glyph, a cell of that kind would be written as "!!" and read back as an odd cell with
// no cell line.
static_assert(!FindBlockGlyph(kOddGlyph[0], kOddGlyph[1]), "the glyph of odd codes must be no kind's");

// LevelFromText drops this UTF-8 byte order mark from the start of the text, so a level saved by
// an editor that adds one still reads.
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    // Only space and tab are blanks. LevelFromText strips a trailing '\r' before a line gets here.
    return c == ' ' || c == '\t';
}

// A name written bare: printable, and nothing that would end it or start a quoted one.
bool IsBareNameChar(unsigned char c)
{
    // Control characters, space, DEL and bytes above 0x7E fail this, as does '\\', so a name
    // holding any of them is written quoted.
    return c > ' ' && c < 0x7F && c != '"' && c != '#' && c != '\\';
}

// The column is 1-based. LevelFromText pairs it with the line number to make a LevelTextError.
struct ParseFailure {
    int column;
    std::string what;
};

// One line of the text, with what has been read of it.
struct Line {
    std::string_view text;
    // The byte offset of the cursor in text; Column reports it 1-based, so offset 0 is column 1.
    size_t at = 0;

    void SkipBlanks()
    {
        while (at < text.size() && IsBlank(text[at]))
            at++;
    }
    // '#' counts as the end wherever the cursor reaches it, so a comment may follow anything on a
    // line.
    bool AtEnd() const { return at >= text.size() || text[at] == '#'; }
    int Column() const { return int(at) + 1; }
    // The word at the cursor, up to a blank, a comment or the end.
    std::string_view Word() const
    {
        size_t end = at;
        while (end < text.size() && !IsBlank(text[end]) && text[end] != '#')
            end++;
        // This is empty when the cursor is at a blank, a '#' or the end.
        return text.substr(at, end - at);
    }
};

// Accepts either case; -1 marks any other character.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a name into its whole field (NUL-filled after it); false with the failure.
bool ReadName(Line& line, char field[LEVEL_NAME_BYTES], ParseFailure& fail)
{
    // Zeroing the whole field first leaves a shorter name NUL-filled up to the field's end.
    std::memset(field, 0, LEVEL_NAME_BYTES);
    line.SkipBlanks();
    if (line.AtEnd()) {
        fail = {line.Column(), "a name must follow"};
        return false;
    }
    size_t length = 0;
    auto put = [&](char c) {
        // A name may fill every byte of the field with no NUL after it. Only a byte past the field
        // fails.
        if (length == LEVEL_NAME_BYTES) {
            fail = {line.Column(), "a name holds at most 256 bytes"};
            return false;
        }
        field[length++] = c;
        return true;
    };
    // A bare name runs to a blank or '#'. A '"' inside it is taken as it stands, since only a
    // leading one opens a quoted name.
    if (line.text[line.at] != '"') {
        for (; line.at < line.text.size() && !IsBlank(line.text[line.at]) && line.text[line.at] != '#'; line.at++) {
            if (static_cast<unsigned char>(line.text[line.at]) < ' ' || line.text[line.at] == 0x7F) {
                fail = {line.Column(), "a control character must be written as \\xHH in double quotes"};
                return false;
            }
            if (!put(line.text[line.at]))
                return false;
        }
    } else {
        // This is kept so that an unclosed name is reported at its opening quote, not at the
        // line's end.
        const int opening = line.Column();
        for (line.at++;; line.at++) {
            if (line.at >= line.text.size()) {
                fail = {opening, "the name's double quotes are not closed"};
                return false;
            }
            const char c = line.text[line.at];
            if (c == '"') {
                line.at++;
                break;
            }
            if (c != '\\') {
                if (!put(c))
                    return false;
                continue;
            }
            // When the backslash is the line's last character, e is '\0' and falls through to the
            // error.
            const char e = line.at + 1 < line.text.size() ? line.text[line.at + 1] : '\0';
            if (e == '\\' || e == '"') {
                line.at++;
                if (!put(e))
                    return false;
            } else if (e == 'x' && line.at + 3 < line.text.size() && HexValue(line.text[line.at + 2]) >= 0 &&
                       HexValue(line.text[line.at + 3]) >= 0) {
                // For example, "\x4A" gives 4 * 16 + 10 = 74.
                const int value = HexValue(line.text[line.at + 2]) * 16 + HexValue(line.text[line.at + 3]);
                // This leaves the cursor on the second hex digit; the loop's increment steps past
                // it.
                line.at += 3;
                if (!put(char(value)))
                    return false;
            } else {
                fail = {line.Column(), "a backslash in a name is \\\\, \\\" or \\x and two hex digits"};
                return false;
            }
        }
    }
    // Only a comment may follow the name, so a bare name can never hold a blank.
    line.SkipBlanks();
    if (!line.AtEnd()) {
        fail = {line.Column(), "nothing may follow the name but a comment"};
        return false;
    }
    return true;
}

// Reads a whole number in [low, high] at the cursor.
bool ReadNumber(Line& line, long low, long high, const char* what, long& out, ParseFailure& fail)
{
    line.SkipBlanks();
    const std::string_view word = line.Word();
    long value = 0;
    // At most 6 digits keeps value at most 999999, so it cannot overflow a long. A non-digit still
    // feeds value, but the result is then refused.
    bool digits = !word.empty() && word.size() <= 6;
    for (char c : word) {
        digits = digits && c >= '0' && c <= '9';
        value = value * 10 + (c - '0');
    }
    if (!digits || value < low || value > high) {
        // The cursor has not moved yet, so the column points at the start of the bad word.
        fail = {line.Column(), std::string(what) + " is a number from " + std::to_string(low) + " to " +
                                   std::to_string(high)};
        return false;
    }
    line.at += word.size();
    out = value;
    return true;
}

// Reader keeps the state that runs across lines. The odd arrays are indexed by cell, row *
// LEVEL_COLUMNS + column, and record each "!!" so its cell line can be checked and a missing one
// reported.
struct Reader {
    LevelFile level{};
    LevelTextPlaces places;
    bool haveBackground = false, haveSong = false;
    int rows = 0;
    bool odd[LEVEL_CELLS] = {};       // the cell's row glyph is "!!"
    bool oddGiven[LEVEL_CELLS] = {};  // and a cell line has given its code
    int oddLine[LEVEL_CELLS] = {}, oddColumn[LEVEL_CELLS] = {};

    bool Name(Line& line, int number, bool& have, char* field, int& placeLine, int& placeColumn,
              const char* what, ParseFailure& fail)
    {
        // The rows need both names before them, so a name after them is always a second.
        if (have) {
            // Column 1 is used because the fault is the whole line.
            fail = {1, std::string("a second ") + what + " line"};
            return false;
        }
        line.SkipBlanks();
        placeLine = number;
        placeColumn = line.Column();
        have = ReadName(line, field, fail);
        return have;
    }

    bool Row(Line& line, int number, ParseFailure& fail)
    {
        // Both names must come before the first row.
        if (!haveBackground || !haveSong) {
            fail = {1, haveBackground ? "a song line must come before the rows"
                                      : "a background line must come before the rows"};
            return false;
        }
        if (rows == LEVEL_ROWS) {
            fail = {1, "a level has 20 rows; this is a 21st"};
            return false;
        }
        int cells = 0;
        for (line.SkipBlanks(); !line.AtEnd(); line.SkipBlanks()) {
            const int column = line.Column();
            const char first = line.text[line.at];
            // When a cell's first character ends the line, second becomes a blank, so a
            // one-character cell fails.
            const char second = line.at + 1 < line.text.size() ? line.text[line.at + 1] : ' ';
            // The cursor advances two characters per cell, so spaces between cells are optional:
            // "....p0" reads as three cells.
            if (IsBlank(second) || second == '#') {
                fail = {column, "a cell is two characters"};
                return false;
            }
            if (cells == LEVEL_COLUMNS) {
                fail = {column, "a row has 12 cells; this is a 13th"};
                return false;
            }
            // For example, the sixth cell of the third row is 2 * 12 + 5 = 29.
            const int cell = rows * LEVEL_COLUMNS + cells;
            // "!!" is checked before the kinds. Its place is kept so that a missing cell line can
            // point back to it.
            if (first == kOddGlyph[0] && second == kOddGlyph[1]) {
                odd[cell] = true;
                oddLine[cell] = number;
                oddColumn[cell] = column;
            } else if (const BlockKind* kind = FindBlockGlyph(first, second)) {
                level.codes[cell] = uint16_t(kind->code);
            } else {
                fail = {column, "\"" + std::string(1, first) + second + "\" is no kind of block"};
                return false;
            }
            line.at += 2;
            cells++;
        }
        // The column here is where the row ended, at its end or its comment.
        if (cells < LEVEL_COLUMNS) {
            fail = {line.Column(), "this row has " + std::to_string(cells) + " cells; a row has 12"};
            return false;
        }
        rows++;
        return true;
    }

    bool Cell(Line& line, ParseFailure& fail)
    {
        // Cell lines are taken only after all rows, so every "!!" is already known.
        if (rows < LEVEL_ROWS) {
            fail = {1, "cell lines come after the 20 rows"};
            return false;
        }
        long row = 0, column = 0, code = 0;
        line.SkipBlanks();
        const int rowColumn = line.Column();
        if (!ReadNumber(line, 1, LEVEL_ROWS, "the row", row, fail) ||
            !ReadNumber(line, 1, LEVEL_COLUMNS, "the column", column, fail))
            return false;
        // For example, "cell 3 7" is cell 2 * 12 + 6 = 30.
        const int cell = int(row - 1) * LEVEL_COLUMNS + int(column - 1);
        if (!odd[cell]) {
            fail = {rowColumn, "a cell line gives the code of a cell written !! in its row"};
            return false;
        }
        if (oddGiven[cell]) {
            fail = {rowColumn, "a second cell line for this cell"};
            return false;
        }
        line.SkipBlanks();
        const int codeColumn = line.Column();
        if (!ReadNumber(line, 0, 65535, "the code", code, fail))
            return false;
        // A code that has a kind must be written as its glyph, so each level has exactly one text
        // form.
        if (const BlockKind* kind = FindBlockKind(int(code))) {
            fail = {codeColumn, "code " + std::to_string(code) + " is a block kind: write " + kind->glyph +
                                    " in its row"};
            return false;
        }
        line.SkipBlanks();
        if (!line.AtEnd()) {
            fail = {line.Column(), "nothing may follow the code but a comment"};
            return false;
        }
        level.codes[cell] = uint16_t(code);
        oddGiven[cell] = true;
        return true;
    }

    bool ReadLine(std::string_view text, int number, ParseFailure& fail)
    {
        Line line{text};
        line.SkipBlanks();
        if (line.AtEnd())
            return true;
        const std::string_view word = line.Word();
        // These are whole-word comparisons, so a line starting "songs" goes to Row.
        if (word == "background" || word == "song" || word == "cell") {
            line.at += word.size();
            if (word == "cell")
                return Cell(line, fail);
            if (word == "song")
                return Name(line, number, haveSong, level.song, places.songLine, places.songColumn, "song", fail);
            return Name(line, number, haveBackground, level.background, places.backgroundLine,
                        places.backgroundColumn, "background", fail);
        }
        // Any other line that is not blank or only a comment is read as a row.
        return Row(line, number, fail);
    }

    // What the whole text still lacks at its end.
    bool Finish(ParseFailure& fail)
    {
        // These faults are reported at column 1 of the text's last line.
        if (!haveBackground || !haveSong) {
            fail = {1, haveBackground ? "there is no song line" : "there is no background line"};
            return false;
        }
        if (rows < LEVEL_ROWS) {
            fail = {1, "only " + std::to_string(rows) + " rows; a level has 20"};
            return false;
        }
        return true;
    }
};

// The kinds the level uses, as comment lines of "glyph name" pairs.
std::string Key(const LevelFile& level)
{
    // Codes at or above NUM_BLOCK_KINDS are written as "!!" and are left out of the key. The empty
    // kind is always listed.
    bool used[NUM_BLOCK_KINDS] = {};
    used[BLOCK_EMPTY] = true;
    for (uint16_t code : level.codes)
        if (code < NUM_BLOCK_KINDS)
            used[code] = true;
    std::string key, line = "#";
    for (const BlockKind& kind : blockKinds) {
        if (!used[kind.code])
            continue;
        const std::string entry = std::string(" ") + kind.glyph + " " + kind.name;
        // A new comment line is started so that no key line exceeds 92 characters, the +1 counting
        // the comma.
        if (line.size() + entry.size() + 1 > 92) {
            key += line + "\n";
            line = "#";
        }
        line += (line.size() > 1 ? "," : "") + entry;
    }
    return key + line + "\n";
}

std::string NameText(const char field[LEVEL_NAME_BYTES])
{
    // Trailing NULs are dropped. A NUL with non-NUL bytes after it stays and is written as \x00,
    // so stray bytes after the terminator come back.
    int last = LEVEL_NAME_BYTES - 1;
    while (last >= 0 && field[last] == 0)
        last--;
    const size_t length = size_t(last + 1);
    // An empty name is written as "", because a bare empty name would read as "a name must
    // follow".
    bool bare = length > 0;
    for (size_t i = 0; i < length; i++)
        bare = bare && IsBareNameChar(static_cast<unsigned char>(field[i]));
    if (bare)
        return std::string(field, length);
    std::string text = "\"";
    for (size_t i = 0; i < length; i++) {
        const unsigned char c = static_cast<unsigned char>(field[i]);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += char(c);
        } else if (c < ' ' || c >= 0x7F) {
            static const char hex[] = "0123456789abcdef";
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 15];
        } else {
            text += char(c);
        }
    }
    return text + "\"";
}

}  // namespace

bool LevelFromText(std::string_view text, LevelFile& out, LevelTextError& error, LevelTextPlaces* places)
{
    // The -1 leaves out the array's terminating NUL, comparing only the 3 mark bytes.
    if (text.substr(0, sizeof kUtf8Mark - 1) == kUtf8Mark)
        text.remove_prefix(sizeof kUtf8Mark - 1);
    Reader reader;
    ParseFailure fail;
    int number = 0;
    // Using <= reads a last line that has no newline. A text ending in '\n' yields one extra empty
    // line, which is skipped. An empty text reads one empty line, then fails in Finish.
    for (size_t start = 0; start <= text.size(); number++) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // CRLF line ends read the same as LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!reader.ReadLine(line, number + 1, fail)) {
            error = {number + 1, fail.column, fail.what};
            return false;
        }
        start = end + 1;
    }
    if (!reader.Finish(fail)) {
        // After the loop, number is the count of lines read, which is the last line's 1-based
        // number.
        error = {number, fail.column, fail.what};
        return false;
    }
    for (int cell = 0; cell < LEVEL_CELLS; cell++) {
        if (reader.odd[cell] && !reader.oddGiven[cell]) {
            // The error points at the "!!" in its row; for cell 30 it asks for "cell 3 7 CODE".
            error = {reader.oddLine[cell], reader.oddColumn[cell],
                     "!! needs a line \"cell " + std::to_string(cell / LEVEL_COLUMNS + 1) + " " +
                         std::to_string(cell % LEVEL_COLUMNS + 1) + " CODE\" after the rows"};
            return false;
        }
    }
    // out is written only here, so on any failure it stays unchanged.
    out = reader.level;
    if (places)
        *places = reader.places;
    return true;
}

std::string LevelToText(const LevelFile& level)
{
    std::string text = "# A Taltrix level: its background (in Backs), its song (in Midi), then 20 rows of 12\n"
                       "# cells, two characters a cell. The kinds this level uses:\n";
    text += Key(level);
    text += "background " + NameText(level.background) + "\n";
    text += "song " + NameText(level.song) + "\n\n";
    std::string odd;
    for (int row = 0; row < LEVEL_ROWS; row++) {
        for (int column = 0; column < LEVEL_COLUMNS; column++) {
            const int cell = row * LEVEL_COLUMNS + column;
            // A null result means the code has no kind. Such a cell is written "!!" and its code
            // goes into a cell line below.
            const BlockKind* kind = FindBlockKind(level.codes[cell]);
            text += kind ? kind->glyph : kOddGlyph;
            // Cells are separated by a space, with a newline after each row's 12th cell.
            text += column + 1 < LEVEL_COLUMNS ? " " : "\n";
            if (!kind)
                odd += "cell " + std::to_string(row + 1) + " " + std::to_string(column + 1) + " " +
                       std::to_string(level.codes[cell]) + "\n";
        }
    }
    // Cell lines come after all rows, in row-major order, as Cell requires. The section is left
    // out when no cell needs one.
    if (!odd.empty())
        text += "\n# Codes no block kind has, kept as the level file held them:\n" + odd;
    return text;
}
