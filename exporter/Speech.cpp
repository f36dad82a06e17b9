#include "exporter/Speech.h"

#include "exporter/Interruption.h"
#include "platform/Application.h"

#include <QDataStream>
#include <QIODevice>
#include <QScopeGuard>
#include <QtEndian>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the synthesizer says of a failure.
QString statusText(espeak_ng_STATUS status)
{
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// Set up once per process, without printing: a failure is reported as the export's own line.
struct Synthesizer
{
    espeak_ng_STATUS status = ENS_OK;
    int sampleRate = 0;
};

int collectSamples(short *samples, int count, espeak_EVENT *events)
{
    auto *line = static_cast<QList<qint16> *>(events->user_data);
    if (samples && line && count > 0)
        line->append(QList<qint16>(samples, samples + count));
    return 0;
}

const Synthesizer &synthesizer()
{
    static Synthesizer instance;
    static std::once_flag once;
    std::call_once(once, [] {
        // espeak_Initialize() would print its failure on the standard error: its parts do not.
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        instance.status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (instance.status == ENS_OK)
            instance.status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (instance.status == ENS_OK) {
            instance.sampleRate = espeak_ng_GetSampleRate();
            espeak_SetSynthCallback(collectSamples);
        }
    });
    return instance;
}

// Below this, a sample is the silence around a line.
constexpr int silence = 64;

void trimSilence(QList<qint16> &samples)
{
    qsizetype first = 0, last = samples.size();
    while (first < last && std::abs(samples[first]) < silence)
        ++first;
    while (last > first && std::abs(samples[last - 1]) < silence)
        --last;
    samples = samples.mid(first, last - first);
}

// Speaks the lines in this process: the child's work.
Speech speakHere(const QStringList &lines, const ExportLanguage &language)
{
    const QString failure
        = QStringLiteral("cannot narrate: the speech synthesizer has no %1 voice (%2): %3")
              .arg(QLatin1String(language.name), QLatin1String(language.code));
    const Synthesizer &ready = synthesizer();
    if (ready.status != ENS_OK || ready.sampleRate <= 0)
        throw Exception(failure.arg(statusText(ready.status)));
    const espeak_ng_STATUS voice = espeak_ng_SetVoiceByName(language.voice);
    if (voice != ENS_OK)
        throw Exception(failure.arg(statusText(voice)));

    Speech speech;
    speech.sampleRate = ready.sampleRate;
    for (const QString &line : lines) {
        QList<qint16> samples;
        const QByteArray text = line.toUtf8();
        const espeak_ERROR spoken = espeak_Synth(text.constData(), size_t(text.size()) + 1, 0,
            POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
        if (spoken != EE_OK || espeak_Synchronize() != EE_OK)
            throw Exception(
                QStringLiteral("cannot narrate \"%1\": the speech synthesizer failed").arg(line));
        trimSilence(samples);
        // A voice without its dictionary speaks every line as silence.
        if (samples.isEmpty()) {
            throw Exception(
                QStringLiteral("cannot narrate \"%1\": the speech synthesizer's %2 "
                               "voice (%3) says nothing")
                    .arg(line, QLatin1String(language.name), QLatin1String(language.code)));
        }
        // A voice speaks about 15 characters a second; damaged data can make it go on for minutes
        // over a few words. A quarter of a second a character, and one more, is the most a line
        // may take.
        const qint64 longest = qint64(speech.sampleRate) * (1000 + 250 * line.size()) / 1000;
        if (samples.size() > longest) {
            throw Exception(
                QStringLiteral("cannot narrate \"%1\": the speech synthesizer's %2 voice (%3) "
                               "goes on for %4 s, far longer than its words")
                    .arg(line, QLatin1String(language.name), QLatin1String(language.code))
                    .arg(samples.size() / speech.sampleRate));
        }
        speech.lines.append(samples);
    }
    return speech;
}

QByteArray readWhole(int descriptor)
{
    QByteArray bytes;
    if (lseek(descriptor, 0, SEEK_SET) != 0)
        return bytes;
    char buffer[65536];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR)
            break;
    }
    return bytes;
}

bool writeWhole(int descriptor, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = write(descriptor, bytes.constData() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR)
            return false;
        done += std::max<ssize_t>(count, 0);
    }
    return true;
}

