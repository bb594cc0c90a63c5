/*
 * Draws a message card and runs its arrival, rest, drag and departure. Movement goes through
 * setPose(), which stores the offset, sets the effect's opacity and lets place() position the
 * card, so animation and mouse handlers share one state. The timer, the action button and a long
 * enough swipe end in leave(), which plays the way out once; remove() then hides the card and
 * schedules its deletion. Nothing is timed or shown until present() is called.
 */
#include "ui/toast.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "ui/fading_shadow_effect.h"
#include "ui/tokens.h"

namespace {

QRgb kindColor(ToastKind kind) {
    switch (kind) {
        case ToastKind::success:
            return tokens::kSuccess;
        case ToastKind::info:
            return tokens::kAccent;
        case ToastKind::error:
            return tokens::kError;
    }
    return tokens::kSuccess;
}

// A 22 px tinted circle with the kind's 14 px glyph.
QPixmap kindIcon(ToastKind kind, qreal dpr) {
    // The pixmap is sized in physical pixels, 33 by 33 at a ratio of 1.5. The ratio is set before
    // the painter opens, so the drawing below stays in logical units from 0 to 22.
    QPixmap pixmap(QSize(22, 22) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor color = QColor::fromRgba(kindColor(kind));
    QColor tint = color;
    tint.setAlphaF(0.13f);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawEllipse(QRectF(0, 0, 22, 22));
    p.translate(4, 4);  // the 14 px glyph box
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
        case ToastKind::success:
            p.drawEllipse(QRectF(1, 1, 12, 12));
            p.drawPolyline(QPolygonF({{4.2, 7.2}, {6.2, 9.2}, {9.8, 5.2}}));
            break;
        case ToastKind::info: {
            const QRectF arc(1.5, 1.5, 11, 11);
            // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arcs
            // run from 20° to 160° and from 200° to 340°, and the polylines put arrowheads by the
            // gaps.
            p.drawArc(arc, 20 * 16, 140 * 16);
            p.drawArc(arc, 200 * 16, 140 * 16);
            p.drawPolyline(QPolygonF({{1.6, 3.6}, {2.3, 5.8}, {4.6, 5.2}}));
            p.drawPolyline(QPolygonF({{12.4, 10.4}, {11.7, 8.2}, {9.4, 8.8}}));
            break;
        }
        case ToastKind::error:
            p.drawEllipse(QRectF(1, 1, 12, 12));
            p.drawLine(QPointF(7, 4), QPointF(7, 8));
            p.setBrush(color);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(7, 10.3), 0.9, 0.9);
            break;
    }
    return pixmap;
}

}  // namespace

Toast::Toast(const QString& message, ToastKind kind, bool animated, const TimerSource& timers,
             QWidget* parent, const ToastAction& action)
    : QWidget(parent),
      kind_(kind),
      animated_(animated),
      text_(new QLabel(message)),
      effect_(new FadingShadowEffect(this)),
      timer_(timers.singleShot(durationMs(kind), [this] { leave(); })) {
    setObjectName(QStringLiteral("toast"));
    // A QWidget subclass needs this attribute to paint the background and border from its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#toast { background: #FEFEFF; border: 1px solid #E3DBF6;"
                       " border-radius: 18px; }"));
    effect_->setBlurRadius(28);
    effect_->setOffset(0, 6);
    effect_->setColor(QColor(23, 23, 28, 40));
    setGraphicsEffect(effect_);

    auto* icon = new QLabel;
    icon->setPixmap(kindIcon(kind, devicePixelRatioF()));
    icon->setFixedSize(22, 22);
    text_->setWordWrap(true);
    // A message holding markup such as "<b>" is shown as typed.
    text_->setTextFormat(Qt::PlainText);
    QFont font = text_->font();
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    text_->setFont(font);
    text_->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(tokens::css(tokens::kInk)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 18, 12);
    row->setSpacing(10);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    if (action.run) {
        action_ = new QPushButton(action.text);
        action_->setProperty("variant", QStringLiteral("text"));
        action_->setCursor(Qt::PointingHandCursor);
        // Copies the function, since `action` is a reference that may be gone by the time of the
        // click.
        connect(action_, &QPushButton::clicked, this, [this, run = action.run] {
            run();
            leave();
        });
        row->addWidget(action_, 0, Qt::AlignVCenter);
    }

    motion_.setStartValue(0.0);
    motion_.setEndValue(1.0);
    motion_.setDuration(kMotionMs);
    // t runs from 0 to 1 with the easing applied. When t is 0.5 in an arrival, the offset is 18 +
    // (0 - 18) * 0.5 = 9 pixels and the opacity 0.5.
    connect(&motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const qreal t = value.toReal();
        setPose({from_.offset + (to_.offset - from_.offset) * t,
                 from_.opacity + (to_.opacity - from_.opacity) * t});
    });
    // An arrival finishes too, hence the test. Stopping the motion midway does not emit finished.
    connect(&motion_, &QVariantAnimation::finished, this, [this] {
        if (leaving_) {
            remove();
        }
    });
}

