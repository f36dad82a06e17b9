#include "shell/LearnerRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace {

const QString lessonsKey = QStringLiteral("lessons");
const QString watchedKey = QStringLiteral("watched");
const QString bestKey = QStringLiteral("bestPractice");

// A record of every lesson takes a few hundred bytes; a file far larger is not one.
constexpr qint64 largestFile = 64 * 1024;

QString keyOf(const Lesson &lesson)
{
    return LessonSteps::toQString(lesson.name);
}

QJsonObject entryOf(const QJsonObject &root, const Lesson &lesson)
{
    return root.value(lessonsKey).toObject().value(keyOf(lesson)).toObject();
}

void setEntry(QJsonObject &root, const Lesson &lesson, const QJsonObject &entry)
{
    QJsonObject all = root.value(lessonsKey).toObject();
    all.insert(keyOf(lesson), entry);
    root.insert(lessonsKey, all);
}

// `entry` with what `other` records besides: watched in either, the better practice of the two.
QJsonObject joined(QJsonObject entry, const QJsonObject &other)
{
    if (other.value(watchedKey).toBool())
        entry.insert(watchedKey, true);
    const QJsonValue best = other.value(bestKey);
    if (best.isDouble() && best.toInt() > entry.value(bestKey).toInt(-1))
        entry.insert(bestKey, best);
    return entry;
}

// Whether a lesson's entry is one the program could have written: absent, or an object whose
// "watched" is true or false and whose best practice counts some of the lesson's click steps.
bool soundEntry(const QJsonValue &entry, const Lesson &lesson)
{
    if (entry.isUndefined())
        return true;
    if (!entry.isObject())
        return false;
    const QJsonValue watched = entry.toObject().value(watchedKey);
    const QJsonValue best = entry.toObject().value(bestKey);
    if (!watched.isUndefined() && !watched.isBool())
        return false;
    if (best.isUndefined())
        return true;
    const double steps = best.toDouble(-1);
    return best.isDouble() && steps >= 0 && steps <= double(lesson.clicks.size())
        && steps == std::floor(steps);
}

struct Contents
{
    enum { Missing, Sound, Damaged } state;
    QJsonObject root;
};

Contents read(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).exists())
        return { Contents::Missing, {} };
    if (!file.open(QIODevice::ReadOnly))
        return { Contents::Damaged, {} };
    const QByteArray bytes = file.read(largestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > largestFile)
        return { Contents::Damaged, {} };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return { Contents::Damaged, {} };
    const QJsonObject root = document.object();
    const QJsonValue all = root.value(lessonsKey);
    if (!all.isUndefined() && !all.isObject())
        return { Contents::Damaged, {} };
    for (const Lesson &lesson : lessons) {
        if (!soundEntry(all.toObject().value(keyOf(lesson)), lesson))
            return { Contents::Damaged, {} };
    }
    return { Contents::Sound, root };
}

// Renames the file beside itself, under a name no file has; false when it cannot be renamed.
bool setAside(const QString &path)
{
    const QString stamp
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString name = path + QStringLiteral(".damaged-") + stamp;
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString aside = copy == 1 ? name : name + u'-' + QString::number(copy);
        const QFileInfo taken(aside);
        if (taken.exists() || taken.isSymLink())
            continue;
        return QDir().rename(path, aside);
    }
    return false;
}

// Written whole under another name and renamed over the file; nothing is said when it fails.
void write(const QString &path, const QJsonObject &root)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(root).toJson());
        file.commit();
    }
}

} // namespace

QString LearnerRecord::userFile()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) {
#ifdef Q_OS_WIN
        state = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
        state = QDir::homePath() + QStringLiteral("/.local/state");
#endif
    }
    return state + QStringLiteral("/folvane-tutorial/progress.json");
}

void LearnerRecord::open(const QString &file)
{
    m_file = file;
    m_root = {};
    reread();
}

// What the file holds now joins the record: another window may have written it meanwhile. A
// damaged file is set aside; one that cannot be is never written over.
void LearnerRecord::reread()
{
    const Contents contents = read(m_file);
    if (contents.state == Contents::Damaged && !setAside(m_file)) {
        m_file.clear();
        return;
    }
    QJsonObject root = contents.root;
    for (const Lesson &lesson : lessons) {
        const QJsonObject kept = entryOf(m_root, lesson);
        if (!kept.isEmpty())
            setEntry(root, lesson, joined(entryOf(root, lesson), kept));
    }
    m_root = root;
}

bool LearnerRecord::watched(const Lesson &lesson) const
{
    return entryOf(m_root, lesson).value(watchedKey).toBool() || bestPractice(lesson);
}

std::optional<int> LearnerRecord::bestPractice(const Lesson &lesson) const
{
    const QJsonValue best = entryOf(m_root, lesson).value(bestKey);
    if (!best.isDouble())
        return std::nullopt;
    return best.toInt();
}

void LearnerRecord::lessonEnded(const Lesson &lesson, std::optional<int> byLearner)
{
    QJsonObject ended { { watchedKey, true } };
    if (byLearner)
        ended.insert(bestKey, *byLearner);
    if (!m_file.isEmpty())
        reread();
    setEntry(m_root, lesson, joined(entryOf(m_root, lesson), ended));
    if (!m_file.isEmpty())
        write(m_file, m_root);
}
