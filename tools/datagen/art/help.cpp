// The help pages and the company page: 640 x 480 pictures with their own frame at (7, 7) to
// (632, 472); the game prints "Press Space to Continue" over the bottom strip. Each page has
// two columns under ruled headings; a text that would cross its column's edge stops the
// data build, so that no page goes out with words hanging past its rules.
#include <cmath>
#include <cstdio>

#include "game/block_kinds.h"
#include "gamemode/sprite_ids.h"
#include "tools/datagen/art/draw.h"
#include "tools/datagen/art/palette.h"
#include "tools/datagen/art/text.h"

namespace {

constexpr int kW = 640, kH = 480;
// From here down the page stays plain for the prompt, whose capitals it centres.
constexpr int kBottomStrip = 446;
// The right edges of the two columns: the left column's rule ends at 308, the right one's
// a little short of the frame.
constexpr int kColumnSplit = 320, kLeftColumnEnd = 308, kRightColumnEnd = 620;

// Whether every text of the page being drawn kept inside its column.
bool pageFits = true;

int ColumnEnd(int x) { return x < kColumnSplit ? kLeftColumnEnd : kRightColumnEnd; }

// The page: the GUI box's bevelled frame round a dark face.
Canvas Page(const char* title)
{
    Canvas c(kW, kH);
    FillRect(c, 0, 0, kW, kH, Rgb{0, 0, 0});
    const Palette& pal = GamePalette();
    // The seven rings of the GUI box round (7, 7)-(632, 472), as the game draws them.
    for (int k = 1; k <= 7; k++) {
        Rgb tl = pal.Shown(k <= 2 ? PAL_BOX_SHADE : k <= 5 ? PAL_BOX_FACE : PAL_BOX_EDGE);
        Rgb br = pal.Shown(k <= 2 ? PAL_BOX_EDGE : k <= 5 ? PAL_BOX_FACE : PAL_BOX_SHADE);
        int x0 = 7 - k, y0 = 7 - k, x1 = 632 + k, y1 = 472 + k;
        for (int x = x0; x <= x1; x++) c.Set(x, y0, tl), c.Set(x, y1, br);
        for (int y = y0; y <= y1; y++) c.Set(x0, y, tl), c.Set(x1, y, br);
    }
    pageFits = true;
    FillRect(c, 7, 7, 626, kBottomStrip - 7, HueAt(HUE_NAVY, 0.14f));
    if (const Typeface* face = Face("DejaVuSans-Bold.ttf")) DrawText(c, *face, 30, title, kW / 2, 18, Lettering(HUE_GOLD, 2, 3), true);
    return c;
}

TextStyle Body()
{
    TextStyle s;
    s.top = Rgb{240, 244, 255}, s.bottom = HueAt(HUE_STEEL, 0.75f), s.outline = HueAt(HUE_NAVY, 0.02f), s.outlinePx = 1;
    return s;
}

// Paints a text of the page, noting when it runs past `end` (by default the end of the help
// column it starts in).
void Write(Canvas& c, const char* faceName, int size, const std::string& text, int x, int y, const TextStyle& style,
           int end = 0)
{
    const Typeface* face = Face(faceName);
    if (!face) return;
    const TextMask m = face->Render(text, size);
    PaintText(c, m, x, y, style);
    end = end ? end : ColumnEnd(x);
    if (x + m.w > end) {
        std::fprintf(stderr, "taltrix_datagen: \"%s\" runs %d pixels past its column\n", text.c_str(), x + m.w - end);
        pageFits = false;
    }
}

// A heading and its rule, which runs to the end of the column.
void Heading(Canvas& c, const char* text, int x, int y, int end = 0)
{
    end = end ? end : ColumnEnd(x);
    Write(c, "DejaVuSans-Bold.ttf", 19, text, x, y, Lettering(HUE_CYAN, 1, 2), end);
    Line(c, float(x), float(y + 26), float(end), float(y + 26), 1, HueAt(HUE_CYAN, 0.45f));
}

void Say(Canvas& c, const std::string& text, int x, int y, int end = 0)
{
    Write(c, "DejaVuSans.ttf", 13, text, x, y, Body(), end);
}

// The name of a thing the page explains, in the gold of the headings.
void Name(Canvas& c, const std::string& text, int x, int y, int end = 0)
{
    Write(c, "DejaVuSans-Bold.ttf", 13, text, x, y, Lettering(HUE_GOLD, 1, 0), end);
}

// A row of the block key: the group's block, then what it does.
void BlockRow(Canvas& c, const BlockGroupInfo& group, int x, int y)
{
    const int kind = group.shown;
    c.Draw(BlockPicture(kind), x, y);
    if (kind == BLOCK_HIDDEN) {
        // A hidden block cannot be seen: show where it waits with a dotted outline.
        for (int k = 0; k < 40; k += 3) c.Set(x + k, y, HueAt(HUE_STEEL, 0.6f)), c.Set(x + k, y + 19, HueAt(HUE_STEEL, 0.6f));
        for (int k = 0; k < 20; k += 3) c.Set(x, y + k, HueAt(HUE_STEEL, 0.6f)), c.Set(x + 39, y + k, HueAt(HUE_STEEL, 0.6f));
    }
    Say(c, group.help, x + 50, y + 1);
    if (kind == BLOCK_MULTI_BALL)
        for (float bx : {6.0f, 22.0f}) Sphere(c, float(x) + bx + 6, float(y) + 10, 5.8f, 5.8f, HueAt(HUE_STEEL, 0.72f), 1.4f);
}

void KeyCap(Canvas& c, int x, int y, int w, const char* label)
{
    ShadedPlate(c, x, y, w, 22, {HueAt(HUE_STEEL, 0.1f), HueAt(HUE_STEEL, 0.4f), HueAt(HUE_STEEL, 0.65f), HueAt(HUE_STEEL, 0.95f)}, 2);
    if (const Typeface* face = Face("DejaVuSans-Bold.ttf")) {
        TextStyle s;
        s.top = s.bottom = HueAt(HUE_NAVY, 0.08f);
        DrawText(c, *face, 12, label, x + w / 2, y + 3, s, true);
    }
}

}  // namespace

