#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The two editions of the run-time standard for courses that a learning management system takes.
enum class ScormEdition { Scorm12, Scorm2004 };

// What the package of a lesson's web page holds beside the page.
struct ScormLesson
{
    QString name; // the page is NAME.html, and the manifest's identifiers derive from it
    QString title; // in the export's language
};

// The edition as the page's script and the command line name it: "1.2" or "2004".
QString editionName(ScormEdition edition);

// The manifest of a package of one item, the lesson, whose one resource of type SCO is the page.
QByteArray scormManifest(ScormEdition edition, const ScormLesson &lesson);

// The package: imsmanifest.xml at the root and the page beside it, as a zip archive.
QByteArray scormPackage(
    ScormEdition edition, const ScormLesson &lesson, const QByteArray &page, const QDateTime &made);
