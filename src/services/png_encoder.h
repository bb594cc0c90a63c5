#pragma once

#include <QByteArray>
#include <QImage>

// Synchronous, any thread. The image as a standard lossless PNG (8 bits per channel,
// non-interlaced) that decodes to the same pixels as Qt's PNG writer would give.
//
// 32-bit images, the pictures users pick, go to libpng with the Sub filter on every row and zlib
// level 1: as small as Qt's writer at its fastest level, at 60 % of its time, because Qt's
// writer tries every filter on every row. The image is written as RGB, or as RGBA only when a
// pixel is not opaque, with its resolution and colour profile. Other formats, and images that
// carry text, go through Qt's writer. Throws AppError when libpng fails.
QByteArray encodePng(const QImage& image);
