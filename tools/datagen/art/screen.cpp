// The game screen's frame and status panel, the messages of a turn, game over and the exit
// confirmation box.
#include <cmath>
#include <optional>

#include "gamemode/sprite_ids.h"
#include "tools/datagen/art/draw.h"
#include "tools/datagen/art/fonts.h"
#include "tools/datagen/art/palette.h"
#include "tools/datagen/art/text.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kFieldX = 8, kFieldY = 8, kFieldW = 480, kFieldH = 464;
constexpr int kPanelX = 498, kPanelY = 8;  // the status panel's corner; only 142 columns show
constexpr int kPanelW = kScreenW - kPanelX;
constexpr int kPlayerPanelH = 192;
constexpr int kSecondPanelY = 240;      // the second player's block, in panel coordinates

// Brushed dark metal: fine horizontal streaks over a steel ramp.
void BrushedMetal(Canvas& c, int x, int y, int w, int h, Hue hue, float light)
{
    for (int py = y; py < y + h; py++) {
        float streak = 0.04f * std::sin(float(py) * 2.7f) + 0.03f * std::sin(float(py) * 0.9f + 1);
        for (int px = x; px < x + w; px++) {
            float grain = 0.025f * std::sin(float(px) * 0.31f + float(py) * 5.1f);
            c.Set(px, py, HueAt(hue, std::clamp(light + streak + grain, 0.0f, 1.0f)));
        }
    }
}

// A sunken tray: dark face with a bevel lit from below right.
void Tray(Canvas& c, int x, int y, int w, int h, int depth = 2)
{
    FillRect(c, x, y, w, h, HueAt(HUE_NAVY, 0.1f));
    Bevel(c, x, y, w, h, -depth, HueAt(HUE_STEEL, 0.6f), HueAt(HUE_STEEL, 0.04f));
}

// A small raised rivet.
void Rivet(Canvas& c, float x, float y) { Sphere(c, x, y, 1.8f, 1.8f, HueAt(HUE_STEEL, 0.65f)); }

// The picture that fills the second player's place while one plays alone: a little screen
// showing a wall of blocks, a ball on its way up and the pad that sent it.
void AttractScreen(Canvas& c, int x, int y, int w, int h)
{
    Tray(c, x, y, w, h, 2);
    FillGradientV(c, x + 2, y + 2, w - 4, h - 4, HueAt(HUE_NAVY, 0.16f), HueAt(HUE_DUSK, 0.1f));
    for (int k = 0; k < 40; k++) {
        const float sx = float(x + 4 + (k * 37) % (w - 8)), sy = float(y + 4 + (k * 53) % (h - 8));
        c.Blend(int(sx), int(sy), HueAt(HUE_STEEL, 0.6f + 0.3f * float(k % 3) / 2), 0.6f);
    }
    static const Hue rows[] = {HUE_RED, HUE_ORANGE, HUE_GOLD, HUE_LIME, HUE_CYAN};
    constexpr int bw = 12, bh = 6, columns = 10;
    const int left = x + (w - columns * bw) / 2;
    for (int r = 0; r < 5; r++)
        for (int col = 0; col < columns; col++) {
            if ((r == 3 && (col == 3 || col == 4)) || (r == 4 && col > 1 && col < 6)) continue;  // broken out
            const Hue hue = rows[r];
            ShadedPlate(c, left + col * bw, y + 16 + r * bh, bw, bh, {HueAt(hue, 0.1f), HueAt(hue, 0.4f), HueAt(hue, 0.7f), HueAt(hue, 0.95f)}, 1);
        }
    // The ball climbs from the pad towards the gap, trailing light.
    const float padX = float(x + w / 2 + 4), padY = float(y + h - 22);
    const float bx0 = padX + 20, by0 = padY - 6, bx1 = float(left + 4 * bw), by1 = float(y + 16 + 5 * bh + 18);
    for (int k = 0; k < 16; k++) {
        const float t = float(k) / 16;
        Disc(c, bx0 + (bx1 - bx0) * t, by0 + (by1 - by0) * t, 1.2f + 1.6f * t, HueAt(HUE_FIRE, 0.5f + 0.4f * t), 0.25f + 0.5f * t);
    }
    Glow(c, bx1, by1, 7, HueAt(HUE_STEEL, 0.7f), 0.5f);
    Sphere(c, bx1, by1, 3.2f, 3.2f, HueAt(HUE_STEEL, 0.8f), 1.4f);
    ShadedPlate(c, int(padX), int(padY), 40, 6, {HueAt(HUE_CYAN, 0.1f), HueAt(HUE_CYAN, 0.4f), HueAt(HUE_CYAN, 0.7f), HueAt(HUE_CYAN, 1)}, 1);
    for (float ex : {padX, padX + 34}) ShadedPlate(c, int(ex), int(padY), 6, 6, {HueAt(HUE_RED, 0.2f), HueAt(HUE_RED, 0.5f), HueAt(HUE_RED, 0.8f), HueAt(HUE_RED, 1)}, 1);
}

