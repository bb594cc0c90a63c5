/*
 * A checkable button that paints itself as a track with a round knob, placed right when checked
 * and left when not.
 */
#include "ui/toggle_switch.h"

#include <QPainter>

#include "ui/tokens.h"

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 2, -1, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(isChecked() ? tokens::kAccent : 0xFFCFC8E3));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // At 30 by 18 the track is 28 by 14 and the knob 10 wide, with x 3 when off and 29 - 2 - 10 =
    // 17 when on.
    const qreal d = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - d : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, d, d));
}
