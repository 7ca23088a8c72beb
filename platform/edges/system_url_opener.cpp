/*
 * Opens a URL by starting a separate program with it as the argument, without waiting for that
 * program to finish. Each started process is remembered in `_children` until Reap collects its
 * exit status, which happens at the next open, in WaitForChildren or on destruction.
 */
#include "platform/edges/system_url_opener.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/log/log.hpp"

extern char** environ;

namespace platform {

// Doesn't wait: a program still running is left to carry on.
SystemUrlOpener::~SystemUrlOpener() { Reap(false); }

bool SystemUrlOpener::OnOpen(const std::string& url) {
    // Collects finished programs first, so they don't pile up as zombies over a long run.
    Reap(false);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Keeps the program from reading the game's input or writing into its output.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);

    // The opener starts with plain signal handling, whatever the game changed for itself.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // A signal the game ignores would stay ignored in the new program unless reset here.
    for (int sig : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Without these flags the mask and defaults set above have no effect.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // argv needs writable characters, hence the copies. No shell is involved, so the URL arrives
    // as one argument whatever it contains.
    std::string program = _program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Returns the error number itself rather than setting errno.
    const int rc = posix_spawnp(&pid, program.c_str(), &files, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        Log::Error("URL not opened: cannot run " + _program + ": " + std::strerror(rc));
        return false;
    }
    _children.push_back(pid);
    // Says only that the program started; a later failure shows up in the log when it is reaped.
    return true;
}

void SystemUrlOpener::WaitForChildren() { Reap(true); }

void SystemUrlOpener::Reap(bool wait) {
    std::erase_if(_children, [&](pid_t pid) {
        int status = 0;
        pid_t done;
        do {
            // With WNOHANG a running child gives 0 at once; otherwise the call blocks. A signal
            // can interrupt it, so it is tried again.
            done = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        if (done == 0) return false;  // still running
        // 127 is the usual status of a child that couldn't run its program.
        if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 127)
            Log::Error("URL not opened: " + _program + " could not be started");
        else if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            Log::Warning(_program + " exited with status " + std::to_string(WEXITSTATUS(status)));
        // Also drops a process waitpid reports an error for, so it isn't asked about again.
        return true;
    });
}

}  // namespace platform
