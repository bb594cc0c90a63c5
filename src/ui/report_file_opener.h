#pragma once

#include <QObject>
#include <QStringList>

class AppModel;
class QWidget;
class ReportFiles;

// Opens report files named from outside the window (the program's command line, or a second
// start of the program handing its files over) as new documents, one after another in the order
// given. Like an import, nothing is written back to a file; unlike an import, a file that cannot
// be read shows its error toast on its own and the files after it still open.
class ReportFileOpener : public QObject {
    Q_OBJECT
public:
    // Toasts show in the window of `toastContext`.
    ReportFileOpener(AppModel* model, ReportFiles& files, QWidget* toastContext);

    // Queues the files behind those still being opened.
    void open(const QStringList& paths);

private:
    void openNext();

    AppModel* model_;
    ReportFiles& files_;
    QWidget* toastContext_;
    QStringList waiting_;
    bool reading_ = false;
};
