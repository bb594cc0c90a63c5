/*
 * Restricts folders and files to their owner's account on systems other than Windows, where
 * narrow() reports success and changes nothing. Both public functions work through narrow(), which
 * reads the current permissions and writes them back only when group or others hold one.
 * makeOwnerOnlyFolder() prepares one folder, while narrowToOwner() goes over an existing folder
 * and its matching files and collects the paths that failed.
 */
#include "services/owner_only_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFileDevice::Permissions kOwnerFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                  QFileDevice::WriteUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

// Whether `path` is now its owner's alone; only permissions that let others in are taken away.
bool narrow(const QString& path, QFileDevice::Permissions ownerOnly) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    Q_UNUSED(ownerOnly);
    return true;
#else
    const QFileDevice::Permissions now = QFile::permissions(path);
    if (!(now & kOthers)) {
        return true;
    }
    // Masking takes permissions away and adds none: a file at 0644 becomes 0600, while a read-only
    // one at 0444 becomes 0400.
    return QFile::setPermissions(path, now & ownerOnly);
#endif
}

}  // namespace

bool makeOwnerOnlyFolder(const QString& path) {
    if (path.isEmpty() || !QDir().mkpath(path)) {
        return false;
    }
    narrow(path, kOwnerFolder);
    return true;
}

QStringList narrowToOwner(const QString& folder, const QStringList& nameFilters) {
    QStringList failed;
    // A missing folder has nothing to narrow, so it gives the same empty list as full success.
    if (!QFileInfo(folder).isDir()) {
        return failed;
    }
    if (!narrow(folder, kOwnerFolder)) {
        failed.append(folder);
    }
    // Subfolders are not entered. Links are skipped because setPermissions would change the file a
    // link points to.
    QDirIterator files(folder, nameFilters, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!narrow(file, kOwnerFile)) {
            failed.append(file);
        }
    }
    return failed;
}
