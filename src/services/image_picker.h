#pragma once

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QString>
#include <optional>

#include "services/dialog_folders.h"
#include "services/file_dialogs.h"
#include "services/picked_image.h"

// Picks an image file and turns it into a PNG data URL for a report.
class ImagePicker {
public:
    // The dialog opens in the folder last chosen for the kind of image (`folders`).
    ImagePicker(FileDialogs& dialogs, DialogFolders& folders);

    // Asynchronous. Shows the open dialog at once (synchronously, on the GUI thread, where it
    // must be called), then decodes on the thread pool; the future finishes on the GUI thread.
    // None when the dialog is cancelled or
    // the file is no image we can decode (also too large or truncated); an unreadable file is an
    // AppError. `kind` is FileKind::mapImage or FileKind::signatureImage, each with its own
    // folder; `trimBorder` cuts a white margin away (trimWhiteBorder).
    QFuture<std::optional<PickedImage>> pickImage(FileKind kind, bool trimBorder = false);

    // Synchronous, any thread: what pickImage does once the file is chosen.
    static std::optional<PickedImage> readPickedImage(const QString& path, bool trimBorder);

    // Synchronous, any thread. Decodes by content (PNG, JPEG, BMP, GIF, TIFF, WebP), applying
    // the stored orientation; a null image for undecodable, truncated or oversized input.
    static QImage decodeImage(const QByteArray& bytes);

private:
    FileDialogs& dialogs_;
    DialogFolders& folders_;
};
