#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>

// An image as the report prints it: decoded once, shared cheaply between frames and threads.
// Drawing the same PdfImage twice in one document embeds its pixels once.
class PdfImage {
public:
    PdfImage() = default;
    explicit PdfImage(QImage image);

    // Decodes an encoded image (PNG, JPEG, ...). A null image when the data cannot be decoded.
    static PdfImage fromData(const QByteArray& data);

    bool isNull() const { return !image_ || image_->isNull(); }
    // Pixel size after the stored orientation is applied.
    QSize pixelSize() const { return image_ ? image_->size() : QSize(); }
    const QImage& image() const;

private:
    std::shared_ptr<const QImage> image_;
};
