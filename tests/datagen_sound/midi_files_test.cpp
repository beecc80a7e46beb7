// The generated songs: standard MIDI files the sequencer can play, each a minute to three long,
// with drums on channel 10 and instruments chosen for the other parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/midi_length.h"
#include "platform/platform.h"
#include "platform/song_rendering.h"
#include "tools/datagen/sound/songs.h"

namespace fs = std::filesystem;

namespace {

// What ParseSong learns of one file; when error is set, every other field keeps its default, so
// format stays -1.
struct Song {
    std::string error;  // empty when the file is well formed
    int format = -1;
    int tracks = 0;
    double seconds = 0;
    // Holds 500000, the 120-beats-a-minute default, when no tempo change sits at tick 0.
    uint32_t firstTempo = 0;              // microseconds per beat
    // Only note-ons with a velocity above zero count, since a note-on at velocity zero is a
    // note-off.
    std::set<int> channelsWithNotes;      // 0-based
    std::set<int> channelsWithProgram;
};

Song Failed(std::string why)
{
    Song song;
    song.error = std::move(why);
    return song;
}

// Reads n bytes big-endian from at, with no bounds check, so callers first make sure at + n fits;
// for example, bytes 00 00 00 06 give 6.
uint32_t BE(const std::vector<uint8_t>& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | b[at + i];
    return v;
}

// Reads a variable-length quantity, never past `end`.
bool VarLength(const std::vector<uint8_t>& b, size_t& at, size_t end, uint32_t& value)
{
    value = 0;
    // Seven bits a byte, at most four bytes; a fourth byte that still has its top bit set fails,
    // as does reaching end. For example, 0x81 0x00 gives 128.
    for (int i = 0; i < 4; ++i) {
        if (at >= end)
            return false;
        const uint8_t c = b[at++];
        value = value << 7 | (c & 0x7F);
        if (!(c & 0x80))
            return true;
    }
    return false;
}

Song ParseSong(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Song song;
    // A header chunk is "MThd", a length of 6 and three 16-bit fields, 14 bytes in all.
    if (b.size() < 14 || std::memcmp(b.data(), "MThd", 4) != 0 || BE(b, 4, 4) != 6)
        return Failed("no MIDI header");
    song.format = int(BE(b, 8, 2));
    song.tracks = int(BE(b, 10, 2));
    const uint32_t division = BE(b, 12, 2);
    // A set top bit means SMPTE timing; a zero division would divide by zero in the seconds sum
    // below.
    if (division == 0 || division & 0x8000)
        return Failed("not timed in ticks per beat");
    std::map<uint32_t, uint32_t> tempos;  // tick -> microseconds per beat
    uint32_t lastTick = 0;
    size_t at = 14;
    for (int t = 0; t < song.tracks; ++t) {
        if (at + 8 > b.size() || std::memcmp(&b[at], "MTrk", 4) != 0)
            return Failed("missing track " + std::to_string(t));
        // end comes from the chunk's own length, so a track can be checked to finish exactly
        // there.
        const size_t end = at + 8 + BE(b, at + 4, 4);
        if (end > b.size())
            return Failed("track runs past the end");
        at += 8;
        uint32_t tick = 0;
        uint8_t status = 0;
        bool ended = false;
        while (at < end && !ended) {
            uint32_t delta;
            // A delta that ends the track leaves no byte for the event itself.
            if (!VarLength(b, at, end, delta) || at >= end)
                return Failed("cut event");
            tick += delta;
            // Running status: a data byte here reuses the previous channel status.
            if (b[at] & 0x80)
                status = b[at++];
            if (status == 0xFF || status == 0xF0 || status == 0xF7) {
                // Sysex events (F0, F7) carry no type byte, so their type is 0 and never matches a
                // meta type.
                const uint8_t type = status == 0xFF && at < end ? b[at++] : 0;
                uint32_t length;
                if (!VarLength(b, at, end, length) || length > end - at)
                    return Failed("cut meta event");
                // A later tempo at the same tick replaces the earlier one in the map.
                if (status == 0xFF && type == 0x51 && length == 3)
                    tempos[tick] = BE(b, at, 3);
                ended = status == 0xFF && type == 0x2F;
                at += length;
                // Running status does not carry past a meta or sysex event, so a following data
                // byte fails as data without a status.
                status = 0;
                continue;
            }
            const int kind = status >> 4;
            if (kind < 8)
                return Failed("data without a status");
            // Program change and channel pressure take one data byte; the other channel events
            // take two.
            const size_t size = (kind == 0xC || kind == 0xD) ? 1 : 2;
            if (at + size > end)
                return Failed("cut channel event");
            // b[at + 1] is the velocity of a note-on.
            if (kind == 0x9 && b[at + 1] > 0)
                song.channelsWithNotes.insert(status & 0xF);
            if (kind == 0xC)
                song.channelsWithProgram.insert(status & 0xF);
            at += size;
        }
        // A track must close with end-of-track exactly at its chunk's end.
        if (!ended || at != end)
            return Failed("track " + std::to_string(t) + " lacks its end");
        // The song lasts as long as its longest track.
        lastTick = std::max(lastTick, tick);
    }
    // Time runs at each tempo until the next change (120 beats a minute before the first).
    uint32_t tempo = 500000, from = 0;
    song.firstTempo = tempos.count(0) ? tempos[0] : tempo;
    for (const auto& [tick, microseconds] : tempos) {
        // Each span of ticks costs ticks / division beats at the running tempo; with division 480
        // and tempo 500000, 960 ticks give 2 beats, or 1 second. Clamping to lastTick makes
        // changes after the last event add nothing.
        song.seconds += double(std::min(tick, lastTick) - std::min(from, lastTick)) / division * tempo / 1e6;
        tempo = microseconds;
        from = tick;
    }
    // The last span runs from the final tempo change to the last tick.
    song.seconds += double(lastTick - std::min(from, lastTick)) / division * tempo / 1e6;
    return song;
}

std::vector<std::string> AllSongs()
{
    // The menu song, the scores song, then every level song.
    std::vector<std::string> names = {menuSong, scoresSong};
    names.insert(names.end(), std::begin(levelSongs), std::end(levelSongs));
    return names;
}

fs::path SongPath(const std::string& name) { return fs::path(TALTRIX_DATA) / "midi" / name; }

TEST(GeneratedSongs, EverySongIsAStandardMidiFileOfOneToThreeMinutes)
{
    EXPECT_GE(std::size(levelSongs), 8u);
    for (const std::string& name : AllSongs()) {
        SCOPED_TRACE(name);
        const Song song = ParseSong(SongPath(name));
        ASSERT_EQ(song.error, "");
        EXPECT_EQ(song.format, 1);
        EXPECT_GE(song.tracks, 3);
        EXPECT_GE(song.seconds, 60.0);
        EXPECT_LE(song.seconds, 180.0);
    }
}

TEST(GeneratedSongs, DrumsPlayOnChannelTenAndEveryOtherPartHasAnInstrument)
{
    for (const std::string& name : AllSongs()) {
        SCOPED_TRACE(name);
        const Song song = ParseSong(SongPath(name));
        ASSERT_EQ(song.error, "");
        // Channel 9 counted from zero is MIDI channel 10, the drum channel.
        EXPECT_EQ(song.channelsWithNotes.count(9), 1u);
        EXPECT_GE(song.channelsWithNotes.size(), 4u) << "melody, chords, bass and drums";
        for (int channel : song.channelsWithNotes) {
            if (channel == 9)
                continue;
            // The message names the channel counted from one.
            EXPECT_EQ(song.channelsWithProgram.count(channel), 1u) << "channel " << channel + 1;
        }
    }
}

TEST(GeneratedSongs, EachSongHasATempoOfItsOwn)
{
    std::map<uint32_t, std::string> byTempo;
    for (const std::string& name : AllSongs()) {
        const Song song = ParseSong(SongPath(name));
        ASSERT_EQ(song.error, "") << name;
        // emplace fails when an earlier song already has this tempo, and where then points at that
        // song.
        const auto [where, fresh] = byTempo.emplace(song.firstTempo, name);
        EXPECT_TRUE(fresh) << name << " and " << where->second << " share a tempo";
    }
}

// The length of an Ogg Vorbis stream in frames: the granule position of its last page.
uint64_t OggFrames(const std::vector<uint8_t>& ogg)
{
    const char capture[] = "OggS";
    const auto last = std::find_end(ogg.begin(), ogg.end(), capture, capture + 4);
    // Fourteen bytes reach the end of the granule field: four for the capture pattern, then a
    // version byte, a header-type byte and eight granule bytes at offsets 6 to 13.
    if (last == ogg.end() || ogg.end() - last < 14)
        return 0;
    uint64_t granule = 0;
    // The granule position is stored little-endian, so the bytes are read from the highest down.
    for (int i = 7; i >= 0; --i)
        granule = granule << 8 | last[6 + i];
    return granule;
}

TEST(GeneratedSongs, EverySongHasARenderingOfItsOwnThatEndsWhereTheSongEnds)
{
    for (const std::string& name : AllSongs()) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> midi, ogg;
        ASSERT_EQ(I_ReadFile(SongPath(name).string(), midi, I_MAX_SONG_BYTES, I_Bound::WHOLE), I_Read::OK);
        // The rendering may be up to 64 MiB.
        ASSERT_EQ(I_ReadFile(SongPath(I_RenderingGamePath(name.c_str())).string(), ogg, 64u << 20, I_Bound::WHOLE),
                  I_Read::OK);
        // The rendering carries a comment made from the MIDI's fingerprint, which ties it to this
        // exact song.
        EXPECT_TRUE(I_RenderingHasComment(ogg.data(), ogg.size(),
                                          I_RenderingComment(I_SongFingerprint(midi.data(), midi.size()))));
        uint64_t ms = 0;
        ASSERT_TRUE(I_MidiLengthMs(midi.data(), midi.size(), ms));
        // The frame count may differ from the MIDI length by at most one millisecond's worth of
        // frames.
        EXPECT_NEAR(double(OggFrames(ogg)), double(ms) * I_RENDERING_RATE / 1000, I_RENDERING_RATE / 1000);
    }
}

}  // namespace
