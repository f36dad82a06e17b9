// Coverage-guided fuzzing of slide loading: every input is shown or refused with the one clear
// message; anything else (a crash, a sanitizer report, a hang) is a finding.
#include "platform/Application.h"
#include "platform/Image.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_slide";
    static char *argv[] = { name, nullptr };
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("slide.bmp"));
    Q_UNUSED(app);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    TImage image;
    try {
        image.loadFromFile(path);
    } catch (const Exception &error) {
        if (error.message() != QStringLiteral("Bitmap image is not valid"))
            std::abort();
    }
    return 0;
}
