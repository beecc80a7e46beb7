// The art fits the layouts the game draws it in: the fonts fill the places the screens print
// their fixed texts at, and block faces stand out from the backgrounds their levels put
// behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "datagen_art/art_data.h"
#include "game/world.h"
#include "gamemode/level_file.h"
#include "gamemode/sprite_ids.h"
#include "gfx/gui.h"
#include "gfx/pcx.h"
#include "gfx/text.h"

namespace {

// The box of the pixels a text lights when the game prints it.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
};

std::ostream& operator<<(std::ostream& out, const Ink& ink)
{
    return out << "ink (" << ink.left << ", " << ink.top << ")-(" << ink.right << ", " << ink.bottom << ")";
}

Q2SL_font* FontPtr(int f) { return const_cast<Q2SL_font*>(&Font(f)); }

// Prints the text with the real text routine on a blank 640 x 480 screen.
Ink Printed(int font, int x, int y, const std::string& text)
{
    static Q2SL_buffer screen;
    if (!screen.surface) {
        screen.width = screen.viewWidth = 640;
        screen.height = screen.viewHeight = 480;
        screen.CreateSurface(8, 1);
    }
    DD_Fill_Surface(screen.surface, 0);
    PrintStr(FontPtr(font), &screen, x, y, text.c_str());
    Ink ink;
    int pitch = 0;
    const uint8_t* px = I_LockSurface(screen.surface, &pitch);
    for (int py = 0; py < 480; py++)
        for (int qx = 0; qx < 640; qx++)
            if (px[py * pitch + qx]) {
                ink.left = std::min(ink.left, qx), ink.right = std::max(ink.right, qx);
                ink.top = std::min(ink.top, py), ink.bottom = std::max(ink.bottom, py);
            }
    I_UnlockSurface(screen.surface);
    return ink;
}

// The same, right-aligned to x as the high-score table prints its numbers.
Ink PrintedRightAligned(int font, int right, int y, const std::string& text)
{
    return Printed(font, right - FindWidth(text.c_str(), FontPtr(font)), y, text);
}

// The width of a choice field over the given choices, as a screen sizes it.
int FieldWidth(int font, const std::vector<const char*>& choices, int margin, int arrowGap)
{
    std::vector<Q2SL_label> labels(choices.size());
    for (size_t i = 0; i < choices.size(); i++) {
        labels[i].SetFont(FontPtr(font));
        labels[i].SetString(choices[i]);
        labels[i].leftChoice = i ? &labels[i - 1] : nullptr;
        labels[i].rightChoice = i + 1 < labels.size() ? &labels[i + 1] : nullptr;
    }
    Q2SL_field field;
    field.SetString(&labels[0]);
    field.SetFont(FontPtr(font));
    field.Refresh(margin);
    field.ArrowsOn(arrowGap);
    const int width = field.width;
    field.current = nullptr;
    return width;
}

// The palette indices of a frame's pixels inside a box, clipped to the frame.
std::set<int> IndicesIn(Q2SL_buffer& frame, const Ink& box)
{
    std::set<int> found;
    int pitch = 0;
    const uint8_t* px = I_LockSurface(frame.surface, &pitch);
    for (int y = std::max(box.top, 0); y <= std::min(box.bottom, frame.height - 1); y++)
        for (int x = std::max(box.left, 0); x <= std::min(box.right, W(&frame) - 1); x++) found.insert(px[y * pitch + x]);
    I_UnlockSurface(frame.surface);
    return found;
}

// The bevel round a block's face.
constexpr int BLOCK_BEVEL = 3;

// A colour in CIE L*a*b*, where a distance of about 2 is the smallest difference an eye sees.
struct Lab {
    double l = 0, a = 0, b = 0;
};

Lab ToLab(double r, double g, double b)
{
    auto linear = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double lr = linear(r), lg = linear(g), lb = linear(b);
    const double x = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
    const double y = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
    const double z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& p, const Lab& q)
{
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

// The mean colour, through the game palette, of the opaque pixels of a rectangle of indices;
// none when all of them are transparent.
std::optional<Lab> MeanColour(const uint8_t* px, int pitch, int x0, int y0, int w, int h)
{
    const Rgb8* pal = GameColours();
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++)
            if (uint8_t i = px[y * pitch + x]) {
                r += pal[i].r, g += pal[i].g, b += pal[i].b;
                n++;
            }
    if (n == 0)
        return std::nullopt;
    return ToLab(r / n, g / n, b / n);
}

