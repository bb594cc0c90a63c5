#include "pdf/pdf_rasterizer.h"

#include <QPainter>

#include "models/app_error.h"

PdfRasterizer::PdfRasterizer(const QByteArray& pdf) {
    buffer_.setData(pdf);
    buffer_.open(QIODevice::ReadOnly);
    // A random-access device loads synchronously, so no event loop is needed on this thread.
    document_.load(&buffer_);
    if (document_.status() != QPdfDocument::Status::Ready) {
        throw AppError(QStringLiteral("the PDF could not be read (error %1)")
                           .arg(static_cast<int>(document_.error())));
    }
}

int PdfRasterizer::pageCount() const {
    return document_.pageCount();
}

QImage PdfRasterizer::render(int page, double dpi) {
    const QSize size = (document_.pagePointSize(page) * dpi / 72.0).toSize();
    QImage image = document_.render(page, size);
    if (image.isNull()) {
        throw AppError(QStringLiteral("page %1 could not be rasterised").arg(page + 1));
    }
    // The rasteriser leaves the paper transparent; put white paper under the ink once here, in
    // place, so the canvas paints an opaque image without per-frame alpha conversion.
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(image.rect(), Qt::white);
    painter.end();
    return std::move(image).convertToFormat(QImage::Format_RGB32);
}
