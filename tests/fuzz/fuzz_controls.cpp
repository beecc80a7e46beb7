// The keys file's reader: whatever the text, the keys that come out give no key to two
// actions and none that is kept for its own use, and a good file reads back as written.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "input/controls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ControlKeys controls;
    std::string error;
    const bool good = ParseControls(std::string(reinterpret_cast<const char*>(data), size), controls, error);
    if (good != error.empty())
        std::abort();
    for (int action = 0; action < CONTROL_COUNT; action++) {
        bool any = false;
        for (uint8_t key : controls.keys[action]) {
            if (!key)
                continue;
            any = true;
            // Giving an action a key it already has is always allowed; a key kept for its
            // own use or another action's is not.
            ControlKeys copy = controls;
            if (BindControl(copy, action, key) != BIND_OK)
                std::abort();
        }
        if (!any)
            std::abort();
    }
    ControlKeys again;
    if (!ParseControls(FormatControls(controls), again, error) || !(again == controls))
        std::abort();
    return 0;
}
