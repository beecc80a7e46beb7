// Replay tapes parsed from text. The game adds a tape's motions to the pad's place: none may
// lie beyond what a read can give.
#include <cstdlib>
#include <string>

#include "platform/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    I_ReplayTape tape;
    std::string error;
    if (!I_ParseReplay(std::string(reinterpret_cast<const char*>(data), size), "fuzz", tape, error))
        return 0;
    for (const I_ReplayEntry& e : tape.entries)
        if (e.x < -I_MAX_MOTION || e.x > I_MAX_MOTION || e.y < -I_MAX_MOTION || e.y > I_MAX_MOTION)
            std::abort();
    return 0;
}
