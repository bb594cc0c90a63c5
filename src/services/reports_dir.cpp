/*
 * Keeps building the path apart from creating it: reportsDir() passes the bare path on, so a
 * missing documents folder travels as an empty string and becomes an AppError in
 * ensureReportsDir().
 */
#include "services/reports_dir.h"

#include <QDir>
#include <QStandardPaths>

#include "models/app_error.h"

QString reportsDirPath() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        return {};
    }
    return documents + QStringLiteral("/QEEG Reports");
}

QString reportsDir() {
    return ensureReportsDir(reportsDirPath());
}

QString ensureReportsDir(const QString& path) {
    if (path.isEmpty() || !QDir().mkpath(path)) {
        throw AppError(QStringLiteral("The reports folder is not available"));
    }
    return path;
}
