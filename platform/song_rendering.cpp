// Songs and their renderings.
#include "platform/song_rendering.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

// Each byte is XORed into the low bits and the whole value is then multiplied by the prime,
// wrapping modulo 2^64 as unsigned arithmetic does.
uint64_t I_SongFingerprint(const uint8_t* data, size_t size)
{
    // FNV-1a: quick, and any change of a byte changes it.
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < size; i++) {
        hash ^= data[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string I_FingerprintText(uint64_t fingerprint)
{
    // Sixteen digits plus the terminating zero; %016llx pads with leading zeros, so 255 gives
    // "00000000000000ff" and every fingerprint is exactly 16 digits long.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint));
    return hex;
}

std::string I_RenderingComment(uint64_t fingerprint)
{
    return I_RENDERING_TAG + I_FingerprintText(fingerprint);
}

std::string I_RenderingGamePath(const char* songGamePath)
{
    std::string path = songGamePath;
    // Only a dot after the last slash or backslash counts as an extension: "midi/dand27.mid"
    // becomes "midi/dand27.ogg", while "music.v2/song" keeps its dot and becomes
    // "music.v2/song.ogg".
    const size_t dot = path.find_last_of('.');
    const size_t separator = path.find_last_of("\\/");
    if (dot != std::string::npos && (separator == std::string::npos || dot > separator))
        path.erase(dot);
    return path + ".ogg";
}

bool I_RenderingHasComment(const uint8_t* head, size_t size, const std::string& comment)
{
    // At most the first I_RENDERING_HEAD_BYTES are searched, even if more were read; a shorter
    // buffer is searched whole.
    const uint8_t* end = head + std::min(size, I_RENDERING_HEAD_BYTES);
    return std::search(head, end, comment.begin(), comment.end()) != end;
}

std::string I_SongRendering(const char* songGamePath, const std::vector<uint8_t>& midi)
{
    const std::string rendering = I_DataPath(I_RenderingGamePath(songGamePath).c_str());
    std::vector<uint8_t> head;
    // A path that does not resolve, or a file that cannot be read, means there is no rendering.
    if (rendering.empty() || I_ReadFile(rendering, head, I_RENDERING_HEAD_BYTES, I_Bound::HEAD) != I_Read::OK)
        return "";
    // The fingerprint comes from the MIDI bytes handed in, so a rendering is used only when it was
    // made from those exact bytes.
    const std::string comment = I_RenderingComment(I_SongFingerprint(midi.data(), midi.size()));
    return I_RenderingHasComment(head.data(), head.size(), comment) ? rendering : "";
}