// What the synthesizer printed, one line of its lines, cut short where it goes on and on.
QString oneLine(const QByteArray &printed)
{
    constexpr qsizetype longest = 300;
    QStringList lines;
    for (const QString &line : QString::fromLocal8Bit(printed).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    const QString joined = lines.join(QStringLiteral("; "));
    return joined.size() > longest ? joined.left(longest) + QStringLiteral("...") : joined;
}

// How long the synthesizer may take for all the lines: a few seconds at most on a busy machine,
// while damaged data can send it round in circles for ever.
constexpr std::chrono::seconds synthesisLimit { 30 };

// Waits for `child` to end, at most until `limit` has gone by; its status, or nothing when it is
// still running.
std::optional<int> waitForChild(pid_t child, std::chrono::milliseconds limit)
{
    // A descriptor that becomes readable when the child ends (called directly: this C library's
    // header for it declares it for C alone). A kernel without one is asked every 10 ms.
    const int ended = int(syscall(SYS_pidfd_open, child, 0));
    const auto closeEnded = qScopeGuard([ended] {
        if (ended >= 0)
            close(ended);
    });
    const auto due = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t waited = waitpid(child, &status, WNOHANG);
        if (waited == child)
            return status;
        if (waited < 0 && errno != EINTR)
            return 0;
        const auto left
            = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds(0))
            return std::nullopt;
        if (ended >= 0) {
            pollfd exit { ended, POLLIN, 0 };
            poll(&exit, 1, int(left.count()));
        } else {
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(10)));
        }
    }
}

// Runs `work` in a child process made for it, its standard error going to `printed`, and ends it
// with the status `work` returns; how it ended. A child that runs past the limit is killed.
int inChild(int printed, const std::function<int()> &work)
{
    const pid_t child = fork();
    if (child < 0)
        throw Exception(
            QStringLiteral("cannot narrate: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(printed, STDERR_FILENO);
        _exit(work());
    }
    const int undo = Interruption::onInterruption([child] { kill(child, SIGKILL); });
    const auto forget = qScopeGuard([undo] { Interruption::forget(undo); });
    if (const std::optional<int> status = waitForChild(child, synthesisLimit))
        return *status;
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    throw Exception(
        QStringLiteral("cannot narrate: the speech synthesizer did not finish within %1 s")
            .arg(synthesisLimit.count()));
}

} // namespace

Speech speak(const QStringList &lines, const ExportLanguage &language)
{
    const int answer = memfd_create("folvane-speech", MFD_CLOEXEC);
    const int printed = memfd_create("folvane-speech-printed", MFD_CLOEXEC);
    const auto closeFiles = qScopeGuard([&] {
        for (int file : { answer, printed }) {
            if (file >= 0)
                close(file);
        }
    });
    if (answer < 0 || printed < 0)
        throw Exception(
            QStringLiteral("cannot narrate: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));

    // The child answers with the speech, or with the message of its failure and status 1.
    const int status = inChild(printed, [&] {
        QByteArray bytes;
        int code = 0;
        try {
            const Speech speech = speakHere(lines, language);
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint32(speech.sampleRate) << speech.lines;
        } catch (const Exception &error) {
            bytes = error.message().toUtf8();
            code = 1;
        }
        return writeWhole(answer, bytes) ? code : 2;
    });
    const QByteArray bytes = readWhole(answer);
    const QString messages = oneLine(readWhole(printed));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        Speech speech;
        qint32 sampleRate = 0;
        QDataStream in(bytes);
        in >> sampleRate >> speech.lines;
        speech.sampleRate = sampleRate;
        speech.messages = messages;
        if (in.status() == QDataStream::Ok && speech.lines.size() == lines.size())
            return speech;
    }
    QString failure = WIFSIGNALED(status)
        ? QStringLiteral("cannot narrate: the speech synthesizer crashed (%1)")
              .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))))
        : WIFEXITED(status) && WEXITSTATUS(status) == 1
        ? QString::fromUtf8(bytes)
        : QStringLiteral("cannot narrate: the speech synthesizer failed");
    if (!messages.isEmpty())
        failure += QStringLiteral(" (the synthesizer said: %1)").arg(messages);
    throw Exception(failure);
}

int Speech::lengthMs(qsizetype index) const
{
    const qint64 count = lines.value(index).size();
    return sampleRate > 0 ? int((count * 1000 + sampleRate - 1) / sampleRate) : 0;
}

QByteArray Speech::soundtrack(const QList<int> &startsMs, int lengthMs) const
{
    const auto at = [this](int ms) { return qsizetype(qint64(ms) * sampleRate / 1000); };
    QList<qint16> track(at(lengthMs), 0);
    for (qsizetype i = 0; i < lines.size() && i < startsMs.size(); ++i) {
        const qsizetype start = at(startsMs[i]);
        const qsizetype end
            = std::min({ track.size(), i + 1 < startsMs.size() ? at(startsMs[i + 1]) : track.size(),
                start + lines[i].size() });
        std::copy(lines[i].cbegin(), lines[i].cbegin() + std::max<qsizetype>(end - start, 0),
            track.begin() + start);
    }

    QByteArray samples(track.size() * qsizetype(sizeof(qint16)), Qt::Uninitialized);
    qToLittleEndian<qint16>(track.constData(), track.size(), samples.data());
    return samples;
}
