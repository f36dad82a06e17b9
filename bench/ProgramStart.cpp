/*
 * Measures how long a program takes from its launch to its painted window by reading pixels of the
 * X root window, without asking the program itself. measureStart() spawns the program, polls two
 * pixels where the centred window has to show its colours, then reads the memory peak and the CPU
 * time from /proc before it ends the process. The X calls share the one connection that display()
 * opens. Runs must follow one another, since a window left over from an earlier run would count as
 * painted at once.
 */
#include "ProgramStart.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What the tutorial's window shows once painted: the first band of its background (0x00FDEADA as
// the program writes colours) at its top-left, and its white picture near its bottom-right.
constexpr unsigned long backgroundColor = 0xDAEAFD;
constexpr unsigned long pictureColor = 0xFFFFFF;
constexpr int backgroundX = 1, backgroundY = 1, pictureX = 660, pictureY = 520;

Display *display()
{
    // Opened at the first call and kept from then on. When the opening throws, the static stays
    // uninitialised and the next call tries again.
    static Display *connection = [] {
        Display *opened = XOpenDisplay(nullptr);
        if (!opened)
            throw std::runtime_error("cannot open the X display");
        return opened;
    }();
    return connection;
}

bool windowPainted(std::pair<int, int> origin)
{
    // Both pixels must match, so a window that shows only its background so far does not count.
    return screenPixel(origin.first + backgroundX, origin.second + backgroundY) == backgroundColor
        && screenPixel(origin.first + pictureX, origin.second + pictureY) == pictureColor;
}

std::ifstream procFile(pid_t pid, const char *name)
{
    return std::ifstream("/proc/" + std::to_string(pid) + "/" + name);
}

long peakResidentKb(pid_t pid)
{
    std::ifstream status = procFile(pid, "status");
    for (std::string line; std::getline(status, line);) {
        // The label is six characters long; stol skips the blanks after it and stops before the
        // unit.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    throw std::runtime_error("no VmHWM for the started program");
}

// utime + stime, fields 14 and 15 of /proc/PID/stat, counted after the command's closing ")".
long cpuTicks(pid_t pid)
{
    std::ifstream statFile = procFile(pid, "stat");
    const std::string stat(
        (std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The command's name may itself hold blanks and brackets, hence the last ")". The loop then
    // drops the eleven fields 3 to 13, which leaves utime as the next one.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

} // namespace

unsigned long screenPixel(int x, int y)
{
    Display *connection = display();
    XImage *image
        = XGetImage(connection, DefaultRootWindow(connection), x, y, 1, 1, AllPlanes, ZPixmap);
    // A pixel masked to 24 bits cannot equal this value, so windowPainted() takes a failed read as
    // not painted.
    if (!image)
        return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

std::pair<int, int> centredWindowOrigin()
{
    Display *connection = display();
    const int screen = DefaultScreen(connection);
    // On a screen of 1920 x 1080 this gives (623, 257).
    return { (DisplayWidth(connection, screen) - 674) / 2,
        (DisplayHeight(connection, screen) - 566) / 2 };
}

void movePointerAway()
{
    Display *connection = display();
    XWarpPointer(connection, None, DefaultRootWindow(connection), 0, 0, 0, 0, 0, 0);
    // Sends the request out and waits until the server has handled it; it could otherwise stay in
    // Xlib's buffer.
    XSync(connection, False);
}

StartRun measureStart(
    const std::string &program, const std::vector<std::string> &environment, int idleSeconds)
{
    const std::pair<int, int> origin = centredWindowOrigin();
    std::string path = program;
    char *argv[] = { path.data(), nullptr };
    std::vector<std::string> variables = environment;
    std::vector<char *> envp;
    // The given variables replace those of the same name.
    const auto overridden = [&](const char *variable) {
        // For "LANG=de" the name is "LANG" and the comparison is with "LANG=", so a given
        // "LANGUAGE=fr" does not replace it.
        const std::string_view name(variable, std::strcspn(variable, "="));
        return std::any_of(variables.begin(), variables.end(), [&](const std::string &own) {
            return own.compare(0, name.size() + 1, std::string(name) + '=') == 0;
        });
    };
    for (char **variable = environ; *variable; ++variable) {
        if (!overridden(*variable))
            envp.push_back(*variable);
    }
    // envp points into these strings, so `variables` must stay unchanged from here until the
    // spawn.
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    StartRun run;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start " + program);
    // Polled every millisecond: often enough for the figure, rarely enough not to load the
    // machine the program starts on.
    while (!windowPainted(origin)) {
        int status = 0;
        // WNOHANG makes this return 0 at once while the program still runs.
        if (waitpid(pid, &status, WNOHANG) == pid)
            throw std::runtime_error(program + " ended before its window was painted");
        if (Clock::now() - start > 20s) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            throw std::runtime_error(program + " showed no painted window within 20 s");
        }
        std::this_thread::sleep_for(1ms);
    }
    run.paintedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    // The peak is a high-water mark, so reading it later also takes in the work that follows the
    // first paint.
    std::this_thread::sleep_for(500ms);
    run.peakKb = peakResidentKb(pid);
    if (idleSeconds > 0) {
        // The difference leaves the CPU time of the start out of the idle figure.
        const long before = cpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        run.idleTicks = cpuTicks(pid) - before;
    }

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The next start must find the screen without this window.
    const Clock::time_point ended = Clock::now();
    // After 5 seconds the wait is given up and the run is returned all the same.
    while (windowPainted(origin) && Clock::now() - ended < 5s)
        std::this_thread::sleep_for(1ms);
    return run;
}