Picture DrawHelpControlsPage()
{
    Canvas c = Page("HOW TO PLAY");
    Heading(c, "Controls", 28, 60);
    KeyCap(c, 28, 96, 30, "<");
    KeyCap(c, 62, 96, 30, ">");
    Say(c, "Move the pad, or pick a mouse,", 100, 94);
    Say(c, "joystick or pad in Options", 100, 110);
    KeyCap(c, 28, 132, 64, "Space");
    Say(c, "Launch the ball; fire the guns", 100, 134);
    KeyCap(c, 28, 162, 30, "P");
    Say(c, "Pause", 100, 164);
    KeyCap(c, 28, 192, 40, "Esc");
    Say(c, "Leave the game", 100, 194);
    KeyCap(c, 28, 222, 30, "F2");
    KeyCap(c, 62, 222, 30, "F3");
    Say(c, "Save and load the game", 100, 224);
    Heading(c, "The Game", 28, 262);
    Say(c, "Keep the ball in play with your pad", 28, 298);
    Say(c, "and break every block to clear the", 28, 314);
    Say(c, "level. Thirty levels make a game.", 28, 330);
    Say(c, "An extra ball every 1000 points.", 28, 346);
    Canvas pad = PadPicture(72);
    c.Draw(pad, 110, 410);
    Glow(c, 146, 400, 10, HueAt(HUE_STEEL, 0.6f), 0.5f);
    Sphere(c, 146, 402, 5.8f, 5.8f, HueAt(HUE_STEEL, 0.72f), 1.4f);
    for (int k = 0; k < 4; k++) c.Blend(150 + k * 6, 394 - k * 7, HueAt(HUE_STEEL, 0.6f), 0.7f);

    // The block key: every group a level may hold, in order; the atoms have the next page.
    Heading(c, "Blocks", 330, 60);
    for (int g = GROUP_PLAIN; g <= GROUP_ARROW; g++) BlockRow(c, blockGroups[g], 330, 96 + (g - GROUP_PLAIN) * 28);
    return {std::move(c), &GamePicturePalette(), false, {}, pageFits};
}

