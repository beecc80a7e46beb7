// The trigonometry file's checks: its entry count, and tables cut short.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "common/headless_session.h"
#include "game/world.h"
#include "gamemode/trig_tables.h"

namespace {

// Writes v at `at` as four bytes, lowest first, going through the unsigned value so negatives keep
// their two's-complement bits: -1 gives FF FF FF FF, 0x01020304 gives 04 03 02 01. The caller
// keeps at + 4 within bytes.
void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t v)
{
    for (int k = 0; k < 4; k++)
        bytes[at + k] = uint8_t(uint32_t(v) >> (8 * k));
}

// A file of `count` entries whose sine of d is d and cosine of d is -d.
std::vector<uint8_t> TrigFile(int32_t count)
{
    // Zero-filled. The last cosine write ends at 1444 + 4 * 359 + 4 = 2884, which TRIG_FILE_BYTES
    // must reach.
    std::vector<uint8_t> bytes(TRIG_FILE_BYTES);
    PutInt32(bytes, 0, count);
    for (int d = 0; d < 360; d++) {
        PutInt32(bytes, 4 + 4 * d, d);
        // The count sits at 0 and sine entry d at 4 + 4d. The cosine table follows the 360 sine
        // entries, at 4 + 1440 = 1444.
        PutInt32(bytes, 1444 + 4 * d, -d);
    }
    return bytes;
}

}  // namespace

TEST(TrigTables, ReadsBothTablesAndIgnoresTrailingBytes)
{
    std::vector<uint8_t> bytes = TrigFile(360);
    // Ten bytes past the tables must not make the parse fail.
    bytes.resize(bytes.size() + 10, 0xEE);
    int32_t sine[360], cosine[360];
    // A null result means success. A failure returns the message to show.
    ASSERT_EQ(ParseTrigTables(bytes.data(), bytes.size(), sine, cosine), nullptr);
    EXPECT_EQ(sine[0], 0);
    EXPECT_EQ(sine[359], 359);
    EXPECT_EQ(cosine[90], -90);
    EXPECT_EQ(cosine[359], -359);
}

TEST(TrigTables, RefusesWrongCountsAndShortFiles)
{
    struct Case {
        int32_t count;
        size_t size;
        const char* box;
    };
    // Each size stops inside one field: 0 and 3 hold no whole count, 4 to 1443 cut into the sine
    // table, and 1444 up to one byte short cut into the cosine table. The count is judged before
    // the tables, since a full file with 359 fails on the count while 360 with 4 bytes gets past
    // it.
    const Case cases[] = {
        {360, 0, "Problem in file BLKBRK.TRG: numEntries"},
        {360, 3, "Problem in file BLKBRK.TRG: numEntries"},
        {359, TRIG_FILE_BYTES, "Wrong BLKBRK.TRG file."},
        {361, TRIG_FILE_BYTES, "Wrong BLKBRK.TRG file."},
        {-360, TRIG_FILE_BYTES, "Wrong BLKBRK.TRG file."},
        {360, 4, "Problem in file BLKBRK.TRG: sine"},
        {360, 1443, "Problem in file BLKBRK.TRG: sine"},
        {360, 1444, "Problem in file BLKBRK.TRG: cosine"},
        {360, TRIG_FILE_BYTES - 1, "Problem in file BLKBRK.TRG: cosine"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = TrigFile(c.count);
        bytes.resize(c.size);
        int32_t sine[360], cosine[360];
        const char* box = ParseTrigTables(bytes.data(), bytes.size(), sine, cosine);
        ASSERT_NE(box, nullptr) << c.count << " " << c.size;
        EXPECT_EQ(std::string(box), c.box) << c.count << " " << c.size;
    }
}

TEST(TrigTables, EntriesBeyondOneAreHeldAtOne)
{
    std::vector<uint8_t> bytes = TrigFile(360);
    // 65536 bounds both signs. INT32_MIN and 65537 come back as -65536 and 65536, -65536 stays as
    // it is, and the untouched neighbour sine[6] keeps its value.
    PutInt32(bytes, 4 + 4 * 7, INT32_MIN);
    PutInt32(bytes, 1444 + 4 * 8, 65537);
    PutInt32(bytes, 1444 + 4 * 9, -65536);
    int32_t sine[360], cosine[360];
    ASSERT_EQ(ParseTrigTables(bytes.data(), bytes.size(), sine, cosine), nullptr);
    EXPECT_EQ(sine[7], -65536);
    EXPECT_EQ(cosine[8], 65536);
    EXPECT_EQ(cosine[9], -65536);
    EXPECT_EQ(sine[6], 6);
}

TEST(TrigTables, AFileLongerThanItsTablesIsReadUpToThem)
{
    HeadlessSession session;
    ASSERT_TRUE(session.ok);
    std::vector<uint8_t> bytes = TrigFile(360);
    // Padded past 1 MiB with 0xEE after the tables, so the load must still take them from the
    // file's start.
    bytes.resize((1 << 20) + 100, 0xEE);
    session.WriteData("blkbrk.trg", bytes);
    ASSERT_EQ(LoadTrigTables(), 1);
    EXPECT_EQ(sinTable[359], 359);
    EXPECT_EQ(cosTable[90], -90);
    FreeTrigTables();
}
