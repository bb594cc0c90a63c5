#include "services/image_picker.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent>

#include "models/image_limits.h"
#include "services/atomic_file.h"
#include "services/gui_thread_future.h"
#include "services/png_encoder.h"
#include "services/white_border.h"

namespace {

// A JPEG decoder fills the missing part of a cut-off file with grey instead of failing; the end
// marker (possibly followed by padding) tells a complete file.
bool jpegComplete(const QByteArray& bytes) {
    const int end = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xD9"));
    return end >= 0 && bytes.size() - end <= 64 * 1024;
}

QString dataUrl(const QByteArray& png) {
    return QString::fromLatin1("data:image/png;base64," + png.toBase64());
}

}  // namespace

ImagePicker::ImagePicker(FileDialogs& dialogs, DialogFolders& folders)
    : dialogs_(dialogs), folders_(folders) {}

QFuture<std::optional<PickedImage>> ImagePicker::pickImage(FileKind kind, bool trimBorder) {
    const std::optional<QString> path =
        dialogs_.openFile(folders_.startFolder(kind), FileFilter::images());
    if (!path) {
        return QtFuture::makeReadyFuture(std::optional<PickedImage>());
    }
    folders_.remember(kind, *path);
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
    return PickedImage{dataUrl(encodePng(image)), image.width(), image.height(),
                       QFileInfo(path).fileName()};
}

QImage ImagePicker::decodeImage(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(ImageLimits::kAllocationLimitMb);
    const QByteArray format = reader.format();
    if (!ImageLimits::acceptedFormat(format) || !ImageLimits::acceptedSize(reader.size())) {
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
