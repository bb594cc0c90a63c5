/*
 * Opens and reads files only when they are regular files, refusing links, devices, FIFOs and
 * sockets. Both open() and readAll() go through openPlain(), which leaves the reason for a refusal
 * in a string. open() drops that reason and returns false, while readAll() puts it into the
 * AppError it throws.
 */
#include "services/plain_file.h"

#include <QDir>

#include "models/app_error.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

QString cannot(const QString& action, const QString& path, const QString& reason) {
    return QStringLiteral("%1 %2: %3").arg(action, QDir::toNativeSeparators(path), reason);
}

// Opens `path` as a plain file, or says why not.
bool openPlain(QFile& file, const QString& path, QString& why) {
#ifdef Q_OS_WIN
    file.setFileName(path);
    const QFileInfo info(path);
    if (info.exists() && !PlainFile::is(info)) {
        why = QStringLiteral("not a regular file");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return false;
    }
    return true;
#else
    // O_NOFOLLOW makes a link in the last path component fail with ELOOP, and O_NONBLOCK keeps a
    // FIFO without a writer from blocking the call. The kind is then checked on the open
    // descriptor, so the check concerns the very file that will be read.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ELOOP ? QStringLiteral("not a regular file") : qt_error_string(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        why = QStringLiteral("not a regular file");
        return false;
    }
    // From a successful open on, the QFile owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        why = file.errorString();
        return false;
    }
    return true;
#endif
}

}  // namespace

bool PlainFile::is(const QFileInfo& info) {
    return !info.isSymLink() && info.isFile();
}

bool PlainFile::open(QFile& file, const QString& path) {
    QString why;
    return openPlain(file, path, why);
}

QByteArray PlainFile::readAll(const QString& path) {
    QFile file;
    QString why;
    if (!openPlain(file, path, why)) {
        throw AppError(cannot(QStringLiteral("Cannot open file"), path, why));
    }
    QByteArray bytes = file.readAll();
    // QFile::readAll() returns the bytes it got even after an error, so only error() tells a
    // partial read from a whole file.
    if (file.error() != QFileDevice::NoError) {
        throw AppError(cannot(QStringLiteral("Cannot read file"), path, file.errorString()));
    }
    return bytes;
}
