// Finding a song's rendering and telling whether it was made from that song.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/song_rendering.h"

namespace {

// Only the name after the last backslash loses its extension: "My.Song.MID" drops ".MID" alone,
// and "Mi.di\\Song" keeps its folder's dot and just gains ".ogg".
TEST(SongRendering, LivesBesideItsSongWithTheExtensionOgg)
{
    const struct {
        const char* song;
        const char* rendering;
    } cases[] = {
        {"midi\\dand27.mid", "midi\\dand27.ogg"},
        {"Midi\\My.Song.MID", "Midi\\My.Song.ogg"},
        {"Mi.di\\Song", "Mi.di\\Song.ogg"},
        {"song", "song.ogg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(I_RenderingGamePath(c.song), c.rendering) << c.song;
}

TEST(SongRendering, NamesOnlyTheSongItWasMadeFromWithinItsHead)
{
    const std::vector<uint8_t> song = {'M', 'T', 'h', 'd', 1, 2, 3};
    std::vector<uint8_t> changed = song;
    // Flipping the low bit of the last byte makes a song one bit away from the first, which still
    // has to give another fingerprint.
    changed.back() ^= 1;
    const uint64_t fingerprint = I_SongFingerprint(song.data(), song.size());
    ASSERT_NE(fingerprint, I_SongFingerprint(changed.data(), changed.size()));

    const std::string comment = I_RenderingComment(fingerprint);
    // The comment starts at byte 100, which the search must still reach.
    std::vector<uint8_t> ogg(100, 'x');
    ogg.insert(ogg.end(), comment.begin(), comment.end());
    EXPECT_TRUE(I_RenderingHasComment(ogg.data(), ogg.size(), comment));
    EXPECT_FALSE(I_RenderingHasComment(ogg.data(), ogg.size(),
                                       I_RenderingComment(I_SongFingerprint(changed.data(), changed.size()))));
    // A comment past the head is not looked for.
    std::vector<uint8_t> late(I_RENDERING_HEAD_BYTES, 'x');
    // Here the comment starts at the first byte past the head, so it lies whole in the buffer yet
    // must not be found.
    late.insert(late.end(), comment.begin(), comment.end());
    EXPECT_FALSE(I_RenderingHasComment(late.data(), late.size(), comment));
}

}  // namespace