Canvas ScreenFrame()
{
    Canvas c(kScreenW, kScreenH);
    BrushedMetal(c, 0, 0, kScreenW, kScreenH, HUE_STEEL, 0.28f);
    // The playfield sits in a sunken well; its inside is left clear for the background.
    Bevel(c, kFieldX - 4, kFieldY - 4, kFieldW + 8, kFieldH + 8, -4, HueAt(HUE_STEEL, 0.8f), HueAt(HUE_STEEL, 0.05f));
    Bevel(c, 1, 1, kScreenW - 2, kScreenH - 2, 2, HueAt(HUE_STEEL, 0.7f), HueAt(HUE_STEEL, 0.1f));
    // The panel: a dark recess from the top of the screen to the bottom.
    Tray(c, kPanelX - 4, 4, kPanelW + 4 - 3, kScreenH - 8);
    // Rivets down the divider between field and panel.
    for (int y = 24; y < kScreenH - 16; y += 48) Rivet(c, 491.5f, float(y));
    // The name of the game over the players' blocks.
    if (const Typeface* face = Face("DejaVuSans-Bold.ttf")) {
        DrawText(c, *face, 25, "TALTRIX", kPanelX + kPanelW / 2 - 2, 14, Lettering(HUE_GOLD, 1, 2), true);
    }
    Line(c, kPanelX + 8, 50, kScreenW - 12, 50, 1, HueAt(HUE_GOLD, 0.5f));
    // Where the second player's block goes, a picture of its own while one plays alone.
    AttractScreen(c, kPanelX + 2, kPanelY + kSecondPanelY + 4, kPanelW - 9, kPlayerPanelH - 12);
    // The version line's strip at the bottom of the panel.
    Tray(c, kPanelX, kScreenH - 31, kPanelW - 6, 22);
    // Clear the playfield.
    for (int y = kFieldY; y < kFieldY + kFieldH; y++)
        for (int x = kFieldX; x < kFieldX + kFieldW; x++) c.alpha[size_t(y) * kScreenW + x] = 0;
    return c;
}

// One player's block of the panel: the name plate, a readout tray for the level and the score,
// the sockets of the effect icons, the lives box and the power-up name strip, each framing the
// text the game prints on it with the panel font.
Canvas PlayerPanel()
{
    constexpr int nameY = 2, levelY = 20, scoreY = 38, notifyY = 140;  // where the texts are printed
    constexpr int livesX = 102, livesY = 52, iconsY = 54, slotW = 34, slotH = 28;
    const FontRows text = FontRowsOf(FONT_PANEL);
    const int w = kPanelW - 3;
    Canvas c(kPanelW, kPlayerPanelH);
    BrushedMetal(c, 0, 0, kPanelW, kPlayerPanelH, HUE_NAVY, 0.36f);
    Bevel(c, 0, 0, w, kPlayerPanelH, 2, HueAt(HUE_STEEL, 0.8f), HueAt(HUE_STEEL, 0.1f));
    // Name plate behind "Player n".
    ShadedPlate(c, 3, nameY - 1, w - 6, text.bottom + 3, {HueAt(HUE_BLUE, 0.15f), HueAt(HUE_BLUE, 0.35f), HueAt(HUE_BLUE, 0.55f), HueAt(HUE_BLUE, 0.8f)}, 1);
    // One readout for the level and the score, two rows clear of its edges.
    const int readoutTop = levelY + text.capTop - 3, readoutBottom = scoreY + text.baseline + 2;
    Tray(c, 2, readoutTop, w - 4, readoutBottom - readoutTop + 1, 1);
    // Effect icons: 3 x 3 sockets of 34 x 28 from (0, 54), each icon at its socket's top left.
    Tray(c, 0, iconsY - 2, 3 * slotW + 1, 3 * slotH + 2, 1);
    for (int r = 0; r < 3; r++)
        for (int col = 0; col < 3; col++) {
            FillRect(c, col * slotW + 1, iconsY + r * slotH - 1, slotW - 1, 18, HueAt(HUE_NAVY, 0.16f));
            Bevel(c, col * slotW + 1, iconsY + r * slotH - 1, slotW - 1, 18, -1, HueAt(HUE_NAVY, 0.45f), HueAt(HUE_NAVY, 0.02f));
        }
    // Lives: the icon at (104, 56), "x" at (118, 54), the count at (106, 68).
    Tray(c, livesX, livesY, w - livesX - 2, 68 + text.baseline + 3 - livesY + 1, 1);
    // Below the lives, a plate with the studio's sphere to balance the icons.
    const float emblemY = float(livesY + 68 + text.baseline - livesY + 28);
    Ring(c, float(livesX + (w - livesX) / 2), emblemY, 11, 1.5f, HueAt(HUE_STEEL, 0.55f));
    Sphere(c, float(livesX + (w - livesX) / 2), emblemY, 6, 6, HueAt(HUE_CYAN, 0.55f), 1.2f);
    // The name of the last power-up.
    const int notifyTop = notifyY + text.capTop - 3;
    Tray(c, 2, notifyTop, w - 4, notifyY + text.bottom + 2 - notifyTop + 1, 1);
    for (float rx : {8.0f, float(w) - 8}) Rivet(c, rx, float(kPlayerPanelH) - 10);
    return c;
}

