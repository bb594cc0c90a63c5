/*
 * Wraps Qt's static file dialogs, which return only once the user has chosen or cancelled. Each
 * method turns Qt's empty result into nullopt, so callers test for a cancelled dialog in one way.
 */
#include "ui/native_file_dialogs.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> NativeFileDialogs::saveLocation(const QString& suggestedName,
                                                       const std::optional<QString>& startFolder,
                                                       const FileFilter& filter) {
    // Without a start folder the bare name lets the platform pick its usual place.
    const QString proposed =
        startFolder ? QDir(*startFolder).filePath(suggestedName) : suggestedName;
    // parent_ turns null when the window is destroyed; the dialog then opens without a parent.
    const QString path =
        QFileDialog::getSaveFileName(parent_, QString(), proposed, filter.toQtFilter());
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QStringList> NativeFileDialogs::openFiles(const std::optional<QString>& startFolder,
                                                        const FileFilter& filter) {
    const QStringList paths = QFileDialog::getOpenFileNames(
        parent_, QString(), startFolder.value_or(QString()), filter.toQtFilter());
    // Cancelling yields an empty list, so a list returned to the caller holds at least one path.
    if (paths.isEmpty()) {
        return std::nullopt;
    }
    return paths;
}

std::optional<QString> NativeFileDialogs::openFile(const std::optional<QString>& startFolder,
                                                   const FileFilter& filter) {
    const QString path = QFileDialog::getOpenFileName(
        parent_, QString(), startFolder.value_or(QString()), filter.toQtFilter());
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}
