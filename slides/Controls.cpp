/*
 * Makes the slides' standard controls, with their text, state and shared settings applied but
 * without a parent. The caller owns a control until it gives it one, for instance through
 * Scene::place(). Links and paragraphs build on makeLabel(); the others configure their Qt widget
 * directly.
 */
#include "Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

QLabel *makeLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    // Plain text keeps Qt from reading characters such as < in a text as markup.
    label->setTextFormat(Qt::PlainText);
    // An invalid colour, the default, leaves the label with the palette it inherits.
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    return label;
}

QLabel *makeParagraph(const QString &text, const QColor &color)
{
    QLabel *label = makeLabel(text, Look::uiFont(), color);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *makeLink(const QString &text)
{
    QLabel *label = makeLabel(text, Look::uiFont(), Look::link);
    // The font is copied, changed and set again, because font() gives read access only.
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QPushButton *makeButton(const QString &text, bool isDefault, bool enabled)
{
    auto *button = new QPushButton(text);
    button->setDefault(isDefault);
    button->setEnabled(enabled);
    return button;
}

QLineEdit *makeEdit(const QString &text, bool enabled)
{
    auto *edit = new QLineEdit(text);
    edit->setEnabled(enabled);
    // A text longer than the field then shows its beginning rather than its end.
    edit->setCursorPosition(0);
    return edit;
}

QComboBox *makeCombo(const QStringList &items, int current, bool enabled)
{
    auto *combo = new QComboBox;
    combo->addItems(items);
    combo->setCurrentIndex(current);
    combo->setEnabled(enabled);
    return combo;
}

QComboBox *makeIconCombo(Glyph glyph, const QString &text)
{
    auto *combo = new QComboBox;
    combo->addItem(glyphIcon(glyph), text);
    return combo;
}

QCheckBox *makeCheck(const QString &text, bool checked, bool enabled)
{
    auto *check = new QCheckBox(text);
    check->setChecked(checked);
    check->setEnabled(enabled);
    return check;
}

QRadioButton *makeRadio(const QString &text, bool checked, bool enabled)
{
    auto *radio = new QRadioButton(text);
    // Each radio button stays as it is set: the slides set every one of a group explicitly.
    radio->setAutoExclusive(false);
    // This must follow the line above: in an exclusive group, checking one button would uncheck
    // its siblings.
    radio->setChecked(checked);
    radio->setEnabled(enabled);
    return radio;
}

QMenuBar *makeMenuBar(const QStringList &titles)
{
    // The menus have titles but no entries.
    auto *bar = new QMenuBar;
    for (const QString &title : titles)
        bar->addMenu(title);
    return bar;
}
