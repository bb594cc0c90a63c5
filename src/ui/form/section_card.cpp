/*
 * Puts a clickable header above a body widget made by the caller. The event filter turns a
 * left-button release on the header into toggleRequested(), and nothing changes until the owner
 * answers with setOpen(). setOpen() and setCount() return early when the card already shows what
 * they are given, so repeating a call costs little.
 */
#include "ui/form/section_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/tokens.h"
#include "ui/wrapping_label.h"

namespace {

// The header's arrow: a chevron pointing up (open) or down (closed).
QPixmap chevron(bool up, qreal ratio) {
    const QSizeF size(14, 14);
    // At a ratio of 2 the pixmap has 28 by 28 pixels but is still painted in 14 by 14 coordinates,
    // which keeps the arrow sharp.
    QPixmap pixmap((size * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(QColor::fromRgba(tokens::kMuted), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    // y grows downwards: the open arrow has its ends at 9 and its point at 5, above them.
    const qreal top = up ? 9 : 5;
    const qreal bottom = up ? 5 : 9;
    path.moveTo(3, top);
    path.lineTo(7, bottom);
    path.lineTo(11, top);
    painter.drawPath(path);
    return pixmap;
}

}  // namespace

SectionCard::SectionCard(const QString& title, QWidget* body, QWidget* parent)
    : QFrame(parent),
      title_(title),
      header_(new QWidget),
      count_(new QLabel),
      arrow_(new QLabel),
      body_(body) {
    setObjectName(QStringLiteral("sectionCard"));
    header_->setObjectName(QStringLiteral("sectionHeader"));
    header_->setCursor(Qt::PointingHandCursor);
    // The header is a plain QWidget without a click signal, so its mouse events are watched from
    // here.
    header_->installEventFilter(this);
    auto* titleLabel = new WrappingLabel(title);
    titleLabel->setObjectName(QStringLiteral("sectionTitle"));
    // A long title wraps in a narrow column instead of widening the form beyond it.
    count_->setObjectName(QStringLiteral("sectionCount"));
    count_->hide();

    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(18, 14, 16, 14);
    row->setSpacing(8);
    row->addWidget(titleLabel);
    row->addWidget(count_);
    row->addStretch(1);
    row->addWidget(arrow_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(body_);
    body_->setContentsMargins(18, 0, 18, 16);
    setOpen(false);
    // setOpen(false) returns before drawing the arrow if the body was already hidden, so the arrow
    // is set here in any case.
    arrow_->setPixmap(chevron(false, devicePixelRatioF()));
}

void SectionCard::setOpen(bool open) {
    // open_ starts as false, so the body's own state is checked too; otherwise the constructor's
    // first call would leave it showing. isHidden() is used because isVisible() is also false
    // whenever a parent is hidden.
    if (open == open_ && body_->isHidden() == !open) {
        return;
    }
    open_ = open;
    body_->setVisible(open);
    arrow_->setPixmap(chevron(open, devicePixelRatioF()));
}

void SectionCard::setCount(const SectionHeaderCount& count) {
    if (count == shownCount_ && count_->isHidden() == count.text.isEmpty()) {
        return;
    }
    shownCount_ = count;
    count_->setText(count.text);
    count_->setVisible(!count.text.isEmpty());
    // A count without a colour is grey at normal weight; a coloured one is semi-bold.
    const QRgb color = count.color.value_or(tokens::kMutedLight);
    count_->setStyleSheet(
        QStringLiteral("color: %1; font-weight: %2;")
            .arg(tokens::css(color), count.color ? QStringLiteral("600") : QStringLiteral("400")));
}

bool SectionCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The header still gets the release when the pointer was dragged off it, and that does not
        // count as a click.
        if (mouse->button() == Qt::LeftButton && header_->rect().contains(mouse->pos())) {
            emit toggleRequested(!open_);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
