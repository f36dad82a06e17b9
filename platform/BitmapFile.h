#pragma once

#include <QByteArray>
#include <QImage>

// Reading slide files: what is read, how much of it, and which bitmaps are refused before Qt's
// reader sees them.

// The whole file at `path` (in the file system's own bytes). Never blocks: what is not a regular
// file (a named pipe, a device) is refused unopened, and no more is read than the largest
// acceptable bitmap holds. Throws Exception with "Bitmap image is not valid", or with the path
// and the system's reason when the file cannot be opened or read.
QByteArray readBitmapFile(const QByteArray &path);

// The picture of the bitmap at `path`, read as above, in 32-bit pixels (palette bitmaps widened).
// Throws Exception as above, and with "Bitmap image is not valid" where the reader finds none.
QImage readBitmap(const QByteArray &path);

// Whether the bitmap in `bytes` is damaged in a way Qt's reader makes up for: pixel rows, or a
// run-length encoded stream before its end-of-bitmap mark, cut short. Also when its picture
// would be larger than the largest acceptable one.
bool bitmapRefused(const QByteArray &bytes);

// The largest picture the image control takes, in bytes of 32-bit pixels: Qt's own limit for
// a picture it reads, or 1 GiB where that limit is lifted (QT_IMAGEIO_MAXALLOC=0).
qint64 largestPictureBytes();
