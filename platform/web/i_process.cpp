// Helper runs in the browser: a page starts no programs, so there are none.
#include "platform/platform.h"

I_Child* I_StartChild(const std::vector<std::string>&)
{
    return nullptr;
}

bool I_ReadChild(I_Child*, std::vector<std::string>&, int)
{
    return false;
}

int I_EndChild(I_Child*)
{
    return -1;
}
