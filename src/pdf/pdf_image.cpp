#include "pdf/pdf_image.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QMutex>

namespace {

// Decoding a 1600 x 1200 brain map costs more than laying out the whole report, and the live
// preview composes the same maps again after every keystroke. Decoded images are therefore
// kept by their encoded bytes, process-wide, up to about 128 MB of pixels.
class DecodedImages {
public:
    std::shared_ptr<const QImage> find(const QByteArray& data) {
        QMutexLocker lock(&mutex_);
        const auto* hit = cache_.object(data);
        return hit ? *hit : nullptr;
    }

    void keep(const QByteArray& data, std::shared_ptr<const QImage> image) {
        const qsizetype kb = image->sizeInBytes() / 1024 + 1;
        QMutexLocker lock(&mutex_);
        cache_.insert(data, new std::shared_ptr<const QImage>(std::move(image)), kb);
    }

private:
    QMutex mutex_;
    QCache<QByteArray, std::shared_ptr<const QImage>> cache_{128 * 1024};
};

DecodedImages& decodedImages() {
    static DecodedImages images;
    return images;
}

}  // namespace

PdfImage::PdfImage(QImage image) : image_(std::make_shared<const QImage>(std::move(image))) {}

PdfImage PdfImage::fromData(const QByteArray& data) {
    PdfImage image;
    image.image_ = decodedImages().find(data);
    if (image.image_) {
        return image;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    image.image_ = std::make_shared<const QImage>(reader.read());
    if (!image.image_->isNull()) {
        decodedImages().keep(data, image.image_);
    }
    return image;
}

const QImage& PdfImage::image() const {
    static const QImage none;
    return image_ ? *image_ : none;
}
