/*
 * Works through a queue of paths, one asynchronous read at a time. open appends and openNext takes
 * the front path; the success and failure callbacks both clear reading_ and call openNext again
 * until the queue is empty.
 */
#include "ui/report_file_opener.h"

#include <QWidget>

#include "app/app_model.h"
#include "services/report_files.h"
#include "ui/toast_host.h"

ReportFileOpener::ReportFileOpener(AppModel* model, ReportFiles& files, QWidget* toastContext)
    : QObject(toastContext), model_(model), files_(files), toastContext_(toastContext) {}

void ReportFileOpener::open(const QStringList& paths) {
    waiting_ += paths;
    openNext();
}

void ReportFileOpener::openNext() {
    // Paths added by open during a read only wait here; the callback of the running read picks
    // them up.
    if (reading_ || waiting_.isEmpty()) {
        return;
    }
    // One file at a time, so documents and error toasts come in the order the files were named.
    reading_ = true;
    files_.readReportFile(waiting_.takeFirst())
        .then(this,
              [this](const OpenedReport& report) {
                  model_->newReport(report.state);
                  reading_ = false;
                  openNext();
              })
        .onFailed(this, [this](const std::exception& error) {
            showToast(
                toastContext_,
                QStringLiteral("That file could not be opened: ") + QString::fromUtf8(error.what()),
                ToastKind::error);
            reading_ = false;
            openNext();
        });
}
