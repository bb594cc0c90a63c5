/*
 * Runs the export as a chain of callbacks: start(), askLanguage(), build(), composed() and save(),
 * each launching the next from a dialog's acceptance or a future's result. The two warning dialogs
 * are skipped when there is nothing to report, and rejecting a dialog simply ends the chain. PDF
 * bytes, state and language travel as arguments, so no half-finished export is stored in the
 * object.
 */
#include "ui/pdf_export_flow.h"

#include <QDir>
#include <QFileInfo>

#include "app/app_model.h"
#include "models/app_error.h"
#include "report/unprintable_text.h"
#include "services/report_files.h"
#include "ui/file_manager.h"
#include "ui/report_language_dialog.h"
#include "ui/toast_host.h"
#include "ui/unfinished_report_dialog.h"
#include "ui/unprintable_text_dialog.h"

PdfExportFlow::PdfExportFlow(AppModel* model, ReportFiles& files, QWidget* window)
    : QObject(window), model_(model), files_(files), window_(window) {}

QString PdfExportFlow::fileSuffix(ReportLang lang) {
    return lang == ReportLang::ar ? QStringLiteral("_AR") : QString();
}

void PdfExportFlow::start() {
    if (!window_) {
        return;
    }
    const QVector<MissingField> missing = model_->state().missingFields();
    if (missing.isEmpty()) {
        askLanguage();
        return;
    }
    auto* dialog = new UnfinishedReportDialog(missing, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Queued, so the warning has finished closing before the language dialog opens over the same
    // window.
    connect(dialog, &QDialog::accepted, this, &PdfExportFlow::askLanguage, Qt::QueuedConnection);
    dialog->open();
}

void PdfExportFlow::askLanguage() {
    if (!window_) {
        return;
    }
    auto* dialog = new ReportLanguageDialog(window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Read while the dialog still exists, since it deletes itself on close; the queued call
        // carries only the language. An accepted dialog must have a choice, as it is dereferenced
        // unchecked.
        const ReportLang lang = *dialog->choice();
        // Queued: the dialog closes before the work and the save dialog start.
        QMetaObject::invokeMethod(
            this, [this, lang] { build(lang); }, Qt::QueuedConnection);
    });
    dialog->open();
}

void PdfExportFlow::build(ReportLang lang) {
    if (!window_) {
        return;
    }
    showToast(window_, QStringLiteral("Building the PDF…"), ToastKind::info);
    // The state is copied now: edits made while the PDF is composed belong to the next export.
    const ReportState state = model_->state();
    // Passing this as context runs the callbacks in this object's thread. The failure handlers
    // come after then(), so they also receive what composed() throws, and the AppError handler is
    // tried first.
    model_->buildFor(lang)
        .then(this, [this, state, lang](const QByteArray& pdf) { composed(pdf, state, lang); })
        .onFailed(this, [this](const AppError& error) { fail(error.message()); })
        .onFailed(this,
                  [this](const std::exception& error) { fail(QString::fromUtf8(error.what())); });
}

void PdfExportFlow::composed(const QByteArray& pdf, const ReportState& state, ReportLang lang) {
    if (!window_) {
        return;
    }
    // Checks the same snapshot that is later handed to save(), not the model's current state,
    // which may have been edited meanwhile.
    const QVector<UnprintableField> unprintable =
        UnprintableText(model_->assets()).fieldsOf(state, lang);
    if (unprintable.isEmpty()) {
        save(pdf, state, lang);
        return;
    }
    auto* dialog = new UnprintableTextDialog(unprintable, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda owns copies of the PDF and the state, so they outlive this call while the dialog
    // is open.
    connect(
        dialog, &QDialog::accepted, this, [this, pdf, state, lang] { save(pdf, state, lang); },
        Qt::QueuedConnection);
    dialog->open();
}

void PdfExportFlow::save(const QByteArray& pdf, const ReportState& state, ReportLang lang) {
    if (!window_) {
        return;
    }
    files_.exportPdf(pdf, state, fileSuffix(lang))
        .then(this,
              [this](const std::optional<QString>& saved) {
                  // No path means nothing was saved, and the flow then ends without a toast.
                  if (saved && window_) {
                      showSaved(*saved);
                  }
              })
        .onFailed(this, [this](const AppError& error) { fail(error.message()); })
        .onFailed(this,
                  [this](const std::exception& error) { fail(QString::fromUtf8(error.what())); });
}

// Says where the PDF went, with a way to get to it.
void PdfExportFlow::showSaved(const QString& path) {
    const QFileInfo file(path);
    // For a file "a.pdf" in "/x/Reports" the text reads "Saved a.pdf in Reports": only the last
    // folder is named.
    showToast(window_,
              QStringLiteral("Saved %1 in %2").arg(file.fileName(), file.absoluteDir().dirName()),
              ToastKind::success,
              {QStringLiteral("Show in folder"), [path] { FileManager::showFile(path); }});
}

void PdfExportFlow::fail(const QString& message) {
    if (window_) {
        showToast(window_, QStringLiteral("PDF export failed: ") + message, ToastKind::error);
    }
}
