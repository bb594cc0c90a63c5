#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPdfDocument>

// Rasterises the pages of one PDF held in memory. Qt PDF serialises its engine internally, so
// several rasterisers may work on different threads; each one must stay on the thread that
// created it.
class PdfRasterizer {
public:
    // Throws AppError when the bytes are not a readable PDF.
    explicit PdfRasterizer(const QByteArray& pdf);

    int pageCount() const;
    // The page on white paper at `dpi`, as an opaque QImage::Format_RGB32 image. `page` must be
    // below pageCount().
    QImage render(int page, double dpi);

private:
    QBuffer buffer_;
    QPdfDocument document_;
};
