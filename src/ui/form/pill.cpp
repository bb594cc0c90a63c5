/*
 * Paints a rounded label by hand and splits its mouse and key input between two requests: the
 * button's ordinary click and removeRequested(). The setters store a value and ask for a repaint,
 * and for a new layout as well when the width depends on it. The size hints and the cutting of the
 * label share padding(), while painting and hit testing share removeMarkRect(), so what is drawn
 * stays in step with what is measured and clicked. A press on the mark is remembered in
 * pressedOnMark_ until the release.
 */
#include "ui/form/pill.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/tokens.h"

namespace {

// Start and end follow the layout direction: in a right-to-left layout the start is the right
// edge.
constexpr int kStartPadding = 13;
constexpr int kEndPadding = 13;
constexpr int kEndPaddingWithMark = 7;
constexpr int kVerticalPadding = 6;
constexpr int kMark = 17;
constexpr int kMarkGap = 7;
constexpr QRgb kUnselectedFill = 0xFFF2F0FA;

}  // namespace

Pill::Pill(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    QFont pillFont = font();
    pillFont.setPixelSize(12);
    setFont(pillFont);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // As wide as its label when there is room; a label longer than the row ends in an ellipsis.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setLabel(text);
}

void Pill::setLabel(const QString& label) {
    if (label != label_) {
        label_ = label;
        setAccessibleName(label);
        updateGeometry();
        update();
    }
}

void Pill::setSelected(bool selected) {
    if (selected != selected_) {
        selected_ = selected;
        update();
    }
}

void Pill::setRemovable(bool removable) {
    if (removable != removable_) {
        removable_ = removable;
        updateGeometry();
        update();
    }
}

// With the mark this is 13 + 7 + 17 + 7 = 44 pixels, without it 13 + 13 = 26.
int Pill::padding() const {
    return kStartPadding + (removable_ ? kMarkGap + kMark + kEndPaddingWithMark : kEndPadding);
}

QSize Pill::sizeHint() const {
    const QFontMetrics metrics(font());
    // The mark's height counts even when there is no mark, so the pill keeps its height when
    // setRemovable() changes.
    const int height = std::max(metrics.height(), kMark) + 2 * kVerticalPadding;
    return QSize(padding() + metrics.horizontalAdvance(label_), height);
}

QSize Pill::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const int shortest = metrics.horizontalAdvance(QStringLiteral("…"));
    // A label narrower than the ellipsis needs just its own width, and an empty one needs none.
    return QSize(padding() + std::min(shortest, metrics.horizontalAdvance(label_)),
                 sizeHint().height());
}

QRect Pill::removeMarkRect() const {
    if (!removable_) {
        return {};
    }
    // In a left-to-right pill 100 wide, x is 100 - 7 - 17 = 76, which leaves 7 pixels after the
    // mark; mirrored, the mark starts at 7.
    const int x = isRightToLeft() ? kEndPaddingWithMark : width() - kEndPaddingWithMark - kMark;
    return QRect(x, (height() - kMark) / 2, kMark, kMark);
}

void Pill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels and keeps it inside the
    // widget.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = shape.height() / 2;
    if (selected_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(tokens::kAccent));
    } else {
        const bool hovered = underMouse() || hasFocus();
        painter.setPen(QPen(QColor::fromRgba(hovered ? tokens::kAccent : tokens::kDivider), 1));
        painter.setBrush(QColor::fromRgba(hovered ? tokens::kHoverTint : kUnselectedFill));
    }
    painter.drawRoundedRect(shape, radius, radius);
    // A selected pill has no outline to recolour, so keyboard focus shows as a white ring inside
    // the fill.
    if (selected_ && hasFocus()) {
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shape.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
    }
    const QFontMetrics metrics(font());
    // Cut only when the pill is narrower than its label needs: elidedText measures finer than
    // the whole pixels the pill was sized in.
    const QString shown = width() < sizeHint().width()
                              ? metrics.elidedText(label_, Qt::ElideRight, width() - padding())
                              : label_;
    const int textWidth = metrics.horizontalAdvance(shown);
    // The text is placed by hand for both directions, and its rectangle is exactly as wide as the
    // text.
    const int x = isRightToLeft() ? width() - kStartPadding - textWidth : kStartPadding;
    painter.setPen(selected_ ? QColor(Qt::white) : QColor::fromRgba(tokens::kInk));
    painter.drawText(QRect(x, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, shown);
    if (removable_) {
        paintRemoveMark(painter);
    }
}

void Pill::paintRemoveMark(QPainter& painter) const {
    const QRectF mark = QRectF(removeMarkRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor sign = selected_ ? QColor(Qt::white) : QColor::fromRgba(tokens::kMuted);
    QColor ring = sign;
    ring.setAlphaF(0.18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    painter.drawEllipse(mark);
    // A close sign about ten points across the mark's middle.
    const qreal half = 3.2;
    const QPointF c = mark.center();
    painter.setPen(QPen(sign, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(c.x() - half, c.y() - half), QPointF(c.x() + half, c.y() + half));
    painter.drawLine(QPointF(c.x() - half, c.y() + half), QPointF(c.x() + half, c.y() - half));
}

void Pill::mousePressEvent(QMouseEvent* event) {
    pressedOnMark_ =
        event->button() == Qt::LeftButton && removeMarkRect().contains(event->position().toPoint());
    // The base class never sees this press, so a click on the mark does not also count as a click
    // on the pill.
    if (pressedOnMark_) {
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void Pill::mouseReleaseEvent(QMouseEvent* event) {
    if (pressedOnMark_) {
        // The flag is cleared before the signal goes out, and nothing in the pill is touched after
        // it. A release outside the mark cancels the removal, and the base class is not told of
        // that release either.
        pressedOnMark_ = false;
        event->accept();
        if (removeMarkRect().contains(event->position().toPoint())) {
            emit removeRequested();
        }
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void Pill::keyPressEvent(QKeyEvent* event) {
    if (removable_ && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        emit removeRequested();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
