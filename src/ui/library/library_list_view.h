#pragma once

#include <QListView>

// The scrolling list of the library panel. Rows are not selected or edited by the view itself:
// a click on a report row is reported with its keyboard modifiers and whether it hit the row's
// tick box, and the panel decides what it means; so is a request for a row's context menu.
class LibraryListView : public QListView {
    Q_OBJECT
public:
    explicit LibraryListView(QWidget* parent = nullptr);

signals:
    void reportClicked(int row, Qt::KeyboardModifiers modifiers, bool onTickBox);
    // The context menu was asked for over a report row (right click or the menu key).
    void reportMenuRequested(int row, const QPoint& globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The report row under `point`, or -1 (headings, empty space).
    int reportRowAt(const QPoint& point) const;
    // The report id of a report row; empty for -1.
    QString reportIdAt(int row) const;

    // The report under the pointer when the left button went down.
    QString pressedId_;
};
