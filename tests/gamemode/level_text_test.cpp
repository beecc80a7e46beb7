// Text levels: every byte of a level file comes back through text, and bad text is refused
// with the line and column of its fault.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gamemode/level_text.h"

namespace {

// Reads the whole file in binary. A file that cannot be opened yields no bytes, which the size
// check in the test then reports.
std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The level file's bytes after a trip through text, or none when the text is refused.
std::vector<uint8_t> ThroughText(const std::vector<uint8_t>& bytes)
{
    // DecodeLevelFile is given no length, so every caller passes a complete file.
    LevelFile level;
    DecodeLevelFile(bytes.data(), level);
    LevelFile back;
    LevelTextError error;
    // On refusal the failure shows the position, the message and the text that was produced. The
    // empty result also makes the byte comparison fail.
    if (!LevelFromText(LevelToText(level), back, error)) {
        ADD_FAILURE() << error.line << ":" << error.column << ": " << error.what << "\n" << LevelToText(level);
        return {};
    }
    // Encoding again brings back every name byte, including any that follow a name's NUL, so the
    // comparison checks those bytes too.
    return EncodeLevelFile(back);
}

// A small valid level: a header, then rows of empty cells with one plain block.
std::string Rows(int count = 20)
{
    // Row 3 has one p0. The other rows run their twelve cells together without spaces. Under the
    // header, row r falls on line r + 3.
    std::string rows;
    for (int r = 0; r < count; r++)
        rows += r == 3 ? ".. .. p0 .. .. .. .. .. .. .. .. ..\n" : "........................\n";
    return rows;
}

const std::string header = "background Stars.pcx\nsong Level1.mid\n";

}  // namespace

TEST(LevelText, TheThirtyLevelsComeBackByteForByte)
{
    for (int n = 1; n <= 30; n++) {
        const std::vector<uint8_t> bytes = FileBytes(std::string(TALTRIX_DATA) + "/Levels/" + std::to_string(n) + ".lvl");
        ASSERT_EQ(bytes.size(), size_t(LEVEL_FILE_BYTES)) << "level " << n;
        EXPECT_EQ(ThroughText(bytes), bytes) << "level " << n;
    }
}

TEST(LevelText, OddNamesAndCodesComeBackExactly)
{
    LevelFile level{};
    // With no NUL, all 256 bytes of the name have to come through the text.
    std::memset(level.background, 'B', LEVEL_NAME_BYTES);  // no NUL at all: the game refuses it
    // Quotes, a backslash, a tab, two UTF-8 bytes, an inner NUL and bytes after it. Since sizeof
    // counts the closing NUL, all of them are copied.
    const char song[] = "My \"song\" #1\\a\tb\xC3\xA9.mid\0stray\x01";
    std::memcpy(level.song, song, sizeof song);
    // Codes below 144 are written inside the rows. Code 144 in cell 5 and 65535 in cell 239 each
    // need a cell line.
    for (int i = 0; i < LEVEL_CELLS; i++)
        level.codes[i] = uint16_t(i % 144);
    level.codes[5] = 144;
    level.codes[239] = 65535;
    const std::vector<uint8_t> bytes = EncodeLevelFile(level);
    EXPECT_EQ(ThroughText(bytes), bytes);

    const std::string text = LevelToText(level);
    // Cell 5 is row 1, column 6, and cell 239 is row 20, column 12, both counted from 1 with
    // twelve cells to a row.
    EXPECT_NE(text.find("cell 1 6 144\n"), std::string::npos) << text;
    EXPECT_NE(text.find("cell 20 12 65535\n"), std::string::npos) << text;
    EXPECT_NE(text.find("song \"My \\\"song\\\" #1\\\\a\\x09b\\xc3\\xa9.mid\\x00stray\\x01\"\n"), std::string::npos)
        << text;
}

TEST(LevelText, ReadsWhatAPersonWrites)
{
    // Cells with or without spaces between them, comments, blank lines, Windows line ends and
    // a byte-order mark.
    std::string text = "\xEF\xBB\xBF# my level\r\n\r\nbackground   Stars.pcx  # the sky\r\nsong \"Level1.mid\"\r\n";
    for (int r = 0; r < 20; r++)
        text += r == 0 ? "p0p1p2 p3 p4p5p6p7p8p9 [] ==   # a comment\r\n" : "\t.. .. .. .. .. .. .. .. .. .. .. ..\r\n";
    LevelFile level;
    LevelTextError error;
    ASSERT_TRUE(LevelFromText(text, level, error)) << error.line << ":" << error.column << ": " << error.what;
    EXPECT_STREQ(level.background, "Stars.pcx");
    EXPECT_STREQ(level.song, "Level1.mid");
    // The row reads p0 to p9 as codes 3 to 12, [] as 1 and == as 2.
    const uint16_t first[12] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};
    EXPECT_EQ(std::memcmp(level.codes, first, sizeof first), 0);
    // Cell 12 starts the second row, and .. there is code 0.
    EXPECT_EQ(level.codes[12], 0);
}

