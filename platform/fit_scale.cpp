// Fit scaling: the picture enlarged by a whole factor, each of its pixels a square, then
// brought to the output's size with linear filtering. The factor is the smallest that
// reaches the output's size, so the linear step only ever shrinks (by at most half) and each
// edge between two of the picture's pixels blends across one output pixel at most: the
// pixels stay sharp and none is wider than another by more than that one. (Enlarging by the
// largest factor that fits instead would leave a 1280 x 800 screen at factor 1 and stretch
// the picture linearly by 1.67, blurring every pixel.) Both steps are folded into one lookup
// per output column and row: the two picture pixels it lies between and how far along.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display.h"

namespace {

// Where the output pixels of one axis come from.
struct Axis {
    int outLength = 0;
    std::vector<int> from, to;      // the picture pixels an output pixel lies between
    std::vector<uint32_t> weight;   // how far towards `to`, in 256ths; 0 where from == to
    std::vector<int> first, end;    // the output pixels each picture pixel reaches

    // Builds the axis for a picture length enlarged `whole` times, then brought to `out`.
    void Build(int length, int whole, int out)
    {
        outLength = out;
        from.assign(out, 0);
        to.assign(out, 0);
        weight.assign(out, 0);
        first.assign(length, out);
        end.assign(length, 0);
        const int64_t enlarged = int64_t(length) * whole;
        for (int j = 0; j < out; j++) {
            // The centre of output pixel j in the enlarged picture's pixels, in 256ths.
            const int64_t at = std::max<int64_t>(((2 * j + 1) * enlarged - out) * 256 / (2 * out), 0);
            int64_t u = at >> 8, f = at & 255;
            if (u >= enlarged - 1) {
                u = enlarged - 1;
                f = 0;
            }
            from[j] = int(u / whole);
            to[j] = f ? int((u + 1) / whole) : from[j];
            weight[j] = from[j] == to[j] ? 0 : uint32_t(f);
            for (int p : {from[j], to[j]}) {
                first[p] = std::min(first[p], j);
                end[p] = std::max(end[p], j + 1);
            }
        }
    }

    // The output pixels the picture pixels [a, b) reach, as [lo, hi).
    void Reach(int a, int b, int& lo, int& hi) const
    {
        lo = outLength;
        hi = 0;
        for (int p = std::max(a, 0); p < std::min(b, int(first.size())); p++) {
            lo = std::min(lo, first[p]);
            hi = std::max(hi, end[p]);
        }
    }
};

Axis columns, rows;   // for the output size last scaled to
int builtW, builtH;

// Mixes two colours, `w` 256ths of the way from a to b.
inline uint32_t Blend(uint32_t a, uint32_t b, uint32_t w)
{
    const uint32_t v = 256 - w;
    const uint32_t rb = ((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8;
    const uint32_t g = ((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8;
    return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

// One picture row brought to the output's width over output columns [lo, hi).
void ScaleRow(const uint8_t* src, const uint32_t colours[256], int lo, int hi, uint32_t* out)
{
    for (int j = lo; j < hi; j++) {
        const uint32_t c = colours[src[columns.from[j]]];
        out[j] = columns.weight[j] ? Blend(c, colours[src[columns.to[j]]], columns.weight[j]) : c;
    }
}

} // namespace

int I_FitWholeFactor(int outWidth, int outHeight)
{
    return std::max(1, std::min((outWidth + I_SCREEN_WIDTH - 1) / I_SCREEN_WIDTH,
                                (outHeight + I_SCREEN_HEIGHT - 1) / I_SCREEN_HEIGHT));
}

void I_FitAreas(const uint8_t* pixels, int pitch, const uint8_t rgb[256 * 3], const std::vector<I_Rect>& areas,
                uint32_t* out, int outPitch, int outWidth, int outHeight, std::vector<I_Rect>& touched)
{
    touched.clear();
    if (outWidth <= 0 || outHeight <= 0)
        return;
    const int whole = I_FitWholeFactor(outWidth, outHeight);
    // An output of exactly a whole multiple is that enlargement alone.
    if (outWidth == whole * I_SCREEN_WIDTH && outHeight == whole * I_SCREEN_HEIGHT) {
        I_ConvertAreas(pixels, pitch, rgb, areas, out, outPitch, whole);
        for (const I_Rect& a : areas)
            touched.push_back({a.x * whole, a.y * whole, a.w * whole, a.h * whole});
        return;
    }
    if (outWidth != builtW || outHeight != builtH) {
        columns.Build(I_SCREEN_WIDTH, whole, outWidth);
        rows.Build(I_SCREEN_HEIGHT, whole, outHeight);
        builtW = outWidth;
        builtH = outHeight;
    }
    uint32_t colours[256];
    I_PaletteColours(rgb, colours);
    // Each picture row is brought to the output's width once and kept while the output rows
    // that need it are made: an output row needs one picture row, or two at an edge.
    static std::vector<uint32_t> scaled[2];
    for (std::vector<uint32_t>& s : scaled)
        s.resize(size_t(outWidth));
    for (const I_Rect& a : areas) {
        int x0, x1, y0, y1;
        columns.Reach(a.x, a.x + a.w, x0, x1);
        rows.Reach(a.y, a.y + a.h, y0, y1);
        if (x0 >= x1 || y0 >= y1)
            continue;
        int held[2] = {-1, -1};   // the picture row in each of `scaled`
        auto row = [&](int r) -> const uint32_t* {
            const int slot = r & 1;
            if (held[slot] != r) {
                ScaleRow(pixels + size_t(r) * pitch, colours, x0, x1, scaled[slot].data());
                held[slot] = r;
            }
            return scaled[slot].data();
        };
        for (int i = y0; i < y1; i++) {
            uint32_t* dst = out + size_t(i) * outPitch;
            const uint32_t* upper = row(rows.from[i]);
            const uint32_t w = rows.weight[i];
            if (!w) {
                std::memcpy(dst + x0, upper + x0, size_t(x1 - x0) * 4);
                continue;
            }
            const uint32_t* lower = row(rows.to[i]);
            for (int j = x0; j < x1; j++)
                dst[j] = Blend(upper[j], lower[j], w);
        }
        touched.push_back({x0, y0, x1 - x0, y1 - y0});
    }
}