// How far the face stands from the background of a cell: the distance to the background's
// pixels, at the tenth of them that come closest, so that a textured background's bright
// streaks or bevels count as much as its mean.
double NearestPart(const Lab& face, const uint8_t* px, int pitch, int x0, int y0)
{
    const Rgb8* pal = GameColours();
    std::vector<double> d;
    for (int y = y0; y < y0 + CELL_HEIGHT; y++)
        for (int x = x0; x < x0 + CELL_WIDTH; x++) {
            const Rgb8& c = pal[px[y * pitch + x]];
            d.push_back(Distance(face, ToLab(c.r, c.g, c.b)));
        }
    std::nth_element(d.begin(), d.begin() + d.size() / 10, d.end());
    return d[d.size() / 10];
}

LevelFile ReadLevel(int n)
{
    std::ifstream in(kData + "/Levels/" + std::to_string(n) + ".lvl", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LevelFile level{};
    EXPECT_TRUE(ParseLevelFile(bytes.data(), bytes.size(), level)) << "level " << n;
    return level;
}

// The face of a block: its first frame inside the bevel. None for a kind that shows nothing.
std::optional<Lab> BlockFace(int kind)
{
    Q2SL_buffer* frame = Type("ZQGame.qsl", GT_BLOCKS).Frame(kind, 0);
    int pitch = 0;
    const uint8_t* px = I_LockSurface(frame->surface, &pitch);
    const std::optional<Lab> face =
        MeanColour(px, pitch, BLOCK_BEVEL, BLOCK_BEVEL, W(frame) - 2 * BLOCK_BEVEL, frame->height - 2 * BLOCK_BEVEL);
    I_UnlockSurface(frame->surface);
    return face;
}

}  // namespace

// How far a block's face must stand from the background behind it. Brown blocks on the old
// brown tiles measured 17.6 and dark glass on the aurora 2.4: a player could barely make
// them out.
constexpr double kMinBlockContrast = 20;

TEST(Levels, EveryBlockStandsOutFromTheBackgroundBehindIt)
{
    for (int n = 1; n <= NUM_LEVELS; n++) {
        const LevelFile level = ReadLevel(n);
        Q2SL_pcx back;
        ASSERT_TRUE(back.LoadFile((kData + "/Backs/" + level.background).c_str())) << level.background;
        std::map<int, double> worst;  // the lowest contrast of each kind in this level
        for (int cell = 0; cell < NUM_CELLS; cell++) {
            const int kind = level.codes[cell];
            const std::optional<Lab> face = kind ? BlockFace(kind) : std::nullopt;
            if (!face)
                continue;
            const int x = cell % GRID_COLUMNS * CELL_WIDTH, y = cell / GRID_COLUMNS * CELL_HEIGHT;
            const double contrast = NearestPart(*face, back.image, back.Width(), x, y);
            if (!worst.count(kind) || contrast < worst[kind])
                worst[kind] = contrast;
        }
        for (const auto& [kind, contrast] : worst)
            EXPECT_GE(contrast, kMinBlockContrast) << "level " << n << " (" << level.background << "), block kind " << kind;
    }
}

// Gaps kept from lines and edges, in pixels.
constexpr int kClear = 2;

