#pragma once

#include "Glyphs.h"
#include "Look.h"

#include <QColor>
#include <QFont>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

// Controls as the slides show them, made with the settings they all share.
QLabel *makeLabel(
    const QString &text, const QFont &font = Look::uiFont(), const QColor &color = QColor());
// A text that wraps within the label's width.
QLabel *makeParagraph(const QString &text, const QColor &color = QColor());
QLabel *makeLink(const QString &text);
QPushButton *makeButton(const QString &text, bool isDefault = false, bool enabled = true);
QLineEdit *makeEdit(const QString &text, bool enabled = true);
QComboBox *makeCombo(const QStringList &items, int current = 0, bool enabled = true);
QComboBox *makeIconCombo(Glyph glyph, const QString &text);
QCheckBox *makeCheck(const QString &text, bool checked, bool enabled = true);
QRadioButton *makeRadio(const QString &text, bool checked, bool enabled = true);
QMenuBar *makeMenuBar(const QStringList &titles);
