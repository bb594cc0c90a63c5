#include "services/white_border.h"

#include <QColor>
#include <QColorSpace>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTransparentBelow = 16;
constexpr int kWhiteFrom = 247;
constexpr int kMinContent = 20;

// Bitwise rather than short-circuit operators keep these free of branches, so they vectorise.
bool whiteRgb(QRgb p) {
    return (qRed(p) >= kWhiteFrom) & (qGreen(p) >= kWhiteFrom) & (qBlue(p) >= kWhiteFrom);
}

bool blankArgb(QRgb p) {
    return (qAlpha(p) < kTransparentBelow) | whiteRgb(p);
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

// Samples are tested in blocks without an early exit inside a block, so that the compiler can
// test a whole block with vector instructions; only a block with content is searched sample by
// sample.
constexpr int kBlock = 16;

// The first x of from, from + step, ... below `to` whose pixel is content, or `to`.
template <typename IsBlank>
int firstContent(const uchar* line, int y, int from, int to, int step, IsBlank isBlank) {
    int x = from;
    for (; x + step * kBlock <= to; x += step * kBlock) {
        bool blank = true;
        for (int i = 0; i < kBlock; ++i) {
            blank &= isBlank(line, x + i * step, y);
        }
        if (!blank) {
            break;
        }
    }
    for (; x < to; x += step) {
        if (!isBlank(line, x, y)) {
            return x;
        }
    }
    return to;
}

// The last x of to - 1, to - 2, ... down to `from` whose pixel is content, or from - 1.
template <typename IsBlank>
int lastContent(const uchar* line, int y, int from, int to, IsBlank isBlank) {
    int x = to - 1;
    for (; x - kBlock + 1 >= from; x -= kBlock) {
        bool blank = true;
        for (int i = 0; i < kBlock; ++i) {
            blank &= isBlank(line, x - i, y);
        }
        if (!blank) {
            break;
        }
    }
    for (; x >= from; --x) {
        if (!isBlank(line, x, y)) {
            return x;
        }
    }
    return from - 1;
}

// Rows are tested on every second pixel, columns on every second row over the
// full height. The column tests are answered row by row (first and last content x over the even
// rows), which gives the same columns while reading memory in order.
template <typename IsBlank>
Box contentBox(const QImage& image, IsBlank isBlank) {
    const int w = image.width();
    const int h = image.height();
    const auto rowBlank = [&](int y) {
        return firstContent(image.constScanLine(y), y, 0, w, 2, isBlank) >= w;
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
        first = firstContent(line, y, 0, first, 1, isBlank);
        last = std::max(last, lastContent(line, y, last + 1, w, isBlank));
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

// A crop that reads the pixels where they are instead of copying tens of megabytes: it keeps the
// original's buffer alive and, being read-only, makes a private copy before any change, so
// neither image ever sees the other's edits. Rows of 32-bit pixels stay aligned at any x.
QImage sharedCrop(const QImage& image, const QRect& area) {
    if (image.depth() != 32) {
        return image.copy(area);
    }
    auto* owner = new QImage(image);
    QImage crop(
        owner->constScanLine(area.top()) + area.left() * 4, area.width(), area.height(),
        owner->bytesPerLine(), owner->format(),
        [](void* held) { delete static_cast<QImage*>(held); }, owner);
    crop.setDotsPerMeterX(image.dotsPerMeterX());
    crop.setDotsPerMeterY(image.dotsPerMeterY());
    crop.setDevicePixelRatio(image.devicePixelRatio());
    crop.setOffset(image.offset());
    crop.setColorSpace(image.colorSpace());
    for (const QString& key : image.textKeys()) {
        crop.setText(key, image.text(key));
    }
    return crop;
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
    return sharedCrop(image, QRect(QPoint(x0, y0), QPoint(x1, y1)));
}
