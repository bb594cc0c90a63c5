#include "services/image_picker.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent>

#include "services/atomic_file.h"
#include "services/gui_thread_future.h"
#include "services/white_border.h"

namespace {

// Enough for a 8192 x 8192 colour image; a decompression bomb announcing more is refused before
// any pixel memory is taken.
constexpr int kAllocationLimitMb = 256;
constexpr qint64 kMaxPixels = 8192LL * 8192LL;

bool acceptedFormat(const QByteArray& format) {
    static const QList<QByteArray> accepted = {"png", "jpeg", "jpg", "bmp", "gif", "tiff", "webp"};
    return accepted.contains(format.toLower());
}

// A JPEG decoder fills the missing part of a cut-off file with grey instead of failing; the end
// marker (possibly followed by padding) tells a complete file.
bool jpegComplete(const QByteArray& bytes) {
    const int end = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xD9"));
    return end >= 0 && bytes.size() - end <= 64 * 1024;
}

// Quality 70 is zlib level 2: about four times faster than the default level on photographs,
// for files a few percent larger.
constexpr int kPngQuality = 70;

QByteArray pngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", kPngQuality);
    return png;
}

}  // namespace

ImagePicker::ImagePicker(FileDialogs& dialogs) : dialogs_(dialogs) {}

QFuture<std::optional<PickedImage>> ImagePicker::pickImage(bool trimBorder) {
    const std::optional<QString> path = dialogs_.openFile(std::nullopt, FileFilter::images());
    if (!path) {
        return QtFuture::makeReadyFuture(std::optional<PickedImage>());
    }
    return deliverOnGuiThread(QtConcurrent::run(
        [path = *path, trimBorder] { return readPickedImage(path, trimBorder); }));
}

std::optional<PickedImage> ImagePicker::readPickedImage(const QString& path, bool trimBorder) {
    QImage image = decodeImage(readWholeFile(path));
    if (image.isNull()) {
        return std::nullopt;
    }
    if (trimBorder) {
        image = trimWhiteBorder(image);
    }
    return PickedImage{
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes(image).toBase64()),
        image.width(), image.height(), QFileInfo(path).fileName()};
}

QImage ImagePicker::decodeImage(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QByteArray format = reader.format();
    if (!acceptedFormat(format)) {
        return {};
    }
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPixels) {
        return {};
    }
    if (format == "jpeg" && !jpegComplete(bytes)) {
        return {};
    }
    QImage image;
    if (!reader.read(&image)) {
        return {};
    }
    return image;
}
