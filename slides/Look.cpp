#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <stdexcept>

namespace {

const QString sansFamily = QStringLiteral("Liberation Sans");
const QString serifFamily = QStringLiteral("Liberation Serif");

// Fusion with the few metrics of a classic desktop that it lacks: taller menu bar items, roomier
// menu separators and no underlined access keys.
class SlideStyle : public QProxyStyle
{
public:
    SlideStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
        const QWidget *widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_MenuBarItem)
            size.setHeight(22);
        if (type == CT_MenuItem) {
            const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            if (item && item->menuItemType == QStyleOptionMenuItem::Separator)
                size.setHeight(7);
        }
        return size;
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void requireFamily(const QString &family)
{
    if (!QFontDatabase::hasFamily(family))
        throw std::runtime_error("font family not installed: " + family.toStdString());
}

} // namespace

namespace Look {

void apply()
{
    requireFamily(sansFamily);
    requireFamily(serifFamily);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto *style = new SlideStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(uiFont());
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
}

QFont uiFont(int pixelSize, QFont::Weight weight)
{
    QFont font(sansFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// Tab labels are a pixel smaller than the rest, so that the narrow tabs of the printing
// preferences keep a margin around their labels.
QFont tabFont()
{
    return uiFont(11);
}

QFont titleFont()
{
    return uiFont(12, QFont::Bold);
}

QFont serifFont(int pixelSize, QFont::Weight weight, bool italic)
{
    QFont font(serifFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

} // namespace Look
