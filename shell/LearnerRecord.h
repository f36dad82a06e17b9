#pragma once

#include "lessons/Lessons.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// What the learner has done, lesson by lesson: whether the lesson was played to its end, and the
// most click steps made without being shown in one practice played to its end. Lessons are known
// by their names in the table of lessons.
//
// Once opened on a file, the record is read from it and written to it at every change (whole, by
// a rename, so that it is never half written); before, or where the file cannot be written, it
// lasts as long as the window. The file is JSON:
//     { "lessons": { "essentials": { "watched": true, "bestPractice": 3 } } }
// A file that cannot be read, is no such object, or holds for a known lesson a value of another
// type or out of range (a best above the lesson's click steps) is damaged: it is set aside, renamed
// to "<name>.damaged-<UTC time>" (never over an earlier one, never deleted), and the record starts
// afresh. Lessons and keys the program does not know are left alone, and kept when it writes.
class LearnerRecord
{
public:
    // The user's record: folvane-tutorial/progress.json in the state folder, $XDG_STATE_HOME or,
    // where that is unset or not an absolute path, ~/.local/state.
    static QString userFile();

    // Keeps the record in `file` from now on, starting from what it holds.
    void open(const QString &file);

    bool watched(const Lesson &lesson) const;
    std::optional<int> bestPractice(const Lesson &lesson) const;

    // `lesson` has played to its end; a practice, with `byLearner` of its click steps made by the
    // learner. A practice counts as watched too; a best result is never lowered.
    void lessonEnded(const Lesson &lesson, std::optional<int> byLearner = std::nullopt);

private:
    void reread();

    QString m_file; // empty while kept for the window's life alone
    QJsonObject m_root; // the file's object, with what the program does not know
};
