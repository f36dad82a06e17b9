#pragma once

#include <QPoint>

// Position k (1 <= k <= steps) of a glide's path, in window points. When the target lies left of
// or above the start in either coordinate, the path is the start scaled down toward the window's
// top-left corner (position 1 is the start); otherwise it is the target scaled up from that
// corner (position `steps` is the target). Coordinates are divided by `steps` first, then
// multiplied, in extended precision, and rounded half to even.
QPoint glidePosition(QPoint start, QPoint target, int steps, int k);