TEST(Fonts, CentredTextsSitAtTheCentresTheirScreensExpect)
{
    struct Case {
        int font;
        const char* text;
        int x, y;            // where the screen prints it
        int centreX;         // where its middle belongs
        int tolerance;
        int boxTop, boxBottom;  // the box it must sit in, centred; none when 0
    };
    const Case cases[] = {
        {FONT_EMPHASIS, "Press Space to Continue", 135, 450, 320, 3, 0, 0},  // help pages
        {FONT_EMPHASIS, "Options", 263, 100, 320, 4, 0, 0},
        {FONT_NORMAL, "Paused", 197, 227, 248, 3, 225, 255},                   // the pause box
        {FONT_NORMAL, "VexaScore Table", 320 - FindWidth("VexaScore Table", FontPtr(FONT_NORMAL)) / 2, 4, 320, 3, 7, 29},
        // The credits' headings were placed by eye: with "Level" kept inside its column and
        // the development menu's message inside the frame, the widest of them sits up to 14
        // pixels left of the middle (the names under each heading are centred on it).
        {FONT_EMPHASIS, "Credits", 265, 9, 320, 15, 0, 0},
        {FONT_EMPHASIS, "Programming", 220, 125, 320, 15, 0, 0},
        {FONT_EMPHASIS, "Art", 290, 195, 320, 15, 0, 0},
        {FONT_EMPHASIS, "Music", 270, 290, 320, 15, 0, 0},
        {FONT_EMPHASIS, "Biz", 290, 385, 320, 15, 0, 0},
        {FONT_EMPHASIS, "Beta Testers", 215, 55, 320, 15, 0, 0},
        {FONT_EMPHASIS, "Special Thanx", 205, 225, 320, 15, 0, 0},
    };
    for (const Case& c : cases) {
        const Ink ink = Printed(c.font, c.x, c.y, c.text);
        EXPECT_NEAR(ink.CentreX(), c.centreX, c.tolerance) << c.text << ": " << ink;
        if (c.boxBottom) {
            EXPECT_NEAR(ink.CentreY(), (c.boxTop + c.boxBottom) / 2, 2) << c.text << ": " << ink;
            EXPECT_GE(ink.top, c.boxTop + kClear) << c.text << ": " << ink;
            EXPECT_LE(ink.bottom, c.boxBottom - kClear) << c.text << ": " << ink;
        }
    }
}

TEST(Fonts, TheHighScoreTableKeepsItsTextsClearOfItsLines)
{
    // Rows 27 apart under lines at row x 27 + 42; columns between lines at x 72, 272, 387,
    // 470 and 625; the ranks in a box from x 16 to 52.
    struct Column {
        int left, right;
    };
    const Column name{72, 272}, score{272, 387}, level{387, 470}, difficulty{470, 625}, rank{16, 52};
    struct Case {
        const char* text;
        Column column;
        int x;              // printed from here, or right-aligned to the column's line when 0
    };
    const Case header[] = {{"Name", name, 74}, {"Score", score, 279}, {"Level", level, 394}, {"Difficulty", difficulty, 477}};
    const Case row[] = {
        {"Maximilian", name, 74},  {"9999999", score, 0}, {"---", level, 0},   {"All", level, 0}, {"30", level, 0},
        {"------", difficulty, 0}, {"Very Easy", difficulty, 0}, {"Skarvo", difficulty, 0},
    };
    auto check = [](int font, const Case& c, int y) {
        const Ink ink = c.x ? Printed(font, c.x, y, c.text) : PrintedRightAligned(font, c.column.right, y, c.text);
        const std::string what = std::string(c.text) + " in font " + std::to_string(font);
        EXPECT_GE(ink.left, c.column.left + kClear) << what << ": " << ink;
        EXPECT_LE(ink.right, c.column.right - kClear) << what << ": " << ink;
        return ink;
    };
    for (const Case& c : header)
        check(FONT_EMPHASIS, c, 43);
    // The last row, in the normal font and highlighted in the emphasised one.
    const int y = 15 * 27 + 43;
    for (int font : {FONT_NORMAL, FONT_EMPHASIS}) {
        for (const Case& c : row) {
            const Ink ink = check(font, c, y);
            EXPECT_GE(ink.top, y - 1 + kClear) << c.text << ": " << ink;
            EXPECT_LE(ink.bottom, y - 1 + 27 - kClear) << c.text << ": " << ink;
        }
        check(font, {"15.", rank, 18}, 15 * 27 + 44);
        check(font, {"9.", rank, 32}, 9 * 27 + 44);
    }
}

TEST(Fonts, TheNameCursorIsAsTallAsTheEmphasisedLetters)
{
    // The cursor runs from 3 to 21 pixels below the name's top.
    const Ink ink = Printed(FONT_EMPHASIS, 74, 100, "Hg");
    EXPECT_NEAR(ink.top, 100 + 3, 1) << ink;
    EXPECT_NEAR(ink.bottom, 100 + 21, 1) << ink;
}