TEST(LevelText, BadTextIsRefusedWithItsLineAndColumn)
{
    const std::string cellRows = Rows(19) + "!! .. .. .. .. .. .. .. .. .. .. ..\n";
    struct Case {
        std::string text;
        int line, column;
        const char* what;
    };
    // Columns count bytes from 1. Eleven cells end at column 32, so the fault is reported at 33,
    // and a 13th cell starts at 37. "background " ends at column 11, so a name starts at 12. In
    // "cell R C CODE" the row is at column 6, the column at 9 and the code at 11.
    const Case cases[] = {
        {"", 1, 1, "there is no background line"},
        {"background a.pcx\n" + Rows(), 2, 1, "a song line must come before the rows"},
        {header + Rows(19), 22, 1, "only 19 rows; a level has 20"},
        {header + Rows(21), 23, 1, "a level has 20 rows; this is a 21st"},
        {header + "background b.pcx\n", 3, 1, "a second background line"},
        {header + Rows(1) + "song x.mid\n", 4, 1, "a second song line"},
        {header + "p0 p0 p0 p0 p0 p0 p0 p0 p0 p0 p0\n", 3, 33, "this row has 11 cells; a row has 12"},
        {header + "p0 p0 p0 p0 p0 p0 p0 p0 p0 p0 p0 p0 p0\n", 3, 37, "a row has 12 cells; this is a 13th"},
        {header + "p0 p0 zz p0\n", 3, 7, "\"zz\" is no kind of block"},
        {header + "p0 p0 p p0\n", 3, 7, "a cell is two characters"},
        {header + "p0 p0 p0 \xC3\xA9", 3, 10, "is no kind of block"},
        {"background\n", 1, 11, "a name must follow"},
        {"background \"a.pcx\n", 1, 12, "double quotes are not closed"},
        {"background \"a\\q.pcx\"\n", 1, 14, "a backslash in a name is"},
        {"background \"a\\x4\"\n", 1, 14, "a backslash in a name is"},
        {"background a.pcx b\n", 1, 18, "nothing may follow the name"},
        {"background a\x01.pcx\n", 1, 13, "control character"},
        {"background " + std::string(257, 'x') + "\n", 1, 268, "at most 256 bytes"},
        {header + cellRows, 22, 1, "!! needs a line \"cell 20 1 CODE\""},
        {header + "cell 1 1 200\n", 3, 1, "cell lines come after the 20 rows"},
        {header + cellRows + "cell 21 1 200\n", 23, 6, "the row is a number from 1 to 20"},
        {header + cellRows + "cell 20 0 200\n", 23, 9, "the column is a number from 1 to 12"},
        {header + cellRows + "cell 20 1 70000\n", 23, 11, "the code is a number from 0 to 65535"},
        {header + cellRows + "cell 20 1 3\n", 23, 11, "code 3 is a block kind: write p0"},
        {header + cellRows + "cell 19 1 200\n", 23, 6, "a cell written !! in its row"},
        {header + cellRows + "cell 20 1 200\ncell 20 1 300\n", 24, 6, "a second cell line"},
        {header + cellRows + "cell 20 1 200 9\n", 23, 15, "nothing may follow the code"},
    };
    // Each case must be refused at its line and column, with a message that contains the given
    // words.
    for (const Case& c : cases) {
        LevelFile level;
        LevelTextError error;
        EXPECT_FALSE(LevelFromText(c.text, level, error)) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what << ": " << error.what;
        EXPECT_EQ(error.column, c.column) << c.what << ": " << error.what;
        EXPECT_NE(error.what.find(c.what), std::string::npos) << error.what;
    }
    LevelFile level;
    LevelTextError error;
    // The comment after a valid cell line is ignored. Row 20, column 1 is cell 19 times 12 plus 0,
    // which is 228.
    EXPECT_TRUE(LevelFromText(header + cellRows + "cell 20 1 200  # kept\n", level, error)) << error.what;
    EXPECT_EQ(level.codes[228], 200);
}
