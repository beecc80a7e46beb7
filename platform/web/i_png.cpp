// Writing pictures as PNG files in the browser build, which has no zlib: the image data
// goes into stored (uncompressed) deflate blocks, which every PNG reader takes.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/platform.h"

namespace {

constexpr size_t maxStoredBlock = 65535;   // the most a stored deflate block holds

// Bitwise CRC-32, as PNG chunks need. `0u - (crc & 1)` is all ones when the low bit is set and
// zero otherwise, so the polynomial is folded in only then, without a branch.
uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < n; i++) {
        crc ^= p[i];
        for (int k = 0; k < 8; k++)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

// The length field counts only the data, but the CRC covers the type and the data, so `start` is
// taken after the length is written.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    PutBig32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(&out[start], out.size() - start));
}

// A zlib stream of stored blocks holding the bytes as they are.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    // The do-while means an empty input still gets one final block of length 0.
    do {
        const size_t n = std::min(maxStoredBlock, raw.size() - at);
        const bool last = at + n == raw.size();
        // The first byte marks the block as stored and sets bit 0 only on the last block. The
        // length then follows in little-endian order, followed by its ones' complement: 65535
        // gives FF FF 00 00.
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    } while (at < raw.size());
    // This is Adler-32 of the uncompressed bytes, written big-endian with b in the upper half.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(z, b << 16 | a);
    return z;
}

} // namespace

bool I_WritePng(const std::string& path, int width, int height, int channels, const uint8_t* pixels)
{
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4))
        return false;
    // Each row gets a filter byte of 0 in front. For 640 x 480 RGB, that makes 1921 × 480 = 922080
    // bytes, which fill 15 stored blocks.
    const size_t row = size_t(width) * size_t(channels);
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * size_t(height));
    for (int y = 0; y < height; y++) {
        raw.push_back(0);   // no filter
        raw.insert(raw.end(), pixels + size_t(y) * row, pixels + size_t(y + 1) * row);
    }
    std::vector<uint8_t> header;
    PutBig32(header, uint32_t(width));
    PutBig32(header, uint32_t(height));
    // The bit depth is 8. The colour type is 6 for RGBA and 2 for RGB, and compression, filter and
    // interlace are all 0.
    header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    // The file is always closed, even after a short write. Success needs both a full write and a
    // clean close.
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    return std::fclose(out) == 0 && written;
}
