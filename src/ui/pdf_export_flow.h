#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "models/report_lang.h"
#include "models/report_state.h"

class AppModel;
class ReportFiles;

// Exporting the active report as PDF: warn about missing input, ask for the language, compose
// on a worker thread, warn about characters the report cannot print, and write through the save
// dialog, with toasts for progress and outcome (the last names the file and its folder and offers
// "Show in folder").
// Every step after a dialog first checks that the workspace is still shown.
class PdfExportFlow : public QObject {
    Q_OBJECT
public:
    PdfExportFlow(AppModel* model, ReportFiles& files, QWidget* window);

    // Starts the flow; it continues through the event loop and never blocks.
    void start();

    // "_AR" for an Arabic PDF, nothing for English.
    static QString fileSuffix(ReportLang lang);

private:
    void askLanguage();
    void build(ReportLang lang);
    void composed(const QByteArray& pdf, const ReportState& state, ReportLang lang);
    void save(const QByteArray& pdf, const ReportState& state, ReportLang lang);
    void showSaved(const QString& path);
    void fail(const QString& message);

    AppModel* model_;
    ReportFiles& files_;
    QPointer<QWidget> window_;
};
