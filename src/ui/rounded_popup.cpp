#include "ui/rounded_popup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPainterPath>
#include <QRegion>

void RoundedPopup::apply(QComboBox* combo, int radius) {
    // The list's window, created here if it does not exist yet; it lives as long as the combo.
    QWidget* popup = combo->view()->window();
    new RoundedPopup(popup, radius);
}

RoundedPopup::RoundedPopup(QWidget* popup, int radius) : QObject(popup), radius_(radius) {
    popup->installEventFilter(this);
}

bool RoundedPopup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        auto* popup = static_cast<QWidget*>(watched);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(popup->rect()), radius_, radius_);
        popup->setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
    return QObject::eventFilter(watched, event);
}
