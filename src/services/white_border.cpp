#include "services/white_border.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTransparentBelow = 16;
constexpr int kWhiteFrom = 247;
constexpr int kMinContent = 20;

bool whiteRgb(QRgb p) {
    return qRed(p) >= kWhiteFrom && qGreen(p) >= kWhiteFrom && qBlue(p) >= kWhiteFrom;
}

bool blankArgb(QRgb p) {
    return qAlpha(p) < kTransparentBelow || whiteRgb(p);
}

QRgb pixelAt(const uchar* line, int x) {
    return reinterpret_cast<const QRgb*>(line)[x];
}

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// Rows are tested on every second pixel, columns on every second row over the
// full height. The column tests are answered row by row (first and last content x over the even
// rows), which gives the same columns while reading memory in order.
template <typename IsBlank>
Box contentBox(const QImage& image, IsBlank isBlank) {
    const int w = image.width();
    const int h = image.height();
    const auto rowBlank = [&](int y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < w; x += 2) {
            if (!isBlank(line, x, y)) {
                return false;
            }
        }
        return true;
    };
    Box box{0, 0, w - 1, h - 1};
    while (box.top < box.bottom && rowBlank(box.top)) {
        ++box.top;
    }
    while (box.top < box.bottom && rowBlank(box.bottom)) {
        --box.bottom;
    }
    int first = w;
    int last = -1;
    const auto scanRow = [&](int y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < first; ++x) {
            if (!isBlank(line, x, y)) {
                first = x;
                break;
            }
        }
        for (int x = w - 1; x > last; --x) {
            if (!isBlank(line, x, y)) {
                last = x;
                break;
            }
        }
    };
    // Rows with content first, so that the blank rows are only read up to the margins found.
    for (int y = box.top + (box.top & 1); y <= box.bottom; y += 2) {
        scanRow(y);
    }
    for (int y = 0; y < box.top; y += 2) {
        scanRow(y);
    }
    for (int y = (box.bottom + 2) & ~1; y < h; y += 2) {
        scanRow(y);
    }
    box.left = std::min(first, w - 1);
    box.right = std::max(box.left, last);
    return box;
}

Box contentBox(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
            return contentBox(image,
                              [](const uchar* l, int x, int) { return whiteRgb(pixelAt(l, x)); });
        case QImage::Format_ARGB32:
            return contentBox(image,
                              [](const uchar* l, int x, int) { return blankArgb(pixelAt(l, x)); });
        case QImage::Format_ARGB32_Premultiplied:
            return contentBox(image, [](const uchar* l, int x, int) {
                const QRgb p = pixelAt(l, x);
                return qAlpha(p) < kTransparentBelow || whiteRgb(qUnpremultiply(p));
            });
        case QImage::Format_Grayscale8:
            return contentBox(image, [](const uchar* l, int x, int) { return l[x] >= kWhiteFrom; });
        default:
            // QColor scales deeper channels to 0-255 and undoes premultiplication.
            return contentBox(image, [&image](const uchar*, int x, int y) {
                return blankArgb(image.pixelColor(x, y).rgba());
            });
    }
}

}  // namespace

QImage trimWhiteBorder(const QImage& image) {
    if (image.isNull()) {
        return image;
    }
    const int w = image.width();
    const int h = image.height();
    const Box box = contentBox(image);
    if (box.right - box.left < kMinContent || box.bottom - box.top < kMinContent) {
        return image;
    }
    const int margin = std::clamp(static_cast<int>(std::lround(w * 0.01)), 4, 16);
    const int x0 = std::clamp(box.left - margin, 0, w - 1);
    const int x1 = std::clamp(box.right + margin, 0, w - 1);
    const int y0 = std::clamp(box.top - margin, 0, h - 1);
    const int y1 = std::clamp(box.bottom + margin, 0, h - 1);
    if (x0 == 0 && y0 == 0 && x1 == w - 1 && y1 == h - 1) {
        return image;
    }
    return image.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}
