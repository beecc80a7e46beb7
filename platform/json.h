// Text for the JSON the tools and the tests read: the event log of a headless run, the
// statistics of a run.
#pragma once

#include <string>

// A string as a JSON string literal, quotes included.
std::string JsonString(const std::string& text);
