#pragma once

#include "exporter/FrameWriter.h"
#include "exporter/LessonExport.h"
#include "exporter/ScormPackage.h"
#include "exporter/StagedOutput.h"

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QRect>

// What the web page of a lesson says and where its learner clicks, in the export's language: from
// the lessons' steps (lessons/LessonSteps.h), their practice clicks (lessons/PracticeSteps.h), the
// targets (slidedata/PracticeTargets.h), the slides' controls (slidedata/SlideControls.h) and the
// slides' words (slidedata/SlideWords.h). Places are picture points: slide points, the picture
// being the window's 668 x 533 at (3, 2).
struct PageContent
{
    struct Step
    {
        int startMs; // on the lesson's clock, which is the page's
        QString line;
        QString slide;
        QString picture; // what the slide shows, in words
    };
    // A control of a slide that a practice may ask for.
    struct Control
    {
        QString slide;
        QRect rect;
        QString click; // "left", "right" or "double"
    };
    // A control that a slide shows (slidedata/SlideControls.h), which a learner reaches by Tab
    // and a screen reader in a practice: its name in the language, its role as the page's markup
    // names it, and where the language lays it out.
    struct SlideControl
    {
        QString slide;
        QString name;
        QString role;
        QRect rect;
    };
    // An item of an open menu, which a practice shows plain but under the learner's pointer or
    // focus (slidedata/PracticeMenus.h): on a slide the lesson shows, its pixels either way.
    struct MenuItem
    {
        QString slide;
        QRect rect;
        QImage plain;
        QImage highlighted;
    };
    struct Click
    {
        int step;
        QPoint end; // where the lesson's motion ends on the target: the moment to ask
        int control; // into controls
        QString words;
    };

    QString language;
    QString name; // the lesson's, as the command line names it
    QString title;
    QList<Step> steps;
    QList<Control> controls;
    QList<SlideControl> slideControls; // of each slide the lesson shows, in Tab order
    QList<MenuItem> menuItems;
    QList<Click> clicks;
    QJsonObject texts; // the page's own words, by key
    bool captions = false; // shown from the start
    // The edition of the run-time standard whose package the page goes into, for its script to
    // look for that edition's run-time and report to it; none for the page alone.
    std::optional<ScormEdition> scorm;
};

PageContent lessonPageContent(const ExportLesson &lesson, const QString &language);

// The lesson as one self-contained web page: its pictures as patches on lossless WebP sheets,
// the timeline of frames (the same frames at the same times as a PNG folder), the pointer drawn
// apart so that a practice can leave it out, the steps, practice clicks and words, and the
// script that plays and practises it. Nothing in it is fetched. With PageContent::scorm, the
// output is the page's package for a learning management system instead (ScormPackage.h).
class LessonPageWriter : public FrameWriter
{
public:
    LessonPageWriter(
        const QByteArray &path, const QString &shownPath, PageContent content, int scale);

    void add(const QImage &frame, int startMs) override;
    void addPicture(const LessonPicture &picture, int startMs) override;
    void finish(int endMs) override;
    qint64 size() const override { return m_size; }
    const StagedOutput &output() const override { return m_output; }
    bool keepsPointerApart() const override { return true; }
    void pointerPlaced(QPoint windowPoint, int atMs) override;

    // The picture area of a window frame at `scale`: the slide's 668 x 533 at (3, 2).
    static QRect pictureArea(int scale);

private:
    struct Placed
    {
        int patch;
        QPoint at;
    };
    // A menu item's pixels, plain and highlighted, as patches.
    struct MenuItem
    {
        QString slide;
        QRect rect;
        int plain;
        int highlighted;
    };
    struct Frame
    {
        int startMs;
        QList<Placed> changes; // onto the frame before without its pointer
        std::optional<Placed> pointer;
    };

    int patchOf(const QImage &picture, const QRect &box);
    QJsonObject practice() const;
    QByteArray page(int endMs) const;

    StagedOutput m_output;
    PageContent m_content;
    int m_scale;
    QRect m_area;
    QImage m_lastBare;
    QList<Frame> m_frames;
    QList<std::pair<QPoint, int>> m_placements; // picture points, file time
    QList<MenuItem> m_menuItems;
    QList<QImage> m_patches;
    QHash<QByteArray, int> m_patchIds;
    qint64 m_size = 0;
};
