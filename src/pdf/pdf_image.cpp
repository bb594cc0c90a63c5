#include "pdf/pdf_image.h"

#include <QBuffer>
#include <QImageReader>

PdfImage::PdfImage(QImage image) : image_(std::make_shared<const QImage>(std::move(image))) {}

PdfImage PdfImage::fromData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return PdfImage(reader.read());
}

const QImage& PdfImage::image() const {
    static const QImage none;
    return image_ ? *image_ : none;
}
