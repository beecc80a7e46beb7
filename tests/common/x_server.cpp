/*
 * Starts Xvfb on a screen of the given size and reads, through a pipe named by -displayfd, the
 * display number it reports, then points DISPLAY at it; the destructor stops and reaps the server.
 */
#include "common/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;

XServer::XServer(int width, int height)
{
    int ready[2];
    // Without a pipe the pid stays -1 and the display empty, which callers read as no server.
    if (pipe(ready) != 0)
        return;
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                      std::to_string(width) + "x" + std::to_string(height) + "x24",
                                      "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid, "Xvfb", &quiet, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    // Closing the parent's write end lets the read see end of file if the server dies before
    // reporting.
    close(ready[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    // Each byte waits up to ten seconds, and the loop stops at the newline, so "1\n" gives the
    // display ":1".
    while (pid > 0 && poll(&wait, 1, 10000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (!number.empty()) {
        display = ":" + number;
        setenv("DISPLAY", display.c_str(), 1);
    }
}

XServer::~XServer()
{
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}
