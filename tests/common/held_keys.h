// The keys the platform's keyboard state holds down, for tests that read what input became.
#pragma once

#include <vector>

// The key codes held in the keyboard state as the platform reports it now, in ascending order.
std::vector<int> HeldKeys();
