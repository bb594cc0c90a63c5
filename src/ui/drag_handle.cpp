/*
 * Draws the grip and turns a left-button drag into horizontal steps, each measured from the last
 * position seen, so that they add up to the whole movement: going from 500 to 503 to 501 reports 3
 * and then -2.
 */
#include "ui/drag_handle.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/tokens.h"

DragHandle::DragHandle(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    setCursor(Qt::SplitHCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void DragHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(hovered_ || dragging_ ? tokens::kAccent : tokens::kDivider));
    const QRectF grip(width() / 2.0 - 1.5, height() / 2.0 - 18, 3, 36);
    painter.drawRoundedRect(grip, 1.5, 1.5);
}

void DragHandle::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    dragging_ = true;
    // Global coordinates stay steady even if the handle itself moves in answer to the drag; local
    // ones would shift with it.
    lastX_ = event->globalPosition().x();
    update();
}

void DragHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        return;
    }
    const double x = event->globalPosition().x();
    const double dx = x - lastX_;
    lastX_ = x;
    if (dx != 0) {
        emit dragged(dx);
    }
}

void DragHandle::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
    update();
}

// Qt delivers the second press here instead of to mousePressEvent(), so it starts no drag.
void DragHandle::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit resetRequested();
    }
}

void DragHandle::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void DragHandle::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}
