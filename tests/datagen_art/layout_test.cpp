// The art fits the layouts the game draws it in: block faces stand out from the backgrounds
// their levels put behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "datagen_art/art_data.h"
#include "game/world.h"
#include "gamemode/level_file.h"
#include "gamemode/sprite_ids.h"
#include "gfx/pcx.h"

namespace {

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
