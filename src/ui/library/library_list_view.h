#pragma once

#include <QListView>

// The scrolling list of the library panel. Rows are not selected or edited by the view itself:
// a click on a report row is reported with its keyboard modifiers and whether it hit the row's
// tick box, and the panel decides what it means.
class LibraryListView : public QListView {
    Q_OBJECT
public:
    explicit LibraryListView(QWidget* parent = nullptr);

signals:
    void reportClicked(int row, Qt::KeyboardModifiers modifiers, bool onTickBox);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The report row under `point`, or -1 (headings, empty space).
    int reportRowAt(const QPoint& point) const;

    int pressedRow_ = -1;
};
