#include "pdf/pdf_image.h"

#include <QCache>
#include <QLoggingCategory>
#include <QMutex>
#include <QStringView>
#include <QThreadPool>
#include <deque>
#include <mutex>

#include "models/image_decoder.h"
#include "pdf/pdf_image_encoder.h"

Q_LOGGING_CATEGORY(lcPdfImages, "varnelo.pdf")

struct PdfImage::Shared : FrameImage {
    QSize pixelSize() const override { return encoded.pixelSize; }

    // A report draws an image at one or two sizes; a few more cover a change of screen resolution.
    static constexpr std::size_t kMaxCopies = 4;

    EncodedPdfImage encoded;
    QByteArray source;  // the file bytes, decoded again for the screen copies
    mutable QMutex mutex;
    mutable std::deque<std::pair<QSize, QImage>> copies;  // screen copies, newest first
};

namespace {

// Encoding a 1600 x 1200 brain map for the PDF costs more than laying out the whole report, and
// the live preview composes the same maps again after every keystroke. Encoded images are
// therefore kept by their file bytes, process-wide, up to about 64 MB.
class EncodedImages {
public:
    using SharedPtr = std::shared_ptr<const PdfImage::Shared>;

    SharedPtr find(const QByteArray& data) {
        QMutexLocker lock(&mutex_);
        const auto* hit = cache_.object(data);
        return hit ? *hit : nullptr;
    }

    void keep(const QByteArray& data, SharedPtr image) {
        const EncodedPdfImage& encoded = image->encoded;
        const qsizetype bytes =
            encoded.colour.data.size() + (encoded.alpha ? encoded.alpha->data.size() : 0);
        QMutexLocker lock(&mutex_);
        cache_.insert(data, new SharedPtr(std::move(image)), bytes / 1024 + 1);
    }

private:
    QMutex mutex_;
    QCache<QByteArray, SharedPtr> cache_{64 * 1024};
};

EncodedImages& encodedImages() {
    static EncodedImages images;
    return images;
}

// The picture of one data URL, decoded once by whichever thread asks for it first; others that
// ask meanwhile wait for that one. So a picture decoded ahead on a worker is never decoded twice,
// and a composition that needs it before the worker started decodes it itself.
class PendingImage {
public:
    explicit PendingImage(QString url) : url_(std::move(url)) {}

    PdfImage get() {
        std::call_once(decoded_, [this] {
            const qsizetype comma = url_.indexOf(QLatin1Char(','));
            image_ = PdfImage::fromData(
                QByteArray::fromBase64(QStringView(url_).mid(comma + 1).toLatin1()));
        });
        return image_;
    }

private:
    const QString url_;
    std::once_flag decoded_;
    PdfImage image_;
};

// The preview composes the same report after every keystroke, and its images come as the same
// data URL strings each time (shared, not copied). Decoding megabytes of Base64 again would cost
// more than laying out the report, so the images of the last few URLs are remembered. Holding
// the string keeps its buffer alive, so the same buffer means the same text.
class ImagesByUrl {
public:
    std::shared_ptr<PendingImage> obtain(const QString& url) {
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
        entries_.push_front({url, std::make_shared<PendingImage>(url)});
        if (entries_.size() > kEntries) {
            entries_.pop_back();
        }
        return entries_.front().image;
    }

private:
    struct Entry {
        QString url;
        std::shared_ptr<PendingImage> image;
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
    return imagesByUrl().obtain(url)->get();
}

void PdfImage::decodeAhead(const QStringList& urls) {
    for (const QString& url : urls) {
        QThreadPool::globalInstance()->start(
            [pending = imagesByUrl().obtain(url)] { pending->get(); });
    }
}

PdfImage PdfImage::fromData(const QByteArray& data) {
    if (auto known = encodedImages().find(data)) {
        return PdfImage(std::move(known));
    }
    auto encoded = PdfImageEncoder::encode(data);
    if (!encoded) {
        qCWarning(lcPdfImages) << "image left out of the report: it does not decode within the "
                                  "limits of the image picker ("
                               << data.size() << "bytes)";
        return {};
    }
    auto shared = std::make_shared<Shared>();
    shared->encoded = std::move(*encoded);
    shared->source = data;
    encodedImages().keep(data, shared);
    return PdfImage(std::move(shared));
}

QSize PdfImage::pixelSize() const {
    return shared_ ? shared_->encoded.pixelSize : QSize();
}

std::shared_ptr<const EncodedPdfImage> PdfImage::encoded() const {
    return shared_ ? std::shared_ptr<const EncodedPdfImage>(shared_, &shared_->encoded) : nullptr;
}

FrameImagePtr PdfImage::frameImage() const {
    return shared_;
}

PdfImage PdfImage::fromFrameImage(const FrameImagePtr& image) {
    return PdfImage(std::dynamic_pointer_cast<const Shared>(image));
}

QImage PdfImage::pixelsAt(QSize size) const {
    if (!shared_ || size.isEmpty()) {
        return {};
    }
    QMutexLocker lock(&shared_->mutex);
    for (const auto& [copySize, copy] : shared_->copies) {
        if (copySize == size) {
            return copy;
        }
    }
    const QImage decoded =
        ImageDecoder::decodeOrNull(shared_->source, ImageDecoder::Svg::selfContained);
    const QImage copy = decoded.size() == size
                            ? decoded
                            : decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shared_->copies.emplace_front(size, copy);
    if (shared_->copies.size() > Shared::kMaxCopies) {
        shared_->copies.pop_back();
    }
    return copy;
}
