#pragma once

#include <string>
#include <utility>
#include <vector>

// Looking at the X screen from outside, through a connection of this file's own. Kept apart from
// Qt: Xlib's macros clash with Qt's names.

// The colour 0xRRGGBB of one pixel of the root window: what the screen shows there.
unsigned long screenPixel(int x, int y);
// The top-left corner of a 674 x 566 window centred on the screen, as the program centres it.
std::pair<int, int> centredWindowOrigin();
// Puts the pointer in the screen's corner, away from any window.
void movePointerAway();

struct StartRun
{
    double paintedMs = 0; // process start to the painted window on screen
    long peakKb = 0; // VmHWM once painted and settled
    long idleTicks = -1; // utime + stime over the idle period, when one was asked for
};

// Starts `program` (no arguments, this environment plus `environment`), waits until its centred
// window shows both the tutorial's background and its white picture, lets it settle, reads its
// memory peak and, if idleSeconds > 0, the CPU time it uses over that many seconds; then ends it
// and waits for the window to go. Throws std::runtime_error when the window does not come within 20
// seconds.
StartRun measureStart(
    const std::string &program, const std::vector<std::string> &environment, int idleSeconds);
