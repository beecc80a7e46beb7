// Helper runs: this program started again, its standard output read through a pipe.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "platform/platform.h"

// The process's environment, passed to the child by posix_spawn so the helper sees the same
// variables.
extern char** environ;

// One running helper: the process id that I_EndChild reaps, and the pipe that I_ReadChild drains.
// out is -1 once the pipe has been closed at end of output.
struct I_Child {
    pid_t pid = -1;
    int out = -1;         // the read end of the child's standard output
    std::string partial;  // the start of a line not yet ended
};

I_Child* I_StartChild(const std::vector<std::string>& args)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return nullptr;
    self[n] = '\0';
    int pipeEnds[2];
    // Both ends close on exec; the dup2 onto standard output gives the child a descriptor without
    // that flag, so the child keeps only its standard output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // argv[0] is this program's own path, followed by the caller's arguments.
    std::vector<char*> argv = {self};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end so that reads see end of file once the child and its copy are
    // gone.
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        return nullptr;
    }
    I_Child* child = new I_Child;
    child->pid = pid;
    child->out = pipeEnds[0];
    return child;
}

// Waits up to waitMs for the first complete line, then takes only what is already there. Returns
// true while the pipe stays open; at end of output it returns whether this call added lines.
bool I_ReadChild(I_Child* child, std::vector<std::string>& lines, int waitMs)
{
    if (!child || child->out < 0)
        return false;
    const size_t before = lines.size();
    for (;;) {
        pollfd p{child->out, POLLIN, 0};
        // Once a line has arrived, further polls do not wait.
        const int ready = poll(&p, 1, lines.size() > before ? 0 : waitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return true;
        char buffer[4096];
        const ssize_t got = read(child->out, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes is end of file; any other read error is also treated as the end.
        if (got <= 0) {
            close(child->out);
            child->out = -1;
            if (!child->partial.empty())
                lines.push_back(child->partial);
            child->partial.clear();
            return lines.size() > before;
        }
        child->partial.append(buffer, size_t(got));
        // For example, partial "ab\ncd" yields the line "ab" and keeps "cd" for later reads.
        for (size_t end; (end = child->partial.find('\n')) != std::string::npos;) {
            lines.push_back(child->partial.substr(0, end));
            child->partial.erase(0, end + 1);
        }
    }
}

int I_EndChild(I_Child* child)
{
    if (!child)
        return -1;
    if (child->out >= 0)
        close(child->out);
    int status = 0;
    if (waitpid(child->pid, &status, WNOHANG) == 0) {
        kill(child->pid, SIGTERM);
        while (waitpid(child->pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    delete child;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
