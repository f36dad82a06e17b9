#pragma once

#include <QString>

#include <span>

// A language an export speaks and captions in: the one place that names it for the subtitle
// track, the spoken track and the synthesizer's voice.
struct ExportLanguage
{
    const char *code; // ISO 639-1, also the synthesizer's voice name
    const char *trackCode; // ISO 639-2, as an MP4 labels its tracks
    const char *name; // in English, for messages
};

inline constexpr ExportLanguage exportLanguages[] = {
    { "en", "eng", "English" },
};

// The language of an export: the lessons' lines are English.
inline const ExportLanguage &exportLanguage()
{
    return exportLanguages[0];
}
