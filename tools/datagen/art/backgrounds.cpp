// The level backgrounds: calm, dark pictures with little contrast, so that blocks, balls and
// creatures stand out in front of them.
#include <cmath>
#include <cstdint>

#include "tools/datagen/art/backgrounds.h"
#include "tools/datagen/art/draw.h"
#include "tools/datagen/art/palette.h"

namespace {

constexpr int kW = 480, kH = 464;

// Mixes the coordinates and seed by multiplying with large odd constants, letting uint32 overflow
// wrap, then folds the high bits down; the low 16 bits scaled give a value in 0..1 that is the
// same for the same inputs on every run.
float Hash(int x, int y, int seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Blends the hashed values at the four lattice corners around the point; floor keeps negative
// coordinates in the right cell.
float ValueNoise(float x, float y, int seed)
{
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // The smoothstep curve removes creases at cell borders: fx = 0.25 becomes 0.0625 * 2.5 =
    // 0.15625, and fx = 0.5 stays 0.5.
    fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
    float a = Hash(x0, y0, seed), b = Hash(x0 + 1, y0, seed), c = Hash(x0, y0 + 1, seed), d = Hash(x0 + 1, y0 + 1, seed);
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

// Star k takes hash rows 1, 2 and 3 of the seed for its x, y and brightness, so each seed gives a
// fixed sky.
void Stars(Canvas& c, int count, int seed)
{
    for (int k = 0; k < count; k++) {
        int x = int(Hash(k, 1, seed) * kW), y = int(Hash(k, 2, seed) * kH);
        float b = Hash(k, 3, seed);
        c.Blend(x, y, HueAt(HUE_STEEL, 0.5f + 0.4f * b), 0.5f + 0.5f * b);
    }
}

Canvas Nebula()
{
    Canvas c(kW, kH);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
            // The second field is finer and shifted by 9 cells, so its clouds do not sit on the
            // first field's.
            float n = Noise(float(x) / 120, float(y) / 120, 1), m = Noise(float(x) / 70 + 9, float(y) / 70, 2);
            // The dusk weight is zero for m up to about 0.36; at m = 0.5 it is 0.2, and it never
            // passes 0.9.
            Rgb col = Mix(HueAt(HUE_NAVY, 0.08f + 0.15f * n), HueAt(HUE_DUSK, 0.1f + 0.3f * m), std::clamp(m * 1.4f - 0.5f, 0.0f, 1.0f));
            c.Set(x, y, col);
        }
    // The stars are blended after the fill so they sit over the clouds.
    Stars(c, 260, 7);
    return c;
}

Canvas Circuit()
{
    Canvas c(kW, kH);
    FillGradientV(c, 0, 0, kW, kH, HueAt(HUE_TEAL, 0.16f), HueAt(HUE_TEAL, 0.08f));
    for (int k = 0; k < 70; k++) {
        // Start points snap to a 20 px grid offset by 10: columns 0..23 give x 10..470, rows 0..22
        // give y 10..450.
        float x = float(int(Hash(k, 1, 3) * 24) * 20 + 10), y = float(int(Hash(k, 2, 3) * 23) * 20 + 10);
        float len = 40 + Hash(k, 3, 3) * 120;
        bool horizontal = Hash(k, 4, 3) > 0.5f;
        float x1 = horizontal ? x + len : x, y1 = horizontal ? y : y + len;
        Line(c, x, y, x1, y1, 2, HueAt(HUE_TEAL, 0.24f));
        // Each trace runs straight, then steps 20 px diagonally; its pads are drawn at the start
        // and at the end of that step.
        Line(c, x1, y1, x1 + 20, y1 + 20, 2, HueAt(HUE_TEAL, 0.24f));
        Disc(c, x, y, 3, HueAt(HUE_TEAL, 0.3f));
        Disc(c, x + 20 + (horizontal ? len : 0), y + 20 + (horizontal ? 0 : len), 2.5f, HueAt(HUE_TEAL, 0.28f));
    }
    return c;
}

Canvas Waves()
{
    Canvas c(kW, kH);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
            // Bands repeat about every 113 px down (2π·18), bent sideways by a slow sine of x; v
            // lies in 0..1.
            float v = std::sin(float(y) / 18 + 2.2f * std::sin(float(x) / 70)) * 0.5f + 0.5f;
            c.Set(x, y, HueAt(HUE_DUSK, 0.08f + 0.11f * v + 0.07f * float(y) / kH));
        }
    return c;
}

Canvas Hexes()
{
    Canvas c(kW, kH);
    // Hexagon centres are hx ≈ 38.1 px apart in a row and 1.5r = 33 px apart between rows, with
    // odd rows shifted by half.
    const float r = 22, hx = r * std::sqrt(3.0f);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
            // Distance to the nearest hexagon centre decides between face and groove.
            float best = 1e9f, shade = 0;
            // The pixel's nearest centre lies among the 3×3 cells around its estimated cell.
            for (int row = int(float(y) / (1.5f * r)) - 1; row <= int(float(y) / (1.5f * r)) + 1; row++)
                for (int col = int(float(x) / hx) - 1; col <= int(float(x) / hx) + 1; col++) {
                    float cx = float(col) * hx + (row % 2 ? hx / 2 : 0), cy = float(row) * 1.5f * r;
                    float dx = float(x) - cx, dy = float(y) - cy;
                    // The larger of the projections onto the edge normals gives the hexagonal
                    // distance; 0.866 is cos 30°.
                    float d = std::max(std::fabs(dx) * 0.866f + std::fabs(dy) * 0.5f, std::fabs(dy));
                    // The shade is positive up and left of a centre, so faces light from the top
                    // left.
                    if (d < best) best = d, shade = (-dx - dy) / r;
                }
            // Subtracting from the apothem (about 19 px) gives the distance inside the border.
            float edge = r * 0.866f - best;
            // The outer 2 px form a dark groove, the next 3 px a full-strength bevel, and the
            // inner face keeps 0.3 of the shade.
            float t = edge < 2 ? 0.06f : 0.16f + 0.03f * shade * (edge < 5 ? 1.0f : 0.3f);
            c.Set(x, y, HueAt(HUE_NAVY, t));
        }
    return c;
}

