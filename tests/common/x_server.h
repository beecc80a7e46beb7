// A virtual X server of a test's or a benchmark's own (Xvfb), in 24-bit colour, for what only
// a real window shows. DISPLAY names it while it runs.
#pragma once

#include <sys/types.h>

#include <string>

class XServer {
public:
    explicit XServer(int width = 1280, int height = 1024);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when no server could be started (Xvfb missing).
    const std::string& Display() const { return display; }
    pid_t Pid() const { return pid; }

private:
    pid_t pid = -1;
    std::string display;
};
