#include "exporter/Speech.h"

#include "platform/Application.h"

#include <QtEndian>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <mutex>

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

} // namespace

Speech speak(const QStringList &lines, const ExportLanguage &language)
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
        speech.lines.append(samples);
    }
    return speech;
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

    // RIFF WAVE: the format chunk of 16-bit mono PCM, then the samples, little-endian.
    const auto dataBytes = quint32(track.size() * 2);
    QByteArray wav;
    const auto put32 = [&wav](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 4);
    };
    const auto put16 = [&wav](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 2);
    };
    wav.append("RIFF");
    put32(36 + dataBytes);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // one channel
    put32(quint32(sampleRate));
    put32(quint32(sampleRate) * 2); // bytes a second
    put16(2); // bytes a frame
    put16(16); // bits a sample
    wav.append("data");
    put32(dataBytes);
    for (qint16 sample : track)
        put16(quint16(sample));
    return wav;
}
