// The user files the soak starts some of its runs from.
#pragma once

#include <cstdint>
#include <string>

// Writes vexa.cfg, 1.sav and 2.sav into dir, chosen by the seed; false when a write fails.
bool WriteUserFiles(uint64_t seed, const std::string& dir);
