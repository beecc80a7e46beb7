// The trigonometry tables decoded from a file's bytes. Balls and enemies step by these
// entries times their speeds: an entry beyond -1..1 (65536) could overflow a step.
#include <cstdlib>

#include "gamemode/trig_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int32_t sine[TRIG_ENTRIES], cosine[TRIG_ENTRIES];
    if (ParseTrigTables(data, size, sine, cosine))
        return 0;
    for (int i = 0; i < TRIG_ENTRIES; i++)
        if (sine[i] < -65536 || sine[i] > 65536 || cosine[i] < -65536 || cosine[i] > 65536)
            std::abort();
    return 0;
}
