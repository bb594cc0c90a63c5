#include "ui/library/library_list_view.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "ui/library/library_list_model.h"
#include "ui/library/library_row_delegate.h"

LibraryListView::LibraryListView(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("libraryList"));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(false);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

int LibraryListView::reportRowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || index.data(LibraryListModel::HeadingRole).toBool()) {
        return -1;
    }
    return index.row();
}

QString LibraryListView::reportIdAt(int row) const {
    return row < 0 ? QString() : model()->index(row, 0).data(LibraryListModel::IdRole).toString();
}

void LibraryListView::mousePressEvent(QMouseEvent* event) {
    pressedId_ = event->button() == Qt::LeftButton
                     ? reportIdAt(reportRowAt(event->position().toPoint()))
                     : QString();
    event->accept();
}

// Each click of a double click counts: a second click ticks a row back or opens it once more
// (which only brings its tab forward).
void LibraryListView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void LibraryListView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const int row = event->button() == Qt::LeftButton ? reportRowAt(point) : -1;
    // Rows are matched by report, not by place: an autosave may add a row above between the
    // press and the release, and the click must not land on the report that moved under it.
    const bool sameReport = row >= 0 && !pressedId_.isEmpty() && reportIdAt(row) == pressedId_;
    pressedId_.clear();
    event->accept();
    if (sameReport) {
        // The pointer is over the row, so its tick box is showing.
        const QRect box = LibraryRowDelegate::tickBoxRect(visualRect(model()->index(row, 0)));
        emit reportClicked(row, event->modifiers(), box.adjusted(-4, -4, 4, 4).contains(point));
    }
}

// Only hover follows the pointer: no drag selection, no drag and drop.
void LibraryListView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void LibraryListView::contextMenuEvent(QContextMenuEvent* event) {
    const int row = reportRowAt(event->pos());
    if (row < 0) {
        event->ignore();
        return;
    }
    event->accept();
    emit reportMenuRequested(row, event->globalPos());
}
