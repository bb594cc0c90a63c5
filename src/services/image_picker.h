#pragma once

#include <QFuture>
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
    // None when the dialog is cancelled. A file that cannot be read, or that is no picture a
    // report takes (ImageDecoder: the same rule as the PDF's), fails with an AppError saying
    // why. `kind` is FileKind::mapImage or FileKind::signatureImage, each with its own folder;
    // `trimBorder` cuts a white margin away (trimWhiteBorder).
    QFuture<std::optional<PickedImage>> pickImage(FileKind kind, bool trimBorder = false);

    // Synchronous, any thread: what pickImage does once the file is chosen.
    static PickedImage readPickedImage(const QString& path, bool trimBorder);

private:
    FileDialogs& dialogs_;
    DialogFolders& folders_;
};
