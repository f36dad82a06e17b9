#pragma once

#include <QCoreApplication>

// The words on the slides go through the tutorial's translation files in this context: the
// generator draws each language's slides with that language's translation installed, and the
// English slides with none. A text that stays as it is in every language (the product's name
// alone, font names, version numbers) is not passed through it.
class SlideText
{
    Q_DECLARE_TR_FUNCTIONS(SlideText)
public:
    // The language being drawn, by its code: English ("en") unless the generator was given
    // another.
    static inline QString language = QStringLiteral("en");
};
