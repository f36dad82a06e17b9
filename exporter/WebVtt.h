#pragma once

#include "exporter/StepTiming.h"

#include <QByteArray>

// The cues as a WebVTT file (UTF-8): the header, then each cue's timing line and its text, a blank
// line after each. Text that WebVTT reads as markup (&, <, >) is escaped.
QByteArray webVtt(const QList<Cue> &cues);

// "hh:mm:ss.mmm", as WebVTT writes a time.
QString webVttTime(int ms);