QString Toast::message() const {
    return text_->text();
}

int Toast::durationMs(ToastKind kind) {
    switch (kind) {
        case ToastKind::success:
            return 3200;
        case ToastKind::info:
            return 1200;
        case ToastKind::error:
            return 6000;
    }
    return 3200;
}

qreal Toast::opacity() const {
    return effect_->opacity();
}

void Toast::present() {
    // The duration includes the arrival: a success card starts to leave 3200 ms from here, 220 of
    // them spent sliding in. Either branch sets a pose before show(), so the card first appears in
    // the right place.
    timer_->start();
    if (animated_) {
        moveBetween({kSlide, 0}, {0, 1}, QEasingCurve::OutCubic);
    } else {
        setPose({0, 1});
    }
    show();
}

void Toast::remove() {
    timer_->stop();
    motion_.stop();
    hide();
    // Deferred, because this can run inside the card's own animation signal or timer callback.
    deleteLater();
}

// Needs a parent. In a host of 1000 by 700, a card 46 high gets width 460, x 270 and y 700 - 50 -
// 46 = 604; in a host 400 wide it shrinks to 368 at x 16. The height follows from the width
// because the message wraps.
QRect Toast::restingGeometry() const {
    const QWidget* host = parentWidget();
    const int width = qMin(kMaxWidth, host->width() - 2 * kSideMargin);
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    return {(host->width() - width) / 2, host->height() - kBottomMargin - height, width, height};
}

void Toast::place() {
    setGeometry(restingGeometry().translated(0, qRound(offset_)));
    raise();
}

void Toast::moveBetween(Pose from, Pose to, QEasingCurve::Type easing) {
    // Stopped before the end points change, so the old motion cannot run on between the new ones.
    motion_.stop();
    from_ = from;
    to_ = to;
    motion_.setEasingCurve(easing);
    setPose(from);
    motion_.start();
}

void Toast::setPose(Pose pose) {
    offset_ = pose.offset;
    effect_->setOpacity(pose.opacity);
    place();
}

void Toast::leave() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    timer_->stop();
    if (!animated_) {
        remove();
        return;
    }
    // Leaves from wherever the card is: dragged down by 20 pixels, it goes on to 38.
    moveBetween({offset_, opacity()}, {offset_ + kSlide, 0}, QEasingCurve::InCubic);
}

void Toast::mousePressEvent(QMouseEvent* event) {
    if (leaving_) {
        return;
    }
    // The finger takes over from an arrival still under way.
    motion_.stop();
    setPose({0, 1});
    pressed_ = true;
    // Global coordinates, because the card moves under the pointer and local ones would shift with
    // it.
    pressAt_ = event->globalPosition().toPoint();
}

void Toast::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    // Clamped at 0, so an upward drag does not lift the card above its resting place.
    setPose({qreal(qMax(0, event->globalPosition().toPoint().y() - pressAt_.y())), 1});
}

// The third is an integer division: for a card 46 high it is 15, so a swipe of 16 pixels dismisses
// and one of 15 snaps back.
void Toast::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    // A downward swipe of a third of the card's height sends it away; less snaps it back.
    if (event->globalPosition().toPoint().y() - pressAt_.y() > height() / 3) {
        leave();
    } else {
        setPose({0, 1});
    }
}
