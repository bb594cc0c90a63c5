#include "services/report_files.h"

#include <QFileInfo>
#include <QtConcurrent>

#include "services/atomic_file.h"
#include "services/gui_thread_future.h"
#include "services/report_file_names.h"
#include "services/report_file_writer.h"
#include "services/reports_dir.h"

namespace {

QString savedMessage(const QString& path) {
    return QStringLiteral("Saved ") + QFileInfo(path).fileName();
}

}  // namespace

ReportFiles::ReportFiles(FileDialogs& dialogs, QString reportsFolder)
    : dialogs_(dialogs), reportsFolder_(std::move(reportsFolder)) {}

QFuture<std::optional<QString>> ReportFiles::exportPdf(const QByteArray& pdf,
                                                       const ReportState& state,
                                                       const QString& suffix) {
    const std::optional<QString> path = dialogs_.saveLocation(
        reportBaseFileName(state, suffix, QStringLiteral(".pdf")), std::nullopt, FileFilter::pdf());
    if (!path) {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    return deliverOnGuiThread(QtConcurrent::run([pdf, path = *path] {
        writeFileAtomically(path, pdf);
        return std::optional<QString>(savedMessage(path));
    }));
}

QFuture<std::optional<QString>> ReportFiles::saveReportFile(const ReportState& state) {
    try {
        const QString folder = ensureReportsDir(reportsFolder_);
        const std::optional<QString> path =
            dialogs_.saveLocation(reportFileName(state), folder, FileFilter::report());
        if (!path) {
            return QtFuture::makeReadyFuture(std::optional<QString>());
        }
        return deliverOnGuiThread(QtConcurrent::run([state, path = *path] {
            writeReportFile(path, state);
            return std::optional<QString>(savedMessage(path));
        }));
    } catch (...) {
        return failedFuture<std::optional<QString>>(std::current_exception());
    }
}

QFuture<QVector<OpenedReport>> ReportFiles::openReportFiles() {
    try {
        const QString folder = ensureReportsDir(reportsFolder_);
        const std::optional<QStringList> paths = dialogs_.openFiles(folder, FileFilter::report());
        if (!paths) {
            return QtFuture::makeReadyFuture(QVector<OpenedReport>());
        }
        return deliverOnGuiThread(QtConcurrent::run([paths = *paths] {
            QVector<OpenedReport> reports;
            for (const QString& path : paths) {
                reports.append(
                    {QFileInfo(path).fileName(), ReportState::fromJsonBytes(readWholeFile(path))});
            }
            return reports;
        }));
    } catch (...) {
        return failedFuture<QVector<OpenedReport>>(std::current_exception());
    }
}
