#pragma once

#include <QByteArray>
#include <QImage>

// Synchronous, any thread. The image as a standard lossless PNG (8 bits per channel,
// non-interlaced) that decodes to the same pixels as Qt's PNG writer would give.
//
// 32-bit images, the pictures users pick, go through libpng with one fixed row filter and the
// fastest zlib level: Qt's writer tries every filter on every row, which doubles the time of a
// photograph for a file a few percent smaller. The image is written as RGB, or as RGBA only when
// a pixel is not opaque, with its resolution and colour profile. Other formats, and images that
// carry text, go through Qt's writer.
QByteArray encodePng(const QImage& image);
