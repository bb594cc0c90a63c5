/*
 * Paints a pill holding a mark and a short text, both chosen from one state value. setState stores
 * the state and asks for a repaint; text and color then derive what paintEvent draws. The size
 * hint reserves room for the longest text, so the pill changes width inside a widget whose own
 * size stays put.
 */
#include "ui/form/status_badge.h"

#include <QPainter>

#include "ui/form/state_mark.h"
#include "ui/tokens.h"

namespace {

constexpr int kMark = 12;
constexpr int kPadding = 8;
constexpr int kGap = 4;

// Measuring and painting both take their font from here; a different font in either would make the
// reserved width wrong.
QFont badgeFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace

StatusBadge::StatusBadge(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString StatusBadge::text() const {
    switch (state_) {
        case State::complete:
            return QStringLiteral("Complete");
        case State::selectRegions:
            return QStringLiteral("Select regions");
        case State::selectLevel:
            break;
    }
    // Reached for selectLevel, whose case only breaks, so the function returns a text on every
    // path.
    return QStringLiteral("Select level");
}

void StatusBadge::setState(State state) {
    if (state != state_) {
        state_ = state;
        // A repaint is enough, since the size hint does not depend on the state.
        update();
    }
}

QColor StatusBadge::color() const {
    return QColor::fromRgba(state_ == State::complete ? tokens::kSuccess : tokens::kWarning);
}

int StatusBadge::widestText() const {
    const QFontMetrics metrics(badgeFont(font()));
    int widest = 0;
    // These repeat the strings of text(); a longer text added there but not here would not fit the
    // reserved width.
    for (const char* text : {"Complete", "Select regions", "Select level"}) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(text)));
    }
    return widest;
}

QSize StatusBadge::sizeHint() const {
    return QSize(kPadding + kMark + kGap + widestText() + kPadding, 22);
}

void StatusBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = badgeFont(this->font());
    const int textWidth = QFontMetrics(font).horizontalAdvance(text());
    // The width for the current text, not the widest: a 50 pixel text gives 8 + 12 + 4 + 50 + 8 =
    // 82.
    const int pillWidth = kPadding + kMark + kGap + textWidth + kPadding;
    // Drawn against the end of the space it holds, where the card's header ends.
    const QRectF pill(width() - pillWidth + 0.5, 0.5, pillWidth - 1, height() - 1);
    QColor fill = color();
    fill.setAlphaF(0.10);
    QColor border = color();
    border.setAlphaF(0.45);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    const StateMark::Kind mark =
        state_ == State::complete ? StateMark::Kind::check : StateMark::Kind::error;
    const QPointF markAt(pill.left() + kPadding, (height() - kMark) / 2.0);
    painter.drawPixmap(markAt, StateMark::pixmap(mark, color(), kMark, devicePixelRatioF()));
    painter.setFont(font);
    painter.setPen(color());
    painter.drawText(QRectF(markAt.x() + kMark + kGap, 0, textWidth + 1, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}
