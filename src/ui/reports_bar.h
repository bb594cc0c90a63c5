#pragma once

#include <QWidget>

class AppModel;
class QMenu;
class QPushButton;
class QToolButton;
class ReportFiles;
class ToggleSwitch;

// The bar at the top of the form: "+ New report", the "All open" switch of the form's sections
// and the file menu that imports report files or exports a copy of the active report.
class ReportsBar : public QWidget {
    Q_OBJECT
public:
    ReportsBar(AppModel* model, ReportFiles& files, QWidget* parent = nullptr);

    // Shows the form panel's current "All open" value.
    void setAllOpen(bool allOpen);

    QPushButton* newReportButton() const { return newReport_; }
    ToggleSwitch* allOpenSwitch() const { return switch_; }
    QWidget* allOpenBox() const { return allOpenBox_; }
    QToolButton* fileMenuButton() const { return fileButton_; }
    QMenu* fileMenu() const { return fileMenu_; }

    // The two file actions, as chosen from the menu.
    void importReportFiles();
    void exportCopy();

signals:
    // The user asked for the opposite of the shown "All open" value.
    void allOpenRequested(bool allOpen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppModel* model_;
    ReportFiles& files_;
    QPushButton* newReport_;
    QWidget* allOpenBox_;
    ToggleSwitch* switch_;
    QToolButton* fileButton_;
    QMenu* fileMenu_;
    bool allOpen_ = false;
};
