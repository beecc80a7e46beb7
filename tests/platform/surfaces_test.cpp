// Surfaces: blits clipped to both surfaces, the colour key, blits within one surface, and
// the display's placement in the window.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/display.h"
#include "platform/platform.h"

// Rectangles compare and print whole in the expectations.
bool operator==(const I_Rect& a, const I_Rect& b)
{
    return std::tie(a.x, a.y, a.w, a.h) == std::tie(b.x, b.y, b.w, b.h);
}

void PrintTo(const I_Rect& r, std::ostream* os)
{
    *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}

namespace {

using SurfacePtr = std::unique_ptr<I_Surface, void (*)(I_Surface*)>;

SurfacePtr MakeSurface(int w, int h)
{
    return SurfacePtr(I_CreateSurface(w, h), I_ReleaseSurface);
}

uint8_t At(I_Surface* s, int x, int y)
{
    int pitch = 0;
    const uint8_t* p = I_LockSurface(s, &pitch);
    return p[y * pitch + x];
}

// A source whose pixel (x, y) is 10 * y + x + 1, with a key-coloured hole at (1, 1).
SurfacePtr Numbered(int w, int h)
{
    SurfacePtr s = MakeSurface(w, h);
    int pitch = 0;
    uint8_t* p = I_LockSurface(s.get(), &pitch);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            p[y * pitch + x] = uint8_t(10 * y + x + 1);
    p[pitch + 1] = 0;
    return s;
}

// Fills an area of a surface with one colour.
void Paint(I_Surface* s, const I_Rect& r, uint8_t colour)
{
    int pitch = 0;
    uint8_t* p = I_LockSurface(s, &pitch);
    for (int y = r.y; y < r.y + r.h; y++)
        std::memset(p + y * pitch + r.x, colour, size_t(r.w));
}

// Shows the frame that is due and gives the areas shown anew.
std::vector<I_Rect> Shown()
{
    I_WaitVBlank();
    return I_ChangedAreas();
}

} // namespace

TEST(Surfaces, SizesArePlainAndBadOnesRefused)
{
    SurfacePtr s = MakeSurface(13, 5);
    int pitch = 0;
    ASSERT_NE(I_LockSurface(s.get(), &pitch), nullptr);
    EXPECT_EQ(I_SurfaceWidth(s.get()), 13);
    EXPECT_EQ(I_SurfaceHeight(s.get()), 5);
    EXPECT_GE(pitch, 13);
    EXPECT_EQ(I_CreateSurface(0, 5), nullptr);
    EXPECT_EQ(I_CreateSurface(5, -1), nullptr);
    EXPECT_EQ(I_CreateSurface(1 << 20, 1 << 20), nullptr);
}

TEST(Surfaces, BlitsAreClippedToBothSurfaces)
{
    struct Case {
        const char* what;
        int dx, dy;
        I_Rect area;
        // Destination pixel to look at and the value expected there (0: untouched).
        int px, py, value;
    };
    const Case cases[] = {
        {"inside", 1, 1, {0, 0, 2, 2}, 2, 1, 2},
        {"off the destination's left", -2, 0, {0, 0, 4, 1}, 0, 0, 3},
        {"off the destination's top", 0, -1, {0, 0, 1, 3}, 0, 0, 11},
        {"off the destination's right", 6, 0, {0, 0, 4, 1}, 7, 0, 2},
        {"off the destination's bottom", 0, 3, {0, 0, 1, 3}, 0, 3, 1},
        {"source area off the source's left", 0, 0, {-2, 0, 4, 1}, 2, 0, 1},
        {"source area off the source's left, nothing before", 0, 0, {-2, 0, 4, 1}, 1, 0, 0},
        {"source area past the source", 0, 0, {3, 0, 10, 1}, 1, 0, 5},
        {"source area past the source, cut", 0, 0, {3, 0, 10, 1}, 2, 0, 0},
        {"wholly outside", 20, 20, {0, 0, 5, 5}, 0, 0, 0},
        {"negative size", 0, 0, {0, 0, -3, 2}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurfacePtr src = Numbered(5, 4);
        SurfacePtr dst = MakeSurface(8, 4);
        I_Blt(dst.get(), c.dx, c.dy, src.get(), c.area, false);
        EXPECT_EQ(At(dst.get(), c.px, c.py), c.value);
    }
}

TEST(Surfaces, KeyedBlitsSkipColourZeroAndUnkeyedOnesCopyIt)
{
    SurfacePtr src = Numbered(3, 3);
    SurfacePtr dst = MakeSurface(3, 3);
    I_FillSurface(dst.get(), 99);
    I_Blt(dst.get(), 0, 0, src.get(), {0, 0, 3, 3}, true);
    EXPECT_EQ(At(dst.get(), 1, 1), 99);
    EXPECT_EQ(At(dst.get(), 2, 1), 13);
    I_Blt(dst.get(), 0, 0, src.get(), {0, 0, 3, 3}, false);
    EXPECT_EQ(At(dst.get(), 1, 1), 0);
}

// Rows long enough for the word-at-a-time copy, with every colour, at an odd offset.
TEST(Surfaces, AKeyedBlitOfLongRowsKeepsExactlyTheColourZeroPixels)
{
    const int w = 300, h = 2;
    SurfacePtr src = MakeSurface(w, h);
    SurfacePtr dst = MakeSurface(w + 5, h);
    int pitch = 0;
    uint8_t* from = I_LockSurface(src.get(), &pitch);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            from[y * pitch + x] = uint8_t((x * 7 + y) % 5 == 0 ? 0 : x + y);
    I_FillSurface(dst.get(), 200);
    I_Blt(dst.get(), 3, 0, src.get(), {0, 0, w, h}, true);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint8_t colour = from[y * pitch + x];
            ASSERT_EQ(At(dst.get(), x + 3, y), colour ? colour : 200) << x << "," << y;
        }
    EXPECT_EQ(At(dst.get(), 2, 0), 200);
    EXPECT_EQ(At(dst.get(), w + 3, 0), 200);
}

