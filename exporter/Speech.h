#pragma once

#include "exporter/ExportLanguage.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Lines spoken by the speech synthesizer libespeak-ng, each as 16-bit mono samples without the
// silence the synthesizer puts before and after it.
struct Speech
{
    int sampleRate = 0;
    QList<QList<qint16>> lines;
    QString messages; // what the synthesizer printed of its own accord, in one line

    // How long line `index` sounds, in whole milliseconds (rounded up).
    int lengthMs(qsizetype index) const;
    // The lines, each from its moment (ms), on silence that lasts `lengthMs`: 16-bit little-endian
    // mono samples at `sampleRate`. A line that would run past the end, or into the next, is cut
    // there.
    QByteArray soundtrack(const QList<int> &startsMs, int lengthMs) const;
};

// Speaks `lines` in `language` with the synthesizer's data where Debian puts it (or where
// ESPEAK_DATA_PATH says). The synthesizer runs in a child process, so that its crash on damaged
// data becomes an error like any other. Throws Exception when the synthesizer has no data or no
// voice for the language, says nothing for a line (a dictionary missing or empty), crashes or
// fails; what it printed goes into the exception's message.
Speech speak(const QStringList &lines, const ExportLanguage &language);
