// The game's three bitmap fonts, rendered from DejaVu: each glyph is filled with a gradient and
// rimmed with a dark outline, so its smoothed edges survive on any background.
//
// The screens print their texts at fixed places that expect wide lettering: "Press Space to
// Continue" at x 135 is centred, "Paused" at x 197 is centred in its box, the high-score
// table's "Level" must still end before the column line at x 470. So the normal and the
// emphasised fonts are letter-spaced with broad word spaces, while digits stay close so
// that a rank such as "15." keeps inside its narrow box. Every glyph ends in blank columns,
// so a text right-aligned against a table line keeps clear of it.
#include "tools/datagen/art/fonts.h"

#include "gamemode/sprite_ids.h"
#include "tools/datagen/art/palette.h"
#include "tools/datagen/art/text.h"

namespace {

struct FontLook {
    const char* name;
    const char* face;
    int pixelSize;      // the face's em height
    int pixelWidth;     // its em width: above pixelSize the face is drawn extended
    FontRows rows;      // glyph height and baseline
    int tracking;       // blank columns added to each advance: one before the glyph, the rest after
    int figureWidth;    // the em width of digits and the point, which stay narrow
    int wordSpace;      // blank columns added to the space
    TextStyle style;
};

bool IsFigure(int ch) { return (ch >= '0' && ch <= '9') || ch == '.'; }

// The choice fields' arrows: a triangle as tall as a capital letter, rimmed like the letters.
Canvas Arrow(const FontLook& look, bool right)
{
    float capH = float(look.pixelSize) * 0.72f;
    int w = int(capH * 0.75f) + 5;
    Canvas c(w, look.rows.height);
    float top = float(look.rows.baseline) - capH, mid = top + capH / 2;
    float x0 = 2, x1 = float(w) - 2;
    Polygon(c, right ? std::vector<float>{x0, top, x1, mid, x0, top + capH} : std::vector<float>{x1, top, x0, mid, x1, top + capH},
            Mix(look.style.top, look.style.bottom, 0.4f));
    Outline(c, look.style.outline);
    return c;
}

std::optional<Image> Glyph(const Typeface& face, const FontLook& look, int ch)
{
    if (ch == CHAR_ARROW_RIGHT || ch == CHAR_ARROW_LEFT) return Frame(Arrow(look, ch == CHAR_ARROW_RIGHT));
    if (ch < 32 || ch > 126) return std::nullopt;
    const int width = IsFigure(ch) ? look.figureWidth : look.pixelWidth;
    const int lead = std::min(look.tracking, look.style.outlinePx);
    int advance = face.Advance(char(ch), look.pixelSize, width) + look.tracking + (ch == ' ' ? look.wordSpace : 0);
    Canvas c(std::max(advance, 1), look.rows.height);
    if (ch != ' ') {
        TextMask m = face.Render(std::string(1, char(ch)), look.pixelSize, width);
        PaintText(c, m, lead, look.rows.baseline - m.ascent, look.style);
    }
    return Frame(c);
}

FontArt BuildFont(const FontLook& look)
{
    FontArt font;
    font.name = look.name;
    font.lineHeight = look.rows.height;
    if (const Typeface* face = Face(look.face))
        for (int ch = 0; ch < 128; ch++) font.glyphs[size_t(ch)] = Glyph(*face, look, ch);
    return font;
}

TextStyle Style(Rgb top, Rgb bottom, Rgb outline)
{
    TextStyle s;
    s.top = top, s.bottom = bottom, s.outline = outline, s.outlinePx = 1;
    return s;
}

const FontLook& Look(int font)
{
    static const FontLook looks[FONT_COUNT] = {
        // Normal: silver lettering for menus, dialogs and options; the baseline sits low, so
        // that a line printed at a box's top is centred in a box a few pixels taller.
        {"Normal", "DejaVuSans-Bold.ttf", 17, 20, {24, 20}, 3, 15, 3,
         Style(Rgb{255, 255, 255}, HueAt(HUE_STEEL, 0.62f), HueAt(HUE_NAVY, 0.05f))},
        // Panel: compact cyan lettering that fits the status panel's 142 columns.
        {"Panel", "DejaVuSansCondensed-Bold.ttf", 12, 12, {16, 11}, 1, 12, 0,
         Style(HueAt(HUE_CYAN, 0.95f), HueAt(HUE_CYAN, 0.62f), HueAt(HUE_NAVY, 0.02f))},
        // Emphasised: gold headings, questions and high-score names, as tall as the name
        // cursor (capitals and descenders from row 3 to row 21).
        {"Emphasis", "DejaVuSans-Bold.ttf", 18, 20, {22, 16}, 3, 15, 8,
         Style(HueAt(HUE_GOLD, 1.0f), HueAt(HUE_ORANGE, 0.6f), HueAt(HUE_BROWN, 0.05f))},
    };
    return looks[font];
}

// The first (or last) row of a glyph with a pixel in it.
int InkRow(const Image& glyph, bool last)
{
    for (int k = 0; k < glyph.h; k++) {
        const int y = last ? glyph.h - 1 - k : k;
        for (int x = 0; x < glyph.w; x++)
            if (glyph.At(x, y)) return y;
    }
    return last ? 0 : glyph.h;
}

}  // namespace

const std::vector<FontArt>& DrawFonts()
{
    static const std::vector<FontArt> fonts = [] {
        std::vector<FontArt> built;
        for (int f = 0; f < FONT_COUNT; f++) built.push_back(BuildFont(Look(f)));
        return built;
    }();
    return fonts;
}

int TextWidth(int font, const std::string& text)
{
    int width = 0;
    for (unsigned char ch : text)
        if (ch < 128 && DrawFonts()[size_t(font)].glyphs[ch]) width += DrawFonts()[size_t(font)].glyphs[ch]->w;
    return width;
}

bool FontsComplete(const std::vector<FontArt>& fonts)
{
    for (const FontArt& f : fonts)
        if (!f.glyphs['A']) return false;
    return fonts.size() == FONT_COUNT;
}

FontRows FontRowsOf(int font)
{
    FontRows rows = Look(font).rows;
    const FontArt& art = DrawFonts()[size_t(font)];
    if (art.glyphs['H'] && art.glyphs['g']) {
        rows.capTop = InkRow(*art.glyphs['H'], false);
        rows.bottom = InkRow(*art.glyphs['g'], true);
    }
    return rows;
}