TEST(Surfaces, ABlitWithinOneSurfaceCopiesTheAreaAsItWas)
{
    SurfacePtr s = Numbered(6, 1);
    I_Blt(s.get(), 1, 0, s.get(), {0, 0, 5, 1}, false);
    const uint8_t expected[] = {1, 1, 2, 3, 4, 5};
    for (int x = 0; x < 6; x++)
        EXPECT_EQ(At(s.get(), x, 0), expected[x]) << x;
}

TEST(Display, OnlyTheGameModeIsOfferedAndSettingItAsksForAPaint)
{
    EXPECT_FALSE(I_SetVideoMode(800, 600, 8));
    EXPECT_FALSE(I_SetVideoMode(640, 480, 16));
    ASSERT_TRUE(I_SetVideoMode(640, 480, 8));
    ASSERT_NE(I_PrimarySurface(), nullptr);
    EXPECT_EQ(I_SurfaceWidth(I_PrimarySurface()), 640);
    I_Message msg{};
    ASSERT_TRUE(I_PeekMessage(msg));
    EXPECT_EQ(msg.kind, I_MSG_PAINT);
    I_Shutdown();
}

TEST(Display, ThePictureIsScaledByWholeFactorsOrFittedAndCentred)
{
    struct Case {
        int outW, outH;
        I_Rect whole, fit;
        int factor;  // fit scaling's first, whole enlargement: the smallest reaching the place
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}, 1},
        {1920, 1080, {320, 60, 1280, 960}, {240, 0, 1440, 1080}, 3},
        {1280, 800, {320, 160, 640, 480}, {107, 0, 1066, 800}, 2},
        {1280, 720, {320, 120, 640, 480}, {160, 0, 960, 720}, 2},
        {1366, 768, {363, 144, 640, 480}, {171, 0, 1024, 768}, 2},
        {1280, 1024, {0, 32, 1280, 960}, {0, 32, 1280, 960}, 2},
        {2560, 1440, {320, 0, 1920, 1440}, {320, 0, 1920, 1440}, 3},
        {3840, 2160, {640, 120, 2560, 1920}, {480, 0, 2880, 2160}, 5},
        {1300, 2000, {10, 520, 1280, 960}, {0, 512, 1300, 975}, 3},
        {1279, 959, {319, 239, 640, 480}, {0, 0, 1278, 959}, 2},
        {320, 480, {0, 120, 320, 240}, {0, 120, 320, 240}, 1},
        {400, 200, {67, 0, 266, 200}, {67, 0, 266, 200}, 1},
    };
    auto expectRect = [](const I_Rect& r, const I_Rect& expected) {
        EXPECT_EQ(r.x, expected.x);
        EXPECT_EQ(r.y, expected.y);
        EXPECT_EQ(r.w, expected.w);
        EXPECT_EQ(r.h, expected.h);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outW << " x " << c.outH);
        expectRect(I_FitDisplay(c.outW, c.outH, false), c.whole);
        const I_Rect fit = I_FitDisplay(c.outW, c.outH, true);
        expectRect(fit, c.fit);
        EXPECT_EQ(I_FitWholeFactor(fit.w, fit.h), c.factor);
    }
}

