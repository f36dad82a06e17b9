// The least Qt Widgets program with a window of the tutorial's kind, the baseline of the start-up
// and memory figures: the same size, flags and controls, and the same painting (a background of
// 251 bands, a white picture area, one line of green text), and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

class LeastWindow : public QWidget
{
public:
    LeastWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setWindowTitle(QStringLiteral("Folvane Tutorial"));
        setFixedSize(674, 566);
        const struct
        {
            const char *caption;
            int x, y, width;
        } buttons[] = { { "&Start", 406, 539, 75 }, { "E&xit", 582, 539, 75 },
            { "Folvane Essentials", 173, 248, 273 },
            { "Folvane Printing Preferences", 173, 408, 273 },
            { "Folvane Printer Properties", 173, 328, 273 } };
        for (const auto &button : buttons) {
            auto *control = new QPushButton(QString::fromLatin1(button.caption), this);
            control->setGeometry(button.x, button.y, button.width, 25);
        }
        findChildren<QPushButton *>().constFirst()->hide(); // as the tutorial hides Start
        auto *label = new QLabel(this);
        label->setGeometry(40, 480, 4, 16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int band = 0; band <= 250; ++band) {
            const int percent = band * 100 / 250;
            const auto blend
                = [percent](int from, int to) { return from - (from - to) * percent / 100; };
            painter.fillRect(0, band * 3, width(), 3,
                QColor(blend(0xDA, 0x88), blend(0xEA, 0xAE), blend(0xFD, 0xE4)));
        }
        painter.fillRect(3, 2, 668, 533, Qt::white);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(21);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(QColor(0, 128, 0));
        painter.drawText(QRect(103, 122, 560, 30), Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("Welcome to Folvane Live Demo"));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    LeastWindow window;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.x() + (screen.width() - window.width()) / 2,
        screen.y() + (screen.height() - window.height()) / 2);
    window.show();
    return app.exec();
}