// Big lettering for the messages, on a bevelled plate when one is asked for.
Canvas Title(const std::string& text, int size, Hue hue, std::optional<Hue> plate = std::nullopt)
{
    const Typeface* face = Face("DejaVuSans-Bold.ttf");
    TextMask m = face ? face->Render(text, size) : TextMask{};
    int pad = plate ? 18 : 6;
    Canvas c(m.w + 2 * pad, m.h + 2 * pad - 4);
    if (plate) {
        Hue ph = *plate;
        ShadedPlate(c, 0, 4, c.w, c.h - 8, {HueAt(ph, 0.05f), HueAt(ph, 0.25f), HueAt(ph, 0.5f), HueAt(ph, 0.8f)}, 3);
        Bevel(c, 0, 4, c.w, c.h - 8, 1, HueAt(HUE_GOLD, 0.9f), HueAt(HUE_GOLD, 0.3f));
    }
    PaintText(c, m, pad, pad - 2, Lettering(hue, 2, 3));
    return c;
}

}  // namespace

SpriteTypeArt DrawFrameType()
{
    SpriteTypeArt type;
    type.name = "Frame";
    type.Add({Frame(ScreenFrame())});
    type.Add({Frame(PlayerPanel())});
    return type;
}

SpriteTypeArt DrawMessageType()
{
    SpriteTypeArt type;
    type.name = "Messages";
    type.Add({Frame(Title("NEW BALL", 34, HUE_CYAN))});
    type.Add({Frame(Title("READY", 44, HUE_GOLD))});
    type.Add({Frame(Title("GO!", 52, HUE_LIME))});
    type.Add({Frame(Title("LEVEL COMPLETE", 30, HUE_GOLD, HUE_BLUE))});
    return type;
}

SpriteTypeArt DrawGameOverType()
{
    SpriteTypeArt type;
    type.name = "GameOver";
    type.Add({Frame(Title("GAME OVER", 50, HUE_RED))});
    return type;
}

SpriteTypeArt DrawExitDialogType()
{
    // The question is printed at (13, 5) and (35, 27), "Yes" at (50, 59) and "No" at (203, 59):
    // the dialog is as wide as centres the two lines of the question and the pair of answers
    // as nearly as can be, and each answer sits on a plate of its own.
    const int line1 = 13 + TextWidth(FONT_EMPHASIS, "Are you sure you") / 2, line2 = 35 + TextWidth(FONT_EMPHASIS, "want to exit?") / 2;
    const int answers = 50 + TextWidth(FONT_NORMAL, "Yes") / 2 + 203 + TextWidth(FONT_NORMAL, "No") / 2;
    const int w = (2 * (line1 + line2) + answers) / 3, h = 92;
    const FontRows answer = FontRowsOf(FONT_NORMAL);
    Canvas c(w, h);
    const Palette& pal = GamePalette();
    FillRect(c, 0, 0, w, h, pal.Shown(PAL_BOX_FACE));
    Bevel(c, 0, 0, w, h, 2, pal.Shown(PAL_BOX_EDGE), pal.Shown(PAL_BOX_SHADE));
    FillGradientV(c, 4, 4, w - 8, h - 8, HueAt(HUE_NAVY, 0.3f), HueAt(HUE_NAVY, 0.12f));
    Bevel(c, 4, 4, w - 8, h - 8, -1, pal.Shown(PAL_BOX_EDGE), pal.Shown(PAL_BOX_SHADE));
    for (const auto& [text, x] : {std::pair{"Yes", 50}, std::pair{"No", 203}}) {
        const int plateW = TextWidth(FONT_NORMAL, text) + 22, middle = x + TextWidth(FONT_NORMAL, text) / 2;
        const int top = 59 + answer.baseline - 17, bottom = 59 + answer.baseline + 6;
        ShadedPlate(c, middle - plateW / 2, top, plateW, bottom - top,
                    {HueAt(HUE_STEEL, 0.1f), HueAt(HUE_STEEL, 0.3f), HueAt(HUE_STEEL, 0.45f), HueAt(HUE_STEEL, 0.7f)}, 2);
    }
    SpriteTypeArt type;
    type.name = "ExitDialog";
    type.Add({Frame(c)});
    return type;
}

SpriteTypeArt DrawSpareType(int slot)
{
    SpriteTypeArt type;
    type.name = "Spare" + std::to_string(slot);
    type.Add({Frame(Canvas(8, 1))});
    return type;
}
