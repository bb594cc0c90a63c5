#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

#include "pdf/pdf_image_stream.h"

// An image as the report prints it: encoded for the PDF once, shared cheaply between frames,
// compositions and threads.
class PdfImage {
public:
    PdfImage() = default;

    // A null image when the data is not an image that can be decoded.
    static PdfImage fromData(const QByteArray& data);
    // The image of a "data:...;base64," URL (the Base64 text after its first ",").
    static PdfImage fromDataUrl(const QString& url);

    bool isNull() const { return !encoded_; }
    // Pixel size after the stored orientation is applied.
    QSize pixelSize() const { return encoded_ ? encoded_->pixelSize : QSize(); }
    // The same pointer for every PdfImage made from the same bytes while they are remembered.
    const std::shared_ptr<const EncodedPdfImage>& encoded() const { return encoded_; }

private:
    std::shared_ptr<const EncodedPdfImage> encoded_;
};
