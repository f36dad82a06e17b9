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

    // How long line `index` sounds, in whole milliseconds (rounded up).
    int lengthMs(qsizetype index) const;
    // The lines, each from its moment (ms), on silence that lasts `lengthMs`: a WAV file of 16-bit
    // mono PCM. A line that would run past the end, or into the next, is cut there.
    QByteArray soundtrack(const QList<int> &startsMs, int lengthMs) const;
};

// Speaks `lines` in `language` with the synthesizer's data where Debian puts it (or where
// ESPEAK_DATA_PATH says). Throws Exception when the synthesizer has no data or no voice for the
// language. The synthesizer is set up once per process and is not to be used from two threads.
Speech speak(const QStringList &lines, const ExportLanguage &language);
