#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The bar under the library list while a selection is active: how many reports are ticked,
// "Cancel" and the red "Delete".
class LibrarySelectionBar : public QWidget {
    Q_OBJECT
public:
    explicit LibrarySelectionBar(QWidget* parent = nullptr);

    // "Tick to delete" for none, else "n selected"; "Delete" works only with something ticked
    // and while no deletion is running.
    void showCount(int ticked, bool deleting);

    QLabel* countLabel() const { return count_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* deleteButton() const { return delete_; }

signals:
    void cancelRequested();
    void deleteRequested();

private:
    QLabel* count_;
    QPushButton* cancel_;
    QPushButton* delete_;
};
