#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QStyleOptionToolButton>
#include <QVariant>

#include <stdexcept>

namespace {

// The Liberation families, or where they are missing (as on Windows) the families whose metrics
// they copy: the same widths, so the same layout.
QString installedFamily(const QString &family, const QString &twin)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    if (QFontDatabase::hasFamily(twin))
        return twin;
    throw std::runtime_error(
        "font family not installed: " + family.toStdString() + " (nor " + twin.toStdString() + ")");
}

QString sansFamily;
QString serifFamily;

// Fusion with the few metrics of a classic desktop that it lacks: taller menu bar items, roomier
// menu separators, tool button labels clear of their icons and no underlined access keys.
class SlideStyle : public QProxyStyle
{
    // Fusion leaves 2 pixels between a tool button's icon and its label.
    static constexpr int styleIconLabelGap = 2;
    static constexpr int iconLabelGap = 6;
    static constexpr int iconMargin = 2;

public:
    SlideStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
        const QWidget *widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_MenuBarItem) {
            size.setHeight(22);
            const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            const QVariant fixed = item && widget
                ? widget->property(Look::fixedTitleWidths).toMap().value(item->text)
                : QVariant();
            if (fixed.isValid())
                size.setWidth(fixed.toInt());
        }
        if (type == CT_ToolButton) {
            const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
            if (button && button->toolButtonStyle == Qt::ToolButtonTextBesideIcon)
                size.rwidth() += iconLabelGap - styleIconLabelGap;
        }
        if (type == CT_MenuItem) {
            const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            if (item && item->menuItemType == QStyleOptionMenuItem::Separator)
                size.setHeight(7);
        }
        return size;
    }

    // A tool button's icon stands a few pixels clear of the label beside it.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
        if (element != CE_ToolButtonLabel || !button
            || button->toolButtonStyle != Qt::ToolButtonTextBesideIcon || button->icon.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QSize icon = button->iconSize;
        const QRect iconRect(button->rect.left() + iconMargin,
            button->rect.center().y() - icon.height() / 2 + 1, icon.width(), icon.height());
        painter->drawPixmap(iconRect, button->icon.pixmap(icon));
        QRect label = button->rect;
        label.setLeft(iconRect.right() + 1 + iconLabelGap);
        proxy()->drawItemText(painter, label, Qt::AlignLeft | Qt::AlignVCenter, button->palette,
            button->state & State_Enabled, button->text, QPalette::ButtonText);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

namespace Look {

void apply()
{
    sansFamily = installedFamily(QStringLiteral("Liberation Sans"), QStringLiteral("Arial"));
    serifFamily
        = installedFamily(QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"));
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

// Tab labels are smaller than the rest, so that the narrow tabs of the printing preferences keep
// a margin around their labels.
QFont tabFont()
{
    return uiFont(10);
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
