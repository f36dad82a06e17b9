/*
 * Picks the language the tutorial speaks and installs the translators for it. useUsersLanguage
 * passes the system's languages to useFirst, which alternates choose and use until a translation
 * loads or English is reached. The translators in force and their code are one shared state, which
 * use replaces and current reads. The application object must exist before a translator is
 * installed.
 */
#include "shell/Language.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

const QString english = QStringLiteral("en");
const QString filePrefix = QStringLiteral("folvane_");

// Qt does not take ownership of an installed translator, so these pointers keep each one alive
// while it is in use.
struct Translators
{
    QString code = english;
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qts;
};

Translators &translators()
{
    static Translators installed;
    return installed;
}

// Goes back to English, code included, so a use() that fails after this call leaves a consistent
// state.
void removeTranslators()
{
    Translators &installed = translators();
    for (std::unique_ptr<QTranslator> *translator : { &installed.ours, &installed.qts }) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    installed.code = english;
}

} // namespace

namespace Language {

QStringList available(const QString &folder)
{
    QStringList codes;
    const QStringList files
        = QDir(folder).entryList({ filePrefix + QStringLiteral("*.qm") }, QDir::Files, QDir::Name);
    // Cuts the prefix and the three characters of ".qm": "folvane_de_CH.qm" gives "de_CH".
    for (const QString &file : files)
        codes.append(file.mid(filePrefix.size()).chopped(3));
    return codes;
}

QString choose(const QStringList &preferred, const QStringList &available)
{
    for (const QString &language : preferred) {
        // Qt writes "de-CH"; the files are named as the locale is, "de_CH".
        const QString code = QString(language).replace(u'-', u'_');
        // The language without its region is tried before the user's next preference: "de-CH"
        // looks for "de_CH", then "de".
        const QString bare = code.section(u'_', 0, 0);
        for (const QString &candidate : { code, bare }) {
            if (candidate == english || available.contains(candidate))
                return candidate;
        }
    }
    return english;
}

bool use(const QString &code, const QString &folder)
{
    removeTranslators();
    if (code == english)
        return true;
    auto ours = std::make_unique<QTranslator>();
    // Nothing is installed until the file has loaded.
    if (!ours->load(filePrefix + code, folder))
        return false;
    QCoreApplication::installTranslator(ours.get());
    Translators &installed = translators();
    installed.ours = std::move(ours);
    installed.code = code;
    // The error box's OK button and the like, where the system has Qt's translations.
    auto qts = std::make_unique<QTranslator>();
    if (qts->load(
            QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qts.get());
        installed.qts = std::move(qts);
    }
    return true;
}

QString useFirst(const QStringList &preferred, const QString &folder)
{
    QStringList offered = available(folder);
    for (;;) {
        // English needs no file: the loop ends there at the latest.
        const QString code = choose(preferred, offered);
        if (use(code, folder))
            return code;
        // Dropping the code that failed keeps choose from returning it again. With "de-CH"
        // preferred and both files offered, an unreadable "de_CH" leads to "de", and if that fails
        // too, to "en".
        offered.removeAll(code);
    }
}

QString current()
{
    return translators().code;
}

QString translationsFolder()
{
    try {
        return QFileInfo(QFile::decodeName(Application::exeName())).absolutePath()
            + QStringLiteral("/translations");
    } catch (const Exception &) {
        return {};
    }
}

void useUsersLanguage()
{
    // The returned code is not needed here, as current() tells it afterwards.
    useFirst(QLocale::system().uiLanguages(), translationsFolder());
}

} // namespace Language
