#pragma once

#include <QWidget>

#include "ui/form/form_services.h"
#include "ui/form_column_width.h"

class AppModel;
class DocumentTabs;
class DragHandle;
class FormPanel;
class LibraryColumn;
class PdfExportFlow;
class PreviewCanvas;
class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;
class ReportFiles;
class ShellHeader;
class ShellStatusBar;
class ToastHost;
class ZoomState;

// The one screen of the program: header, work area and status bar. The work area shows form,
// preview and library side by side on a wide window and behind "Form", "Preview" and "Reports"
// tabs on a narrow one. It owns only view state (zoom, form width, library collapsed); every
// document fact comes from the model.
class AppShell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideMinWidth = 1080;

    AppShell(AppModel* model, ReportFiles& files, FormServices services, QWidget* parent = nullptr);

    bool isWide() const { return wide_; }
    bool libraryCollapsed() const { return libraryCollapsed_; }
    void setLibraryCollapsed(bool collapsed);
    // The form column's width in the wide layout, after clamping.
    double formWidth() const;
    // Which page of the narrow layout is shown: 0 form, 1 preview, 2 reports.
    int narrowPage() const;
    void showNarrowPage(int page);
    // The export action of the form's "Save as PDF" button.
    void exportPdf();
    // Opens "Clinic settings" (Ctrl+, or Cmd+,, and the header's button); nothing when the
    // shell was given no clinic profile files.
    void openClinicSettings();

    ShellHeader* header() const { return header_; }
    FormPanel* formPanel() const { return form_; }
    DragHandle* dragHandle() const { return handle_; }
    PreviewCanvas* previewCanvas() const { return canvas_; }
    DocumentTabs* documentTabs() const { return tabs_; }
    LibraryColumn* libraryColumn() const { return library_; }
    ShellStatusBar* statusBar() const { return statusBar_; }
    ZoomState* zoom() const { return zoom_; }
    QWidget* narrowTabBar() const { return narrowBar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addZoomShortcuts();
    void buildWide();
    void buildNarrow();
    void applyLayout(bool wide);
    void applyFormWidth();
    void saveNow();
    void addClinicSettings();

    AppModel* model_;
    FormServices services_;
    ToastHost* toasts_;
    ZoomState* zoom_;
    FormColumnWidth formWidth_;
    bool libraryCollapsed_ = false;
    bool wide_ = false;
    bool laidOut_ = false;

    ShellHeader* header_;
    PdfExportFlow* exportFlow_;
    FormPanel* form_;
    DragHandle* handle_;
    DocumentTabs* tabs_;
    PreviewCanvas* canvas_;
    LibraryColumn* library_;
    ShellStatusBar* statusBar_;

    QStackedWidget* workArea_;
    QWidget* widePage_;
    QHBoxLayout* wideRow_;
    QVBoxLayout* previewColumn_;
    QWidget* narrowPage_;
    QVBoxLayout* narrowColumn_;
    QWidget* narrowBar_;
    QButtonGroup* narrowTabs_;
    QStackedWidget* narrowStack_;
};
