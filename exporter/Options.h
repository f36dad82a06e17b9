#pragma once

#include "exporter/ScormPackage.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// What the exporter is asked to do, as read from its command line.
struct ExportOptions
{
    enum class Format { WebP, Mp4, PngFolder, Page, ScormPackage };

    QString lesson; // essentials, printer-properties or printing-preferences
    QString output; // as given, read in the local encoding; a folder when it ends in '/'
    QByteArray outputPath; // the same in the file system's bytes (set by the caller)
    Format format = Format::WebP;
    int fps = 0; // 0: no cap (WebP and PNG frames)
    int scale = 1; // device pixels per window pixel (an MP4's default: defaultMp4Scale)
    std::optional<int> quality; // lossy WebP quality 0-100; lossless when absent
    bool quiet = false;
    int holdMs = 3000; // how long the last picture stays once the lesson has ended
    bool captions = false; // a WebVTT file beside a WebP or PNG export; a subtitle track in an MP4;
                           // shown from the start on a web page
    bool narrate = false; // a spoken track in an MP4
    QString language; // the code of the language to export in; empty: the user's language
    ScormEdition scorm = ScormEdition::Scorm12; // a SCORM package's edition

    // The page of the lesson is the output, alone or in a package.
    bool isPage() const { return format == Format::Page || format == Format::ScormPackage; }
};

// The command line asks for help or the version: the text to print, then end successfully.
struct ExportInfo
{
    QString text;
};

// The command line is wrong: one line saying why.
struct ExportUsageError
{
    QString message;
};

// Reads the arguments after the program's name.
std::variant<ExportOptions, ExportInfo, ExportUsageError> parseExportOptions(
    const QStringList &arguments);

// The frame rate of an MP4 when --fps is not given. Every step of the lessons falls on a multiple
// of 50 ms, so at 20 frames per second each change lands on a frame of its own.
constexpr int defaultMp4Fps = 20;

// The scale of an MP4 when --scale is not given. H.264 as players take it keeps one colour for
// each square of 2 x 2 pixels (4:2:0): at scale 2 each of the window's pixels is such a square,
// and a one-pixel red outline stays red instead of mixing with its neighbours.
constexpr int defaultMp4Scale = 2;
