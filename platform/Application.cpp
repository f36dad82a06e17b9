#include "platform/Application.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

Exception::Exception(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

namespace Application {

void initialize(const QString &title)
{
    QGuiApplication::setApplicationDisplayName(title);
    // The window's colours are fixed by design (white image, blue gradient): a dark desktop
    // theme must not turn the description text white.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Tahoma is rarely installed outside Windows; Liberation Sans has nearly its widths, so the
    // texts keep the layout they were written for. Arial maps to Liberation Sans by fontconfig.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
}

QString title()
{
    return QGuiApplication::applicationDisplayName();
}

void terminate()
{
    QCoreApplication::exit(0);
}

void showException(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace Application
