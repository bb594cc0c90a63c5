/*
 * Lays out and paints one tab, and turns clicks on it into signals. Text and the dot are set
 * straight on the child widgets, while whatever depends on active_ and hovered_ goes through
 * refresh(), which restyles the title, shows or hides the close button and asks for a repaint. A
 * press only emits a signal; the active look follows with the next setDocument().
 */
#include "ui/document_tab.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/elided_label.h"
#include "ui/tokens.h"

namespace {

// At a ratio of 2 the 36 pixels span 18 logical units, so the strokes from 5.5 to 12.5 cross in
// the icon's centre at 9.
QIcon closeIcon() {
    QPixmap pixmap(QSize(36, 36));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(tokens::kMuted), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 5.5), QPointF(5.5, 12.5));
    return QIcon(pixmap);
}

}  // namespace

DocumentTab::DocumentTab(QWidget* parent)
    : QWidget(parent),
      title_(new ElidedLabel),
      detail_(new ElidedLabel),
      dot_(new QWidget),
      close_(new QToolButton) {
    setCursor(Qt::PointingHandCursor);
    title_->setMaximumWidth(kTitleMaxWidth);
    detail_->setMaximumWidth(kTitleMaxWidth);
    QFont small = detail_->font();
    small.setPixelSize(10);
    detail_->setFont(small);
    detail_->setStyleSheet(QStringLiteral("color: %1;").arg(tokens::css(tokens::kMuted)));
    detail_->hide();
    dot_->setFixedSize(5, 5);
    dot_->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                            .arg(tokens::css(tokens::kSecondAccent)));
    // Unlike the close button, a hidden dot gives up its place.
    QSizePolicy keep = dot_->sizePolicy();
    keep.setRetainSizeWhenHidden(false);
    dot_->setSizePolicy(keep);

    close_->setFixedSize(18, 18);
    close_->setIcon(closeIcon());
    close_->setIconSize(QSize(18, 18));
    close_->setToolTip(QStringLiteral("Close"));
    close_->setStyleSheet(
        QStringLiteral("QToolButton { border: none; border-radius: 9px;"
                       " background: transparent; }"
                       "QToolButton:hover { background: #DDD5F0; }"));
    // A hidden button keeps its 18 px, so the tab's width stays the same as the pointer comes and
    // goes.
    QSizePolicy retain = close_->sizePolicy();
    retain.setRetainSizeWhenHidden(true);
    close_->setSizePolicy(retain);
    connect(close_, &QToolButton::clicked, this, &DocumentTab::closeRequested);

    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addStretch(1);
    lines->addWidget(title_);
    lines->addWidget(detail_);
    lines->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 6, 0);
    row->setSpacing(6);
    row->addLayout(lines);
    row->addWidget(dot_, 0, Qt::AlignVCenter);
    row->addWidget(close_, 0, Qt::AlignVCenter);
    // setDocument() refreshes only when the active state changes, so a new inactive tab needs this
    // call to start with its close button hidden.
    refresh();
}

void DocumentTab::setDocument(const QString& title, const QString& detail, const QString& hover,
                              bool dirty, bool active) {
    title_->setFullText(title);
    detail_->setFullText(detail);
    detail_->setVisible(!detail.isEmpty());
    setToolTip(hover);
    dot_->setVisible(dirty);
    if (active != active_) {
        active_ = active;
        refresh();
    }
}

void DocumentTab::refresh() {
    title_->setSelected(active_);
    title_->setStyleSheet(
        QStringLiteral("color: %1;").arg(tokens::css(active_ ? tokens::kInk : tokens::kMuted)));
    close_->setVisible(active_ || hovered_);
    update();
}

void DocumentTab::paintEvent(QPaintEvent*) {
    if (!active_ && !hovered_) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    const double r = 9;
    QPainterPath path;
    // For a 100 by 30 tab the outline runs up from (0, 30) to (0, 9), curves to (9, 0), crosses to
    // (91, 0), curves to (100, 9) and drops to (100, 30); the bottom corners stay square.
    path.moveTo(box.bottomLeft());
    path.lineTo(box.left(), box.top() + r);
    path.quadTo(box.topLeft(), QPointF(box.left() + r, box.top()));
    path.lineTo(box.right() - r, box.top());
    path.quadTo(box.topRight(), QPointF(box.right(), box.top() + r));
    path.lineTo(box.bottomRight());
    path.closeSubpath();
    p.fillPath(path, QColor::fromRgba(active_ ? tokens::kCanvas : tokens::kHoverTint));
}

void DocumentTab::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit activated();
    }
}

void DocumentTab::enterEvent(QEnterEvent*) {
    hovered_ = true;
    refresh();
}

// Moving onto the close button, a child widget, sends the tab no leave event, so the button does
// not vanish under the pointer.
void DocumentTab::leaveEvent(QEvent*) {
    hovered_ = false;
    refresh();
}
