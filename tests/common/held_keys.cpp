/*
 * Reads the platform's 256-entry keyboard state and returns each code whose top bit is set.
 */
#include "common/held_keys.h"

#include <cstdint>

#include "platform/platform.h"

std::vector<int> HeldKeys()
{
    uint8_t keys[256];
    I_GetKeyboardState(keys);
    std::vector<int> held;
    for (int k = 0; k < 256; k++)
        if (keys[k] & 0x80)
            held.push_back(k);
    return held;
}
