/*
 * Remembers one folder for each kind of file in the settings and offers it when the next dialog of
 * that kind opens. remember() stores the folder under the kind's key, lastFolder() reads it back
 * if it still exists, and startFolder() adds the documents folder as fallback.
 */
#include "services/dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// These keys persist between runs, so changing one loses the folder that users have stored under
// it.
QString settingsKey(FileKind kind) {
    switch (kind) {
        case FileKind::pdf:
            return QStringLiteral("dialogFolders/pdf");
        case FileKind::reportFile:
            return QStringLiteral("dialogFolders/reportFile");
        case FileKind::mapImage:
            return QStringLiteral("dialogFolders/mapImage");
        case FileKind::signatureImage:
            return QStringLiteral("dialogFolders/signatureImage");
        case FileKind::clinicProfile:
            return QStringLiteral("dialogFolders/clinicProfile");
    }
    return {};
}

}  // namespace

DialogFolders::DialogFolders(std::unique_ptr<QSettings> settings, QString documentsFolder)
    : settings_(std::move(settings)), documentsFolder_(std::move(documentsFolder)) {}

// Defined here because the header only forward-declares QSettings, and the unique_ptr needs the
// full type to delete it.
DialogFolders::~DialogFolders() = default;

std::optional<QString> DialogFolders::lastFolder(FileKind kind) const {
    const QString folder = settings_->value(settingsKey(kind)).toString();
    // A folder deleted or unmounted since is forgotten rather than shown as an error.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // The stored value stays in the settings, so a folder on a drive that is mounted again is
        // offered again.
        return std::nullopt;
    }
    return folder;
}

std::optional<QString> DialogFolders::startFolder(FileKind kind) const {
    if (std::optional<QString> last = lastFolder(kind)) {
        return last;
    }
    if (documentsFolder_.isEmpty()) {
        return std::nullopt;
    }
    return documentsFolder_;
}

void DialogFolders::remember(FileKind kind, const QString& chosenPath) {
    settings_->setValue(settingsKey(kind), QFileInfo(chosenPath).absolutePath());
    // Written at once: a crash later in the day must not lose the choice.
    settings_->sync();
}

QString DialogFolders::documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
