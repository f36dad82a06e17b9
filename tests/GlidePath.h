#pragma once

#include <QList>
#include <QPoint>

// Where the first glide of every lesson, from (10, 10) to (350, 135) in 20 steps, places the
// pointer, in window points: nineteen positions 50 ms apart that grow from the window's corner
// (x halves rounded to even: 17.5, 52.5, 87.5, 122.5 give 18, 52, 88, 122), then the target.
inline QList<QPoint> firstGlidePath()
{
    return { { 18, 7 }, { 35, 14 }, { 52, 20 }, { 70, 27 }, { 88, 34 }, { 105, 40 }, { 122, 47 },
        { 140, 54 }, { 158, 61 }, { 175, 68 }, { 192, 74 }, { 210, 81 }, { 228, 88 }, { 245, 94 },
        { 262, 101 }, { 280, 108 }, { 298, 115 }, { 315, 122 }, { 332, 128 }, { 350, 135 } };
}
