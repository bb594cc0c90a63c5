#pragma once

#include <QByteArray>
#include <QImage>

// Synchronous, any thread. The image as a standard lossless PNG (8 bits per channel,
// non-interlaced) that decodes to the same pixels as Qt's PNG writer would give.
//
// 32-bit images, the pictures users pick, are filtered with the Sub filter on every row and
// compressed at zlib level 1 in bands of rows, one band per core, joined into the single zlib
// stream of the PNG (each band but the last ends with a sync flush). Qt's writer tries every
// filter on every row and compresses on one core. The image is written as RGB, or as RGBA only
// when a pixel is not opaque, with its resolution and colour profile. Other formats, and images
// that carry text, go through Qt's writer.
QByteArray encodePng(const QImage& image);
