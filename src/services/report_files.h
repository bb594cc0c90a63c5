#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QVector>
#include <optional>

#include "models/report_state.h"
#include "services/clock.h"
#include "services/dialog_folders.h"
#include "services/file_dialogs.h"
#include "services/opened_report.h"

// Report and PDF files of the user's choosing, outside the library.
//
// Each operation shows its dialog at once (synchronously, on the GUI thread, where it must be
// called), then reads or writes on the thread pool; the returned future finishes on the GUI
// thread. A cancelled dialog gives an empty result; other failures are AppError exceptions in the
// future. Never block the GUI thread on the future: its completion needs the GUI event loop.
class ReportFiles {
public:
    // Each dialog opens in the folder last chosen for its kind of file (`folders`); the first
    // report-file dialog opens in `reportsFolder` (created when missing). `clock` dates the
    // suggested name of a report that has no date of its own.
    ReportFiles(FileDialogs& dialogs, DialogFolders& folders, QString reportsFolder,
                Clock clock = Clock());

    // Asynchronous. Asks where to save "QEEG_<name>_<date><suffix>.pdf" and writes the bytes
    // there. Gives the path written, or none when cancelled.
    QFuture<std::optional<QString>> exportPdf(const QByteArray& pdf, const ReportState& state,
                                              const QString& suffix);

    // Asynchronous. Saves a copy of the report as a report file; the library is not touched.
    // Gives "Saved <file name>", or none when cancelled.
    QFuture<std::optional<QString>> saveReportFile(const ReportState& state);

    // Asynchronous. Reads the report files the user picks, in the dialog's order; empty when
    // cancelled. The first unreadable or invalid file fails the whole import.
    QFuture<QVector<OpenedReport>> openReportFiles();

    // Asynchronous. Reads the report file at `path`, named from outside the program (its command
    // line); no dialog is shown. Fails like a file of openReportFiles.
    QFuture<OpenedReport> readReportFile(const QString& path);

private:
    // Where a report-file dialog opens: the last folder chosen for report files, at first the
    // reports folder.
    QString reportFileFolder() const;

    FileDialogs& dialogs_;
    DialogFolders& folders_;
    QString reportsFolder_;
    Clock clock_;
};
