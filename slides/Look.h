#pragma once

#include <QColor>
#include <QFont>

// The one look of all slides: the widget style, its palette and the fonts, all fixed here so
// that the pictures do not depend on the desktop they are drawn on.
namespace Look {

// Installs the style, palette, font and locale on the application. Throws std::runtime_error
// when a font family the slides need is not installed.
void apply();

// A menu bar gives the titles named in this dynamic property, a QVariantMap from a title's text to
// a width in pixels, that width whatever their texts need: titles the lessons point at keep their
// places in every language.
inline constexpr char fixedTitleWidths[] = "fixedTitleWidths";

QFont uiFont(int pixelSize = 12, QFont::Weight weight = QFont::Normal);
QFont tabFont();
QFont titleFont();
QFont serifFont(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false);

inline const QColor desktop { 0x3a, 0x6b, 0x8c };
inline const QColor activeTitleTop { 0x3d, 0x7a, 0xc4 };
inline const QColor activeTitleBottom { 0x2b, 0x5e, 0xa3 };
inline const QColor inactiveTitleTop { 0xb9, 0xc4, 0xd0 };
inline const QColor inactiveTitleBottom { 0xa6, 0xb2, 0xc0 };
inline const QColor frameOutline { 0x3e, 0x4a, 0x58 };
inline const QColor frameFill { 0xd9, 0xdf, 0xe7 };
inline const QColor workspace { 0x8b, 0x92, 0x9b };
inline const QColor paneFill { 0xe6, 0xec, 0xf3 };
inline const QColor link { 0x1f, 0x5c, 0xb0 };
inline const QColor secondaryText { 0x5f, 0x66, 0x70 };
inline const QColor brand { 0xd8, 0x5a, 0x26 };

} // namespace Look
