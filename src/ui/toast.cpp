#include "ui/toast.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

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

Toast::Toast(const QString& message, ToastKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind), text_(new QLabel(message)) {
    setObjectName(QStringLiteral("toast"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#toast { background: #FEFEFF; border: 1px solid #E3DBF6;"
                       " border-radius: 18px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(23, 23, 28, 40));
    setGraphicsEffect(shadow);

    auto* icon = new QLabel;
    icon->setPixmap(kindIcon(kind, devicePixelRatioF()));
    icon->setFixedSize(22, 22);
    text_->setWordWrap(true);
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

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Toast::dismiss);
    timer_.start(durationMs(kind));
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

void Toast::place() {
    const QWidget* host = parentWidget();
    const int width = qMin(kMaxWidth, host->width() - 2 * kSideMargin);
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    setGeometry((host->width() - width) / 2, host->height() - kBottomMargin - height, width,
                height);
    raise();
}

void Toast::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    pressAt_ = event->globalPosition().toPoint();
}

void Toast::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    const int drop = qMax(0, event->globalPosition().toPoint().y() - pressAt_.y());
    place();
    move(x(), y() + drop);
}

void Toast::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    // A downward swipe of a third of the card's height sends it away; less snaps it back.
    if (event->globalPosition().toPoint().y() - pressAt_.y() > height() / 3) {
        dismiss();
    } else {
        place();
    }
}

void Toast::dismiss() {
    timer_.stop();
    hide();
    emit dismissed();
    deleteLater();
}