Canvas Aurora()
{
    Canvas c(kW, kH);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
            float curtain = std::sin(float(x) / 40 + 3 * Noise(float(x) / 150, float(y) / 300, 4)) * 0.5f + 0.5f;
            // The glow peaks where y follows 150 + 60·sin(x/90); at x = 0, y = 150 gives fall = 1.
            float fall = std::exp(-std::pow((float(y) - 150 - 60 * std::sin(float(x) / 90)) / 120, 2.0f));
            Rgb sky = HueAt(HUE_NAVY, 0.06f + 0.08f * float(y) / kH);
            c.Set(x, y, Mix(sky, HueAt(HUE_GREEN, 0.28f), 0.55f * curtain * fall));
        }
    Stars(c, 150, 11);
    return c;
}

Canvas Tiles()
{
    // Dark walnut tiles laid in offset rows, so that no tile edge lines up with the block grid
    // and no tile is lighter than the darkest brown block.
    constexpr int size = 58;
    Canvas c(kW, kH);
    for (int y = 0; y < kH; y++) {
        const int row = y / size, ty = y % size;
        for (int x = 0; x < kW; x++) {
            // Odd rows shift by half a tile (29 px).
            const int sx = x + (row % 2) * size / 2, col = sx / size, tx = sx % size;
            float t = 0.07f + 0.025f * Hash(col, row, 5) + 0.02f * Noise(float(x) / 9, float(y) / 9, 6);
            if (tx < 2 || ty < 2) t = 0.025f;                    // the grout
            else if (tx < 3 || ty < 3) t += 0.025f;              // the lit edge beside it
            c.Set(x, y, HueAt(HUE_BROWN, t));
        }
    }
    return c;
}

Canvas Lattice()
{
    Canvas c(kW, kH);
    FillGradientV(c, 0, 0, kW, kH, HueAt(HUE_STEEL, 0.1f), HueAt(HUE_NAVY, 0.1f));
    // Starting at -kH lets 45° lines that begin left of the canvas still cross it, every 32 px.
    for (int k = -kH; k < kW + kH; k += 32) {
        Line(c, float(k), 0, float(k + kH), float(kH), 3, HueAt(HUE_STEEL, 0.11f));
        Line(c, float(k), float(kH), float(k + kH), 0, 3, HueAt(HUE_STEEL, 0.09f));
    }
    return c;
}

Canvas Dunes()
{
    Canvas c(kW, kH);
    FillGradientV(c, 0, 0, kW, kH, HueAt(HUE_DUSK, 0.1f), HueAt(HUE_ORANGE, 0.1f));
    for (int layer = 0; layer < 4; layer++) {
        float base = 220 + float(layer) * 70, t = 0.1f - 0.02f * float(layer);
        for (int x = 0; x < kW; x++) {
            float top = base + 30 * std::sin(float(x) / (90 - float(layer) * 10) + float(layer) * 1.7f);
            // Each nearer layer starts 70 px lower and overwrites down to the bottom, covering the
            // farther ones.
            for (int y = int(top); y < kH; y++) c.Set(x, y, HueAt(HUE_BROWN, t + 0.015f * std::sin(float(y) / 3)));
        }
    }
    Glow(c, 360, 150, 70, HueAt(HUE_ORANGE, 0.3f), 0.3f);  // the sun, set behind the dunes
    return c;
}

}  // namespace

float Noise(float x, float y, int seed)
{
    float sum = 0, amp = 0.5f;
    // Each octave halves the amplitude, doubles the frequency and shifts the seed by 31.
    for (int octave = 0; octave < 4; octave++, amp *= 0.5f, x *= 2, y *= 2) sum += amp * ValueNoise(x, y, seed + octave * 31);
    // The amplitudes sum to at most 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375, so dividing spreads the
    // result over 0..1.
    return std::clamp(sum / 0.9375f, 0.0f, 1.0f);
}

Canvas DrawBackground(int index)
{
    switch (index) {
    case 0: return Nebula();
    case 1: return Circuit();
    case 2: return Waves();
    case 3: return Hexes();
    case 4: return Aurora();
    case 5: return Tiles();
    case 6: return Lattice();
    // Any index above 6, and any negative index, gives the dunes.
    default: return Dunes();
    }
}