// Fit scaling keeps the picture's pixels solid and blends only where two of them meet: one
// bright column in black comes out as one run, of its full colour but for at most one
// blended column either side, where the picture puts it; and the rest stays black.
TEST(Display, FitScalingBlendsOnlyTheEdgesBetweenPixels)
{
    std::vector<uint8_t> pixels(640 * 480, 0);
    for (int y = 0; y < 480; y++)
        pixels[y * 640 + 300] = 1;
    uint8_t rgb[256 * 3] = {};
    rgb[3] = rgb[4] = rgb[5] = 255;
    for (const auto& [w, h] : {std::pair{1440, 1080}, std::pair{1066, 800}, std::pair{960, 720}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        std::vector<uint32_t> out(size_t(w) * h, 0);
        std::vector<I_Rect> touched;
        I_FitAreas(pixels.data(), 640, rgb, {{0, 0, 640, 480}}, out.data(), w, w, h, touched);
        ASSERT_EQ(touched.size(), 1u);
        EXPECT_EQ(touched[0].w, w);
        EXPECT_EQ(touched[0].h, h);
        const uint32_t* row = &out[size_t(h / 2) * w];
        int full = 0, blended = 0, first = -1, last = -1;
        for (int x = 0; x < w; x++) {
            const uint32_t c = row[x] & 0xFFFFFF;
            full += c == 0xFFFFFF;
            blended += c != 0 && c != 0xFFFFFF;
            if (c) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        EXPECT_GE(full, 1);
        EXPECT_LE(full, (w + 639) / 640);
        EXPECT_LE(blended, 2);
        EXPECT_EQ(last - first + 1, full + blended);  // one run
        EXPECT_NEAR(first, 300.0 * w / 640, 2.0);
        // A change elsewhere reaches only its own neighbourhood of the output.
        I_FitAreas(pixels.data(), 640, rgb, {{0, 0, 16, 1}}, out.data(), w, w, h, touched);
        ASSERT_EQ(touched.size(), 1u);
        EXPECT_EQ(touched[0].x, 0);
        EXPECT_LE(touched[0].w, 16 * w / 640 + 2);
        EXPECT_LE(touched[0].h, h / 480 + 2);
    }
}

TEST(Display, FramesConvertThroughThePalette)
{
    std::vector<uint8_t> pixels(640 * 480, 0);
    pixels[641] = 7;
    uint8_t rgb[256 * 3] = {};
    rgb[7 * 3] = 0xFC;
    rgb[7 * 3 + 1] = 0x10;
    rgb[7 * 3 + 2] = 0x04;
    std::vector<uint32_t> out(640 * 480);
    I_ConvertFrame(pixels.data(), 640, rgb, out.data(), 640);
    EXPECT_EQ(out[641], 0xFFFC1004u);
    EXPECT_EQ(out[0], 0xFF000000u);
}

TEST(Display, OnlyTheCellsOfTheDisplayThatChangedAreShownAnew)
{
    ASSERT_TRUE(I_SetVideoMode(640, 480, 8));
    I_Surface* display = I_PrimarySurface();
    const std::vector<I_Rect> whole = {{0, 0, 640, 480}};
    uint8_t rgb[256 * 3] = {};
    I_SetPalette(rgb);
    EXPECT_EQ(Shown(), whole);
    // The back buffer, copied whole onto the display each frame as the game does.
    SurfacePtr back = MakeSurface(640, 480);
    const struct {
        const char* what;
        std::vector<I_Rect> painted;
        std::vector<I_Rect> shown;
    } cases[] = {
        {"the same picture again", {}, {}},
        {"a ball in one cell", {{100, 100, 12, 12}}, {{96, 100, 16, 12}}},
        {"a ball across two cells", {{120, 100, 12, 12}}, {{112, 100, 32, 12}}},
        {"two sprites sharing rows", {{10, 10, 4, 4}, {600, 12, 4, 4}}, {{0, 10, 16, 4}, {592, 12, 16, 4}}},
        {"a shape that widens", {{0, 200, 10, 1}, {0, 201, 20, 1}}, {{0, 200, 16, 1}, {0, 201, 32, 1}}},
        {"the right edge", {{636, 470, 4, 10}}, {{624, 470, 16, 10}}},
    };
    uint8_t colour = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const I_Rect& r : c.painted)
            Paint(back.get(), r, colour++);
        I_Blt(display, 0, 0, back.get(), {0, 0, 640, 480}, false);
        EXPECT_EQ(Shown(), c.shown);
    }
    // A keyed blit straight onto the display (text on the screen): its area.
    I_Blt(display, 300, 50, Numbered(6, 6).get(), {0, 0, 6, 6}, true);
    EXPECT_EQ(Shown(), (std::vector<I_Rect>{{288, 50, 32, 6}}));
    // New colours for every pixel, and pixels written through a lock: all of it.
    rgb[5] = 200;
    I_SetPalette(rgb);
    EXPECT_EQ(Shown(), whole);
    I_LockSurface(display, nullptr);
    I_UnlockSurface(display);
    EXPECT_EQ(Shown(), whole);
    I_Shutdown();
}
