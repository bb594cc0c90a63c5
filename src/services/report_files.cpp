/*
 * Lets the user choose where report and PDF files go or come from, then does the file work on the
 * thread pool. The dialog operations follow one path: ask for a location, return a finished empty
 * result on cancel, remember the chosen folder, and start a task whose result deliverOnGuiThread()
 * brings back. The tasks capture copies of their data and do not use this object. Reports are read
 * through readOpenedReport(), whether picked in a dialog or named by path.
 */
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

OpenedReport readOpenedReport(const QString& path) {
    return {QFileInfo(path).fileName(), ReportState::fromJsonBytes(readWholeFile(path))};
}

}  // namespace

// The dialogs and folders are kept as references and must outlive this object.
ReportFiles::ReportFiles(FileDialogs& dialogs, DialogFolders& folders, QString reportsFolder,
                         Clock clock)
    : dialogs_(dialogs),
      folders_(folders),
      reportsFolder_(std::move(reportsFolder)),
      clock_(std::move(clock)) {}

QString ReportFiles::reportFileFolder() const {
    if (std::optional<QString> last = folders_.lastFolder(FileKind::reportFile)) {
        return *last;
    }
    return ensureReportsDir(reportsFolder_);
}

QFuture<std::optional<QString>> ReportFiles::exportPdf(const QByteArray& pdf,
                                                       const ReportState& state,
                                                       const QString& suffix) {
    const std::optional<QString> path = dialogs_.saveLocation(
        reportBaseFileName(state, suffix, QStringLiteral(".pdf"), clock_.now().date()),
        folders_.startFolder(FileKind::pdf), FileFilter::pdf());
    if (!path) {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    // The folder is remembered before the write, so the choice stays even when writing fails.
    folders_.remember(FileKind::pdf, *path);
    return deliverOnGuiThread(QtConcurrent::run([pdf, path = *path] {
        writeFileAtomically(path, pdf);
        return std::optional<QString>(path);
    }));
}

QFuture<std::optional<QString>> ReportFiles::saveReportFile(const ReportState& state) {
    // An exception from the reports folder or the dialog is turned into a failed future, so the
    // caller meets it in the same place as a failed write.
    try {
        const std::optional<QString> path = dialogs_.saveLocation(
            reportFileName(state, clock_.now().date()), reportFileFolder(), FileFilter::report());
        if (!path) {
            return QtFuture::makeReadyFuture(std::optional<QString>());
        }
        folders_.remember(FileKind::reportFile, *path);
        // The task works on its own copy of the state, so edits made on the GUI thread meanwhile
        // do not reach the file.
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
        const std::optional<QStringList> paths =
            dialogs_.openFiles(reportFileFolder(), FileFilter::report());
        if (!paths) {
            return QtFuture::makeReadyFuture(QVector<OpenedReport>());
        }
        // A list returned by openFiles must hold at least one path. The first one alone decides
        // the folder remembered for the next report dialog.
        folders_.remember(FileKind::reportFile, paths->first());
        return deliverOnGuiThread(QtConcurrent::run([paths = *paths] {
            QVector<OpenedReport> reports;
            // An exception from one file leaves the loop and ends up in the future, and the
            // reports already read are dropped with it.
            for (const QString& path : paths) {
                reports.append(readOpenedReport(path));
            }
            return reports;
        }));
    } catch (...) {
        return failedFuture<QVector<OpenedReport>>(std::current_exception());
    }
}

// The folder of this path is not remembered, so the next dialog still opens where the user last
// chose.
QFuture<OpenedReport> ReportFiles::readReportFile(const QString& path) {
    return deliverOnGuiThread(QtConcurrent::run([path] { return readOpenedReport(path); }));
}
