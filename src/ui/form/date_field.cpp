/*
 * Turns a left click, a confirming key or a click on the calendar mark into the same
 * pickRequested() signal. The field neither opens a picker nor stores a date: whoever handles the
 * signal does so and sets the text.
 */
#include "ui/form/date_field.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/tokens.h"

namespace {

QIcon calendarIcon() {
    // 32 pixels at ratio 2 make a 16 by 16 icon, so the coordinates below run from 0 to 16.
    QPixmap pixmap(QSize(32, 32));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(tokens::kMuted), 1.4));
    painter.drawRoundedRect(QRectF(2, 3.5, 12, 10.5), 2, 2);
    painter.drawLine(QPointF(2, 6.5), QPointF(14, 6.5));
    painter.drawLine(QPointF(5.5, 2), QPointF(5.5, 4.5));
    painter.drawLine(QPointF(10.5, 2), QPointF(10.5, 4.5));
    return QIcon(pixmap);
}

}  // namespace

DateField::DateField(QWidget* parent) : QLineEdit(parent) {
    setProperty("formInput", true);
    setReadOnly(true);
    setPlaceholderText(QStringLiteral("Select date…"));
    setCursor(Qt::PointingHandCursor);
    // The mark is a button of its own inside the input and takes its own clicks, so it needs this
    // separate connection.
    QAction* calendar = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    connect(calendar, &QAction::triggered, this, &DateField::pickRequested);
}

void DateField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit pickRequested();
    }
}

void DateField::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit pickRequested();
        // Returning here keeps these keys from the base class; others, such as Tab, still reach
        // it.
        return;
    }
    QLineEdit::keyPressEvent(event);
}
