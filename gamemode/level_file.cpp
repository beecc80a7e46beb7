// Reading and writing the level file's 992 bytes.
#include "gamemode/level_file.h"

#include <cstring>

// The longest folder a background name is looked up in, and the song folder.
static constexpr size_t userBacksFolderLength = sizeof "Backs\\User\\" - 1;
// Both lengths leave out the literal's NUL: "Backs\\User\\" is 11 characters and "Midi\\" 5.
static constexpr size_t songFolderLength = sizeof "Midi\\" - 1;

bool IsPlainFileName(const char* name, size_t maxLength)
{
    const size_t length = std::strlen(name);
    if (length == 0 || length > maxLength)
        return false;
    // Any separator or drive colon refuses the name, and so does ".." anywhere in it, even inside
    // a name such as "a..b".
    if (std::strchr(name, '/') || std::strchr(name, '\\') || std::strchr(name, ':'))
        return false;
    return std::strstr(name, "..") == nullptr;
}

void DecodeLevelFile(const uint8_t* data, LevelFile& out)
{
    // Each name field is copied whole, bytes after its NUL included, and without checking that a
    // NUL is there.
    std::memcpy(out.background, data, LEVEL_NAME_BYTES);
    std::memcpy(out.song, data + LEVEL_NAME_BYTES, LEVEL_NAME_BYTES);
    const uint8_t* codes = data + 2 * LEVEL_NAME_BYTES;
    for (int i = 0; i < LEVEL_CELLS; i++)
        out.codes[i] = uint16_t(codes[2 * i] | codes[2 * i + 1] << 8);
}

// Why a name field cannot be played, or null. A level may have no song: it is played in
// silence.
static const char* NameFault(const char* field, size_t maxLength, bool mayBeEmpty)
{
    // The NUL is looked for first, so the strlen calls below never run past the field.
    if (!std::memchr(field, 0, LEVEL_NAME_BYTES))
        return "does not end within its 256 bytes";
    if (!field[0])
        return mayBeEmpty ? nullptr : "is empty";
    if (std::strlen(field) > maxLength)
        return "is too long for its folder's path";
    // Emptiness and length are already settled above, so only a separator, a colon or ".." fails
    // here.
    if (!IsPlainFileName(field, maxLength))
        return "must be a plain file name, with no folder, drive or \"..\"";
    return nullptr;
}

LevelFault CheckLevelFile(const LevelFile& level)
{
    // A background name may have 256 - 11 - 1 = 244 characters and a song name 512 - 5 - 1 = 506.
    if (const char* why = NameFault(level.background, BACKGROUND_PATH_BYTES - userBacksFolderLength - 1, false))
        return {LEVEL_FIELD_BACKGROUND, why};
    if (const char* why = NameFault(level.song, SONG_PATH_BYTES - songFolderLength - 1, true))
        return {LEVEL_FIELD_SONG, why};
    return {};
}

bool ParseLevelFile(const uint8_t* data, size_t size, LevelFile& out)
{
    if (size < LEVEL_FILE_BYTES)
        return false;
    // Decoding into a local leaves out untouched when the file is refused.
    LevelFile level;
    DecodeLevelFile(data, level);
    if (CheckLevelFile(level).field != LEVEL_FIELD_NONE)
        return false;
    out = level;
    return true;
}

std::vector<uint8_t> EncodeLevelFile(const LevelFile& level)
{
    // The vector starts zero-filled, and every one of its 992 bytes is then written.
    std::vector<uint8_t> bytes(LEVEL_FILE_BYTES);
    std::memcpy(bytes.data(), level.background, LEVEL_NAME_BYTES);
    std::memcpy(bytes.data() + LEVEL_NAME_BYTES, level.song, LEVEL_NAME_BYTES);
    uint8_t* codes = bytes.data() + 2 * LEVEL_NAME_BYTES;
    for (int i = 0; i < LEVEL_CELLS; i++) {
        codes[2 * i] = uint8_t(level.codes[i]);
        codes[2 * i + 1] = uint8_t(level.codes[i] >> 8);
    }
    return bytes;
}
