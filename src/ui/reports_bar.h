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
    QToolButton* undoButton() const { return undo_; }
    QToolButton* redoButton() const { return redo_; }
    QMenu* fileMenu() const { return fileMenu_; }

    // The two file actions, as chosen from the menu.
    void importReportFiles();
    void exportCopy();
    // A new report for the follow-up assessment of the active report's client.
    void newFollowUp();

signals:
    // The user asked for the opposite of the shown "All open" value.
    void allOpenRequested(bool allOpen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncHistory();

    AppModel* model_;
    ReportFiles& files_;
    QPushButton* newReport_;
    QWidget* allOpenBox_;
    ToggleSwitch* switch_;
    QToolButton* undo_;
    QToolButton* redo_;
    QToolButton* fileButton_;
    QMenu* fileMenu_;
    bool allOpen_ = false;
};
