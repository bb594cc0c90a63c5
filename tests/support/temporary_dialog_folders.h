#pragma once

#include <QDir>
#include <QSettings>
#include <memory>

#include "services/dialog_folders.h"

// Dialog folders that keep their memory in a settings file inside `folder` and open at first in
// its "Documents" folder, so a test never reads or writes the user's own settings. A second
// call with the same folder is the program after a restart.
inline std::unique_ptr<DialogFolders> temporaryDialogFolders(const QString& folder) {
    QDir(folder).mkpath(QStringLiteral("Documents"));
    return std::make_unique<DialogFolders>(
        std::make_unique<QSettings>(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat),
        folder + QStringLiteral("/Documents"));
}
