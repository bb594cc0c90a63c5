#include "pdf/pdf_image.h"

#include <QCache>
#include <QMutex>
#include <QStringView>
#include <deque>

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

// The preview composes the same report after every keystroke, and its images come as the same
// data URL strings each time (shared, not copied). Decoding megabytes of Base64 again would cost
// more than laying out the report, so the images of the last few URLs are remembered. Holding
// the string keeps its buffer alive, so the same buffer means the same text.
class ImagesByUrl {
public:
    std::optional<PdfImage> find(const QString& url) {
        QMutexLocker lock(&mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((it->url.constData() == url.constData() && it->url.size() == url.size()) ||
                it->url == url) {
                Entry found = *it;
                entries_.erase(it);
                entries_.push_front(std::move(found));
                return entries_.front().image;
            }
        }
        return std::nullopt;
    }

    void keep(const QString& url, const PdfImage& image) {
        QMutexLocker lock(&mutex_);
        entries_.push_front({url, image});
        if (entries_.size() > kEntries) {
            entries_.pop_back();
        }
    }

private:
    struct Entry {
        QString url;
        PdfImage image;
    };
    static constexpr std::size_t kEntries = 12;  // the maps and signatures of a few reports

    QMutex mutex_;
    std::deque<Entry> entries_;
};

ImagesByUrl& imagesByUrl() {
    static ImagesByUrl images;
    return images;
}

}  // namespace

PdfImage PdfImage::fromDataUrl(const QString& url) {
    if (auto known = imagesByUrl().find(url)) {
        return *known;
    }
    const qsizetype comma = url.indexOf(QLatin1Char(','));
    const PdfImage image =
        fromData(QByteArray::fromBase64(QStringView(url).mid(comma + 1).toLatin1()));
    imagesByUrl().keep(url, image);
    return image;
}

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
