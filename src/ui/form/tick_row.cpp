/*
 * Draws a clickable row with a tick box, while a child label shows the text as rich text built
 * here. The base class turns mouse and Space into clicks, and a click leaves the tick as it is:
 * only setTicked() changes it, so the listener has to call back with the new state.
 */
#include "ui/form/tick_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/tokens.h"
#include "ui/wrapping_label.h"

namespace {

// In pixels. Box and gap together make the left margin of 27 that keeps the label clear of the
// box.
constexpr int kBox = 18;
constexpr int kGap = 9;
constexpr int kBoxTop = 2;
// Used by both the label's markup and shownText(), so the accessible name matches the visible
// words.
const QString kDash = QStringLiteral(" — ");

}  // namespace

TickRow::TickRow(QWidget* parent) : QAbstractButton(parent), label_(new WrappingLabel) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Repaints the row when the pointer enters or leaves, which the hover tint depends on.
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A narrower row wraps into more lines, so the layout must ask for the height at a given
    // width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    label_->setObjectName(QStringLiteral("tickText"));
    label_->setTextFormat(Qt::RichText);
    // The row takes every click, the text's included.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kBox + kGap, 1, 0, 1);
    row->addWidget(label_);
}

void TickRow::setTicked(bool ticked) {
    if (ticked != ticked_) {
        ticked_ = ticked;
        update();
    }
}

void TickRow::setText(const QString& text, const QString& note) {
    // The label test lets the first call through even when text and note are both empty, like the
    // initial members.
    if (text == text_ && note == note_ && !label_->text().isEmpty()) {
        return;
    }
    text_ = text;
    note_ = note;
    // The label reads rich text, so an unescaped "<" or "&" would be taken as markup.
    QString html = QStringLiteral("<p style=\"line-height:135%\">") + text.toHtmlEscaped();
    if (!note.isEmpty()) {
        html += kDash.toHtmlEscaped() +
                QStringLiteral("<span style=\"color:%1\">").arg(tokens::css(tokens::kMutedLight)) +
                note.toHtmlEscaped() + QStringLiteral("</span>");
    }
    label_->setText(html + QStringLiteral("</p>"));
    setAccessibleName(shownText());
}

QString TickRow::shownText() const {
    return note_.isEmpty() ? text_ : text_ + kDash + note_;
}

// Painted from back to front: tint, box, then focus ring. The half-pixel inset puts the ring's
// 1-pixel line on whole pixels inside the row.
void TickRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(tokens::kHoverTint));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    paintBox(painter);
    if (hasFocus()) {
        painter.setPen(QPen(QColor::fromRgba(tokens::kAccent), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
}

void TickRow::paintBox(QPainter& painter) const {
    const int x = isRightToLeft() ? width() - kBox : 0;
    // Inset by half the 1.5 outline, so the stroke stays within the 18 pixels: the rectangle runs
    // from 0.75 to 17.25 and its outline from 0 to 18.
    const QRectF box(x + 0.75, kBoxTop + 0.75, kBox - 1.5, kBox - 1.5);
    if (ticked_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(tokens::kAccent));
        painter.drawRoundedRect(box, 5, 5);
        QPainterPath check;
        check.moveTo(box.left() + 4.2, box.center().y() + 0.2);
        check.lineTo(box.left() + 7.2, box.center().y() + 3.2);
        check.lineTo(box.right() - 3.8, box.top() + 5.0);
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(check);
    } else {
        painter.setPen(QPen(QColor::fromRgba(tokens::kDivider), 1.5));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 5, 5);
    }
}
