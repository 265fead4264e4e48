/*
 * Starts one virtual X server on the first call of xDisplay() and hands out its display name,
 * falling back to this process's DISPLAY. The constructor blocks until the server reports its
 * number or its end of the pipe closes; the static object's destructor ends the server at normal
 * exit.
 */
#include "bench/XDisplay.h"

#include "bench/ChildProcess.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

// The screen of the window launches: larger than the game's 960 × 640 window.
constexpr const char* kScreen = "1280x800x24";

class VirtualServer {
public:
    VirtualServer() { start(); }
    ~VirtualServer() {
        // With pid 0, kill would signal this whole process group.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VirtualServer(const VirtualServer&) = delete;
    VirtualServer& operator=(const VirtualServer&) = delete;

    const std::string& display() const { return display_; }

private:
    // Xvfb picks a free display number and writes it to the pipe once it takes connections.
    void start() {
        int ready[2];
        if (pipe(ready) != 0) return;
        // Only the write end may pass to the child, which needs it open for -displayfd.
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        std::string fd = std::to_string(ready[1]);
        std::vector<std::string> arguments{"Xvfb", "-displayfd", fd, "-screen", "0", kScreen, "-nolisten", "tcp"};
        std::vector<char*> argv = nullTerminated(arguments);
        const QuietOutput quiet;
        if (posix_spawnp(&pid_, "Xvfb", quiet.get(), nullptr, argv.data(), environ) != 0) pid_ = 0;
        // Our copy must be closed before reading, or a server that dies early would never give end
        // of file and the loop would hang.
        close(ready[1]);
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        // "3\n" becomes ":3"; no digits leave the name empty, which selects the fallback.
        if (!number.empty()) display_ = ":" + number;
    }

    pid_t pid_ = 0;
    std::string display_;
};

std::string displayOfThisProcess() {
    const char* display = std::getenv("DISPLAY");
    return display ? display : "";
}

}  // namespace

const std::string& xDisplay() {
    static VirtualServer server;
    static const std::string display = server.display().empty() ? displayOfThisProcess() : server.display();
    return display;
}

}  // namespace bench
