#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

// The pictures on the slides' icons, drawn here so that no icon theme is involved.
enum class Glyph {
    Printer,
    FolvanePrinter,
    InkjetPrinter,
    Copier,
    Fax,
    PrintersFolder,
    Document,
    PdfDocument,
    Folder,
    OpenFolder,
    Desktop,
    Home,
    Drive,
    Writer,
    Viewer,
    Save,
    Preview,
    Undo,
    Redo,
    ZoomIn,
    ZoomOut,
    PreviousPage,
    NextPage,
    Information,
    Lock,
    Done,
    AddPrinter,
    Queue,
};

void paintGlyph(QPainter &painter, Glyph glyph, const QRectF &box);
// The blue badge of a shared printer, two people on a disc, filling `box`.
void paintShareBadge(QPainter &painter, const QRectF &box);
QPixmap glyphPixmap(Glyph glyph, int size);
QIcon glyphIcon(Glyph glyph, int size = 16);
