#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// The images a report takes, from the image picker and into a PDF alike: the formats the picker
// offers, at most 8192 x 8192 pixels, and at most 256 MB of decoded pixels (QImageReader's
// allocation limit), so a decompression bomb is refused before any pixel memory is taken.
struct ImageLimits {
    static constexpr qint64 kMaxPixels = 8192LL * 8192LL;
    static constexpr int kAllocationLimitMb = 256;

    // A format name as QImageReader gives it.
    static bool acceptedFormat(const QByteArray& format) {
        static const QList<QByteArray> accepted = {"png", "jpeg", "jpg", "bmp",
                                                   "gif", "tiff", "webp"};
        return accepted.contains(format.toLower());
    }
    static bool acceptedSize(QSize size) {
        return size.isValid() && qint64(size.width()) * size.height() <= kMaxPixels;
    }
};
