#include "services/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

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

// Makes the file's bytes durable before it is renamed into place.
bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Replaces `target` with `source` in one step; QFile::rename refuses to replace a file.
bool renameOver(const QString& source, const QString& target) {
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(source).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    return std::rename(QFile::encodeName(source).constData(),
                       QFile::encodeName(target).constData()) == 0;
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

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    writeFileAtomically(path,
                        [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContent) {
    const QString temporary = path + QStringLiteral(".tmp");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw AppError(describe(QStringLiteral("Cannot write file"), path, file.errorString()));
    }
    bool complete = false;
    try {
        complete = writeContent(file);
    } catch (...) {
        file.close();
        QFile::remove(temporary);
        throw;
    }
    const bool written = complete && file.flush() && syncToDisk(file);
    const QString reason = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(temporary);
        throw AppError(describe(QStringLiteral("Cannot write file"), path, reason));
    }
    if (!renameOver(temporary, path)) {
        const QString renameReason = qt_error_string();
        QFile::remove(temporary);
        throw AppError(describe(QStringLiteral("Cannot replace file"), path, renameReason));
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
