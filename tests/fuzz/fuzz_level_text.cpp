// Text levels: a level read from text, and what is read written back and read again.
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "gamemode/level_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LevelFile level;
    LevelTextError error;
    if (!LevelFromText(std::string_view(reinterpret_cast<const char*>(data), size), level, error))
        return 0;
    // Whatever the reader takes, the writer must give back exactly.
    LevelFile again;
    if (!LevelFromText(LevelToText(level), again, error) || std::memcmp(&level, &again, sizeof level) != 0)
        std::abort();
    return 0;
}