Picture DrawHelpPowerUpsPage()
{
    struct Entry {
        int kind;
        const char* name;
        const char* effect;
    };
    static const Entry entries[] = {
        {PU_AUTO_PAD, "Auto Pad", "a second pad plays along"},
        {PU_FAST_BALL, "Fast Ball", "the balls speed up"},
        {PU_SLOW_BALL, "Slow Ball", "the balls slow down"},
        {PU_SUPER_PAD, "Super Pad", "a wider pad"},
        {PU_MINI_PAD, "Mini Pad", "a narrower pad"},
        {PU_TWIN_PADS, "Twin Pads", "two pads ride above yours"},
        {PU_TALTRIX, "Taltrix!", "fire balls burn through all"},
        {PU_VEXA_SHOTS, "Vexa Shots", "your pad shoots: press fire"},
        {PU_STICKY_PAD, "Sticky Pad", "the pad catches the ball"},
    };
    Canvas c = Page("POWER-UPS AND FOES");
    Heading(c, "Catch the capsules", 28, 60);
    int y = 96;
    for (const Entry& e : entries) {
        PaintCapsule(c, e.kind, 46, float(y + 10), 0);
        Name(c, e.name, 72, y);
        Say(c, e.effect, 72, y + 16);
        y += 37;
    }
    Heading(c, "Special blocks", 340, 60);
    c.Draw(BlockPicture(BLOCK_ARROW_DOWN), 340, 96);
    c.Draw(BlockPicture(BLOCK_ARROW_LEFT), 384, 96);
    Say(c, "Arrow blocks explode in a line", 340, 120);
    Say(c, "up, down, left or right.", 340, 136);
    c.Draw(BlockPicture(BLOCK_ATOM), 340, 164);
    c.Draw(BlockPicture(BLOCK_ATOM + 6), 384, 164);
    Say(c, "Atom blocks launch a Spectral", 340, 188);
    Say(c, "Nuke that hunts their colour.", 340, 204);
    Heading(c, "Creatures", 340, 236);
    for (int kind = 0; kind < ENEMY_KINDS; kind++) PaintEnemy(c, kind, 362 + float(kind) * 62, 286, 0, 1.8f);
    Say(c, "They drift in as you play and get", 340, 318);
    Say(c, "in the way of the ball. Hit them", 340, 334);
    Say(c, "with a ball or a shot for points:", 340, 350);
    Say(c, "20, 30, 40 and 50.", 340, 366);
    return {std::move(c), &GamePicturePalette(), false, {}, pageFits};
}

Picture DrawCompanyPage()
{
    // The free software the game stands on: what it is, who wrote it, under which licence.
    struct Component {
        const char* name;
        const char* authors;
        const char* licence;
    };
    static const Component components[] = {
        {"SDL2", "Sam Lantinga and contributors", "zlib licence"},
        {"SDL2_mixer", "Sam Lantinga and contributors", "zlib licence"},
        {"FluidSynth", "Peter Hanappe, Tom Moebert et al.", "LGPL 2.1 or later"},
        {"MuseScore General", "S. Christian Collins", "MIT licence"},
        {"TimGM6mb", "Tim Brechbill", "GPL 2"},
        {"Ogg Vorbis", "the Xiph.Org Foundation", "BSD licence"},
        {"Festival", "CSTR, University of Edinburgh", "BSD-style licence"},
        {"SLT voice, Flite", "Carnegie Mellon University", "BSD-style licence"},
        {"DejaVu fonts", "the DejaVu team, after Bitstream", "Bitstream Vera licence"},
        {"FreeType", "D. Turner, R. Wilhelm, W. Lemberg", "FreeType licence"},
        {"libpng", "G. Randers-Pehrson, C. Truta et al.", "libpng licence"},
    };
    Canvas c = Page("MORVANE GAMES");
    // The studio's emblem in a soft glow, smoothed by dithering; everything else stays sharp.
    for (int y = 60; y < 160; y++)
        for (int x = 14; x < 200; x++) {
            float d = std::hypot(float(x) - 96, (float(y) - 108) * 1.6f) / 84;
            if (d < 1) c.Blend(x, y, HueAt(HUE_CYAN, 0.3f), 0.5f * (1 - d));
        }
    Ring(c, 96, 108, 40, 3, HueAt(HUE_CYAN, 0.7f));
    Sphere(c, 96, 108, 19, 19, HueAt(HUE_CYAN, 0.6f), 1.2f);
    Canvas letters(c.w, c.h);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            if (x < 14 || y < 60 || x >= c.w - 14 || y >= kBottomStrip) letters.Set(x, y, c.At(x, y));
    // Beside the emblem, and below it a table of three columns: name, authors, licence.
    constexpr int kTextX = 170, kAuthorsX = 182, kLicenceX = 446;
    Write(letters, "DejaVuSans-Bold.ttf", 22, "Taltrix", kTextX, 72, Lettering(HUE_GOLD, 1, 2), kRightColumnEnd);
    Say(letters, "made by Morvane Games, published by Skarvo.", kTextX, 104, kRightColumnEnd);
    Say(letters, "Thank you for playing. Break them all!", kTextX, 124, kRightColumnEnd);
    Heading(letters, "Made with free software", 28, 158, kRightColumnEnd);
    int y = 194;
    for (const Component& part : components) {
        Name(letters, part.name, 28, y, kAuthorsX - 8);
        Say(letters, part.authors, kAuthorsX, y, kLicenceX - 8);
        Say(letters, part.licence, kLicenceX, y, kRightColumnEnd);
        y += 21;
    }
    c.Draw(letters, 0, 0);
    return {std::move(c), &GamePicturePalette(), true, letters.alpha, pageFits};
}
