#pragma once

#include <QStringList>

// The 21 slides the lessons show, as they are named beside the program.
inline QStringList slideNames()
{
    return { "0.bmp", "1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "10.bmp", "11.bmp", "12.bmp",
        "14.bmp", "15.bmp", "16.bmp", "17.bmp", "18.bmp", "A.bmp", "B.bmp", "C.bmp", "D.bmp",
        "E.bmp", "F.bmp", "G.bmp" };
}
