/*
 * Compares two images over the reference's area, so the second must be at least as large.
 */
#include "support/pixel_difference.h"

PixelDifference PixelDifference::between(const QImage& reference, const QImage& image) {
    PixelDifference d;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb a = reference.pixel(x, y);
            const QRgb b = image.pixel(x, y);
            // The largest channel difference decides: 10, 130 and 0 give 130, which counts as both
            // strong and faint.
            const int delta = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                   qAbs(qBlue(a) - qBlue(b)));
            d.strong += delta > 128;
            d.faint += delta > 24;
            d.ink += qGray(a) < 200;
        }
    }
    return d;
}
