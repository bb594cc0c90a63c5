/*
 * Hands the path to another program and returns without waiting or reporting whether anything
 * opened.
 */
#include "ui/file_manager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

void FileManager::showFile(const QString& file) {
#if defined(Q_OS_MACOS)
    QProcess::startDetached(QStringLiteral("open"), {QStringLiteral("-R"), file});
#elif defined(Q_OS_WIN)
    QProcess::startDetached(QStringLiteral("explorer"),
                            {QStringLiteral("/select,") + QDir::toNativeSeparators(file)});
#else
    // absolutePath drops the file name, so the folder opens, not the file.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
#endif
}
