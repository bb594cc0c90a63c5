#include "services/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "models/app_error.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString describe(const QString& action, const QString& path, const QString& reason) {
    return QStringLiteral("%1 %2: %3").arg(action, QDir::toNativeSeparators(path), reason);
}

// QSaveFile syncs the file before its rename too, but carries on when the sync fails; a file
// that may not be on the disk must not be reported as written.
bool syncToDisk(QFileDevice& file) {
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Makes the rename itself durable; a failure here loses nothing already visible, so it is ignored.
void syncFolder(const QString& folder) {
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access) {
    writeFileAtomically(
        path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, access);
}

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContent,
                         FileAccess access) {
    // Until commit() the bytes go to a new file beside `path`; destroying it uncommitted (also
    // when writeContent throws) removes that file and leaves `path` untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw AppError(describe(QStringLiteral("Cannot write file"), path, file.errorString()));
    }
    // Set before any byte is written, so no other user can open the file in between.
    if (access == FileAccess::ownerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        throw AppError(describe(QStringLiteral("Cannot protect file"), path, file.errorString()));
    }
    if (!writeContent(file) || !file.flush() || !syncToDisk(file)) {
        throw AppError(describe(QStringLiteral("Cannot write file"), path, file.errorString()));
    }
    if (!file.commit()) {
        throw AppError(describe(QStringLiteral("Cannot replace file"), path, file.errorString()));
    }
    syncFolder(QFileInfo(path).absolutePath());
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(describe(QStringLiteral("Cannot open file"), path, file.errorString()));
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw AppError(describe(QStringLiteral("Cannot read file"), path, file.errorString()));
    }
    return bytes;
}
