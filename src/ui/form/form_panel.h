#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/form/form_services.h"
#include "ui/form/picture_worker.h"

class AppModel;
class DocumentForm;
class QPushButton;
class QStackedWidget;
class ReportFiles;
class ReportsBar;
class TranslationTracker;

// The editing column: the reports bar at the top, the active document's form (its sections in a
// scrolling list) and the "Save as PDF" action bar at the foot. It keeps the form's view state,
// shared by every document: "All open" and the one open section.
class FormPanel : public QWidget {
    Q_OBJECT
public:
    FormPanel(AppModel* model, ReportFiles& files, FormServices services,
              std::function<void()> onExport, QWidget* parent = nullptr);

    bool allOpen() const { return allOpen_; }
    void setAllOpen(bool allOpen);
    // The title of the one open section while "All open" is off; none when all are closed.
    const std::optional<QString>& openSection() const { return openSection_; }

    ReportsBar* reportsBar() const { return reportsBar_; }
    // The active document's form.
    DocumentForm* currentForm() const;
    // The form of an open document, once it has been shown.
    DocumentForm* formOf(const QString& docId) const { return forms_.value(docId); }
    QPushButton* exportButton() const { return export_; }

signals:
    void allOpenChanged(bool allOpen);

private:
    void showActiveDocument();
    void dropClosedForms();
    void onToggle(const QString& title, bool open);
    void applyOpenSections();

    AppModel* model_;
    // Declared before the services that hand it to the forms.
    PictureWorker pictures_;
    FormServices services_;
    TranslationTracker* translating_;
    ReportsBar* reportsBar_;
    QStackedWidget* formStack_;
    QHash<QString, DocumentForm*> forms_;
    QPushButton* export_;
    bool allOpen_ = false;
    std::optional<QString> openSection_ = QStringLiteral("Patient information");
};
