// A song's rendering: the same song played once through a studio synthesiser at build
// time and kept beside its MIDI file as Ogg Vorbis ("midi/dand27.mid" has
// "midi/dand27.ogg"). The rendering names the MIDI file it was made from by a
// fingerprint in its comments, so a song the player replaced never plays our old
// rendering: it is synthesised live instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The comment a rendering carries: the tag followed by the fingerprint in 16 hex digits.
inline constexpr const char* I_RENDERING_TAG = "TALTRIX_SONG=";
// The rendering's stream rate and channels.
inline constexpr int I_RENDERING_RATE = 44100;
inline constexpr int I_RENDERING_CHANNELS = 2;
// How much of the start of a rendering holds its comments.
inline constexpr size_t I_RENDERING_HEAD_BYTES = 4096;

// A 64-bit fingerprint of a MIDI file's bytes.
uint64_t I_SongFingerprint(const uint8_t* data, size_t size);
// The comment naming the song of that fingerprint.
std::string I_RenderingComment(uint64_t fingerprint);
// The fingerprint in 16 hex digits.
std::string I_FingerprintText(uint64_t fingerprint);
// The game path of a song's rendering: its extension replaced by ".ogg".
std::string I_RenderingGamePath(const char* songGamePath);
// True when the start of a rendering file holds that comment (the comments are plain text
// near the start of the stream).
bool I_RenderingHasComment(const uint8_t* head, size_t size, const std::string& comment);
// The real path of the rendering made from this very song (its MIDI file's bytes), or ""
// when the data has none.
std::string I_SongRendering(const char* songGamePath, const std::vector<uint8_t>& midi);
