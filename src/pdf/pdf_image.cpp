#include "pdf/pdf_image.h"

#include <QCache>
#include <QMutex>

#include "pdf/pdf_image_encoder.h"

namespace {

// Encoding a 1600 x 1200 brain map for the PDF costs more than laying out the whole report, and
// the live preview composes the same maps again after every keystroke. Encoded images are
// therefore kept by their file bytes, process-wide, up to about 64 MB.
class EncodedImages {
public:
    std::shared_ptr<const EncodedPdfImage> find(const QByteArray& data) {
        QMutexLocker lock(&mutex_);
        const auto* hit = cache_.object(data);
        return hit ? *hit : nullptr;
    }

    void keep(const QByteArray& data, std::shared_ptr<const EncodedPdfImage> image) {
        const qsizetype bytes =
            image->colour.data.size() + (image->alpha ? image->alpha->data.size() : 0);
        QMutexLocker lock(&mutex_);
        cache_.insert(data, new std::shared_ptr<const EncodedPdfImage>(std::move(image)),
                      bytes / 1024 + 1);
    }

private:
    QMutex mutex_;
    QCache<QByteArray, std::shared_ptr<const EncodedPdfImage>> cache_{64 * 1024};
};

EncodedImages& encodedImages() {
    static EncodedImages images;
    return images;
}

}  // namespace

PdfImage PdfImage::fromData(const QByteArray& data) {
    PdfImage image;
    image.encoded_ = encodedImages().find(data);
    if (!image.encoded_) {
        if (auto encoded = PdfImageEncoder::encode(data)) {
            image.encoded_ = std::make_shared<const EncodedPdfImage>(std::move(*encoded));
            encodedImages().keep(data, image.encoded_);
        }
    }
    return image;
}
