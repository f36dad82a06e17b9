#pragma once

#include <QString>

#include <span>

// A language an export speaks and captions in: the one place that names it for the subtitle
// track, the spoken track and the synthesizer's voice.
struct ExportLanguage
{
    const char *code; // as the tutorial names its translation: ISO 639-1, with a region if any
    const char *voice; // the synthesizer's voice
    const char *trackCode; // ISO 639-2, as an MP4 labels its tracks
    const char *name; // in English, for messages
};

inline constexpr ExportLanguage exportLanguages[] = {
    { "en", "en", "eng", "English" },
    { "de", "de", "deu", "German" },
    { "fr", "fr", "fra", "French" },
    { "es", "es", "spa", "Spanish" },
    // The pseudo-language for testing: English, accented and lengthened.
    { "en_XA", "en", "eng", "pseudo-English" },
};

// The export's language by the tutorial's code for it; English for a code it does not know.
inline const ExportLanguage &exportLanguage(const QString &code)
{
    for (const ExportLanguage &language : exportLanguages) {
        if (code == QLatin1String(language.code))
            return language;
    }
    return exportLanguages[0];
}
