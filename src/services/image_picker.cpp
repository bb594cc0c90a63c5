/*
 * Lets the user pick an image and turns it into a PNG data URL with its size and file name. The
 * dialog and the folder memory run on the calling thread; reading, decoding, trimming and encoding
 * run on a pool thread, and the result comes back on the GUI thread.
 */
#include "services/image_picker.h"

#include <QFileInfo>
#include <QtConcurrent>

#include "models/image_decoder.h"
#include "services/atomic_file.h"
#include "services/gui_thread_future.h"
#include "services/png_encoder.h"
#include "services/white_border.h"

namespace {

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
    // The lambda holds copies and not the picker, so the work does not depend on the picker
    // staying alive.
    return deliverOnGuiThread(QtConcurrent::run([path = *path, trimBorder] {
        return std::optional<PickedImage>(readPickedImage(path, trimBorder));
    }));
}

PickedImage ImagePicker::readPickedImage(const QString& path, bool trimBorder) {
    QImage image = ImageDecoder::decode(readWholeFile(path));
    if (trimBorder) {
        image = trimWhiteBorder(image);
    }
    // Width and height are taken after trimming, so they match the encoded picture and not the
    // file on disk.
    return PickedImage{dataUrl(encodePng(image)), image.width(), image.height(),
                       QFileInfo(path).fileName()};
}
