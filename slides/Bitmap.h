#pragma once

#include <QImage>
#include <QString>

// Writes `image` as an uncompressed 24-bit Windows bitmap, bottom row first. Throws
// std::runtime_error when the file cannot be written.
void writeBitmap(const QString &path, const QImage &image);
