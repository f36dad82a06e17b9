#pragma once

#include <QString>
#include <QStringList>

// The language the tutorial speaks. English is the lessons' own and needs nothing; every other
// language is a translation file beside the program, translations/folvane_<code>.qm, and may have
// its own slide pictures in the folder <code>/ beside the program.
namespace Language {

// The languages whose translations are in `folder`, by code ("de", "fr", ...).
QStringList available(const QString &folder);

// The first of the user's languages, in their order of preference as Qt reads them from the
// locale (the LANGUAGE, LC_ALL, LC_MESSAGES and LANG variables on Unix), that the tutorial
// speaks: one of `available` or English, whose code is "en". A language with a region ("de-CH")
// is spoken as its language ("de") when the region has no translation of its own. English when
// none is spoken.
QString choose(const QStringList &preferred, const QStringList &available);

// Speaks `code` from now on, with the translation from `folder`, and Qt's own texts (the buttons
// of the error box) in that language where Qt has them; "en" speaks English. Returns false, and
// speaks English, when the translation cannot be read.
bool use(const QString &code, const QString &folder);

// Speaks the first of `preferred`, chosen as choose() chooses, whose translation in `folder` can
// be read: a language whose file is damaged is passed over for the next one. Returns its code.
// Not QTranslator::load(QLocale, ...), which would choose as well: it stops at the first file it
// finds, readable or not, and English (the lessons' own, with no file) would need an empty one
// to end its search.
QString useFirst(const QStringList &preferred, const QString &folder);

// The language spoken: "en" unless another was put in use.
QString current();

// Where the programs keep their translations: the folder translations beside the program's file.
// Empty when the system cannot tell where the program is.
QString translationsFolder();

// Speaks the first of the user's languages that the translations beside the program offer, or
// English.
void useUsersLanguage();

} // namespace Language