TEST(Fonts, DialogsAndMenusHoldTheirTexts)
{
    // The exit question in both sprite files: the question centred over the dialog, the
    // answers inside it and balanced about its middle.
    for (const char* file : {"ZQGame.qsl", "ZQMenu.qsl"}) {
        Q2SL_buffer* dialog = Type(file, 0).Frame(0, 0);
        const int w = W(dialog), h = dialog->height, x = 100, y = 100;
        for (const auto& [text, tx, ty] : {std::tuple{"Are you sure you", 13, 5}, std::tuple{"want to exit?", 35, 27}}) {
            const Ink ink = Printed(FONT_EMPHASIS, x + tx, y + ty, text);
            EXPECT_NEAR(ink.CentreX(), x + w / 2, 8) << file << " " << text << ": " << ink;
        }
        const Ink yes = Printed(FONT_NORMAL, x + 50, y + 59, "Yes"), no = Printed(FONT_NORMAL, x + 203, y + 59, "No");
        for (const Ink& ink : {yes, no}) {
            EXPECT_GE(ink.left, x + 4) << file << ": " << ink;
            EXPECT_LE(ink.right, x + w - 4) << file << ": " << ink;
            EXPECT_LE(ink.bottom, y + h - 4) << file << ": " << ink;
        }
        EXPECT_NEAR(yes.CentreX() - x + no.CentreX() - x, w, 8) << file;
    }
    // One player's difficulty: the field and its arrows inside the box the title sizes.
    const int difficultyField = FieldWidth(FONT_NORMAL, {"Very Easy", "Easy", "Normal", "Hard", "Skarvo"}, 10, 10);
    EXPECT_LE(difficultyField, FindWidth("Choose Difficulty", FontPtr(FONT_EMPHASIS)) + 10);
    // Options: titles from x 101, fields from x 345 inside the box that ends at x 555.
    EXPECT_LE(Printed(FONT_NORMAL, 101, 100, "Player 2 Input").right, 345 - 8);
    EXPECT_LE(345 + FieldWidth(FONT_NORMAL, {"Keyboard", "Mouse", "Joystick", "Gamepad"}, 12, 8), 555 - kClear);
    // The development menu: the message at (20, 20) and the rows inside the frame that ends
    // at x 632, the captions from x 20 clear of the fields at x 290.
    for (const char* line : {"You have found the development menu!", "Feel free to play with these"})
        EXPECT_LE(Printed(FONT_EMPHASIS, 20, 20, line).right, 632 - 4) << line;
    for (const char* caption : {"Ready Message", "Ball Direction", "Developer Keys"})
        EXPECT_LE(Printed(FONT_NORMAL, 20, 100, caption).right, 290 - 8) << caption;
    EXPECT_LE(290 + FieldWidth(FONT_NORMAL, {"Spin", "Place on Pad"}, 12, 8), 632 - 4);
    // The main menu's note at the bottom left stays on the screen.
    const Ink note = Printed(FONT_NORMAL, 2, 449, "There is no saved game to load.");
    EXPECT_LE(note.right, 639);
    EXPECT_LE(note.bottom, 479);
}

TEST(StatusPanel, EveryTextSitsOnTheFlatFaceOfItsTray)
{
    // The texts the game prints on a player's block, at their places in it, with the widest
    // values they take.
    struct Case {
        const char* text;
        int x, y;
    };
    const Case cases[] = {
        {"Level: 30", 4, 20}, {"Score: 9999999", 4, 38}, {"x", 118, 54}, {"25 ", 106, 68},
        {"Spectral Nuke", 4, 140}, {"Vexa Shots", 4, 140}, {"Multi-Ball", 4, 140},
    };
    Q2SL_buffer& panel = *Type("ZQGame.qsl", GT_FRAME).Frame(FRAME_PLAYER_PANEL, 0);
    for (const Case& c : cases) {
        Ink around = Printed(FONT_PANEL, c.x, c.y, c.text);
        EXPECT_LE(around.right, W(&panel) - 4) << c.text << ": " << around;
        around.left--, around.top--, around.right++, around.bottom++;
        // One colour all round the text: no bevel, edge or streak of metal runs through it.
        EXPECT_EQ(IndicesIn(panel, around).size(), 1u) << c.text << ": " << around;
    }
}
