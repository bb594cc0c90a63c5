#pragma once

#include <QWidget>
#include <functional>

class AppModel;
class QPushButton;
class QScrollArea;
class ReportFiles;
class ReportsBar;

// The editing column: the reports bar at the top, the form's sections in a scrolling list, and
// the "Save as PDF" action bar at the foot. It keeps the form's view state ("All open").
class FormPanel : public QWidget {
    Q_OBJECT
public:
    FormPanel(AppModel* model, ReportFiles& files, std::function<void()> onExport,
              QWidget* parent = nullptr);

    bool allOpen() const { return allOpen_; }
    void setAllOpen(bool allOpen);

    ReportsBar* reportsBar() const { return reportsBar_; }
    QScrollArea* sections() const { return sections_; }
    QPushButton* exportButton() const { return export_; }

signals:
    void allOpenChanged(bool allOpen);

private:
    ReportsBar* reportsBar_;
    QScrollArea* sections_;
    QPushButton* export_;
    bool allOpen_ = false;
};
