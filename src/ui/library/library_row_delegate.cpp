/*
 * Draws one list row at a time straight from the model's roles, without calling the base class's
 * painting. sizeHint() and paint() branch on the same heading role, so the height reserved matches
 * the layout drawn. A report row is laid out from the outside in: the fill first, then the tick
 * box moves the left text edge and the "open" pill moves the right one. Title, unsaved dot and
 * second line are then fitted between those two edges. The delegate keeps no state between rows.
 */
#include "ui/library/library_row_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/library/library_list_model.h"
#include "ui/tokens.h"

namespace {

constexpr int kSideInset = 4;
constexpr int kTextInset = 12;
constexpr int kTickSize = 18;
constexpr int kDotSize = 7;

QColor accent(qreal strength) {
    QColor color = QColor::fromRgba(tokens::kAccent);
    color.setAlphaF(float(strength));
    return color;
}

// Qt takes pixel sizes as whole numbers, so fractional sizes are rounded here: 13.5 becomes 14 and
// 10.5 becomes 11.
QFont pixelFont(const QFont& base, qreal pixels, QFont::Weight weight) {
    QFont font = base;
    font.setPixelSize(qRound(pixels));
    font.setWeight(weight);
    return font;
}

void paintTickBox(QPainter* painter, const QRect& box, bool ticked) {
    // The inset is half of the 1.5 px outline, which keeps the whole stroke inside the 18 px box.
    // The ticked form uses the same frame, so the box does not change size when ticked.
    const QRectF frame = QRectF(box).adjusted(0.75, 0.75, -0.75, -0.75);
    if (ticked) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(tokens::kAccent));
        painter->drawRoundedRect(frame, 5, 5);
        painter->setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF o = frame.topLeft();
        painter->drawPolyline(
            QPolygonF({o + QPointF(4.5, 8.8), o + QPointF(7.3, 11.6), o + QPointF(12.2, 5.6)}));
        return;
    }
    painter->setPen(QPen(QColor::fromRgba(tokens::kMutedLight), 1.5));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(frame, 5, 5);
}

// The "open" pill at the right end of `row`; returns its left edge.
int paintOpenPill(QPainter* painter, const QRect& row, const QFont& base) {
    const QFont font = pixelFont(base, 10.5, QFont::DemiBold);
    const QString word = QStringLiteral("open");
    const int width = QFontMetrics(font).horizontalAdvance(word) + 14;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: the pill's own last
    // column then lies exactly kTextInset left of the row's last column.
    const QRect pill(row.right() - kTextInset - width + 1, row.center().y() - 9, width, 18);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xEF, 0xEA, 0xFB));
    painter->drawRoundedRect(pill, 9, 9);
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(tokens::kAccent));
    painter->drawText(pill, Qt::AlignCenter, word);
    return pill.left();
}

}  // namespace

// Expects the full item rectangle, not the inset one paintReport() draws its fill in, because it
// adds kSideInset itself. For a 52 px row at the origin the centre is y = 25, so the box covers y
// 17 to 34, with 17 px free above and below, and x 12 to 29.
QRect LibraryRowDelegate::tickBoxRect(const QRect& row) {
    return QRect(row.left() + kSideInset + 8, row.center().y() - kTickSize / 2 + 1, kTickSize,
                 kTickSize);
}

QSize LibraryRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const bool heading = index.data(LibraryListModel::HeadingRole).toBool();
    return QSize(option.rect.width(), heading ? kHeadingHeight : kRowHeight);
}

void LibraryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The view paints its rows with a shared painter, so pens, brushes, fonts and hints set for
    // this row must not leak into the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(LibraryListModel::HeadingRole).toBool()) {
        paintHeading(painter, option, index);
    } else {
        paintReport(painter, option, index);
    }
    painter->restore();
}

void LibraryRowDelegate::paintHeading(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QFont font = pixelFont(option.font, 11, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(tokens::kMutedLight));
    const QRect text = option.rect.adjusted(kSideInset + 8, 0, -kSideInset, -6);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                      index.data(Qt::DisplayRole).toString());
}

void LibraryRowDelegate::paintReport(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const bool ticked = index.data(LibraryListModel::TickedRole).toBool();
    const bool current = index.data(LibraryListModel::CurrentRole).toBool();
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QRect row = option.rect.adjusted(kSideInset, 1, -kSideInset, -1);

    // The first match wins: a ticked row keeps the stronger tint even when it is also current or
    // under the mouse. The transparent fallback has alpha 0 and skips the drawing below.
    const QColor fill = ticked    ? accent(0.12)
                        : current ? accent(0.07)
                        : hovered ? QColor::fromRgba(tokens::kHoverTint)
                                  : QColor(Qt::transparent);
    if (fill.alpha() > 0) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(row, 10, 10);
    }

    int textLeft = row.left() + kTextInset;
    // Hovering alone brings up the box, even with no selection active. The text then starts
    // further right: in an item at x = 0 it moves from 16 to 40, which leaves 10 px after the box.
    if (hovered || index.data(LibraryListModel::SelectionActiveRole).toBool()) {
        const QRect box = tickBoxRect(option.rect);
        paintTickBox(painter, box, ticked);
        textLeft = box.right() + 11;
    }
    int textRight = row.right() - kTextInset;
    // Cutting textRight here shortens both text lines, so neither the title nor the second line
    // can run under the pill.
    if (index.data(LibraryListModel::OpenRole).toBool()) {
        textRight = paintOpenPill(painter, row, option.font) - 8;
    }

    const bool unsaved = index.data(LibraryListModel::UnsavedRole).toBool();
    const QFont titleFont = pixelFont(option.font, 13.5, current ? QFont::DemiBold : QFont::Normal);
    const QFontMetrics titleMetrics(titleFont);
    // The dot follows the title, so its 7 px and the 6 px gap are set aside before eliding. In a
    // very narrow row the room can turn negative, which is why it is raised to 0 below.
    const int titleRoom = textRight - textLeft - (unsaved ? kDotSize + 6 : 0);
    const QString title = titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                  Qt::ElideRight, qMax(0, titleRoom));
    const int titleBaseline = row.top() + 8 + titleMetrics.ascent();
    painter->setFont(titleFont);
    painter->setPen(QColor::fromRgba(tokens::kInk));
    painter->drawText(QPoint(textLeft, titleBaseline), title);
    if (unsaved) {
        // Measured from the elided title, so the dot sits right after the text actually drawn.
        const int dotLeft = textLeft + titleMetrics.horizontalAdvance(title) + 6;
        // Centres the dot at about half the height of a lowercase letter above the baseline.
        const int dotTop = titleBaseline - titleMetrics.xHeight() / 2 - kDotSize / 2 - 1;
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(tokens::kSecondAccent));
        painter->drawEllipse(QRect(dotLeft, dotTop, kDotSize, kDotSize));
    }

    const QFont timeFont = pixelFont(option.font, 11.5, QFont::Normal);
    painter->setFont(timeFont);
    painter->setPen(QColor::fromRgba(tokens::kMuted));
    // Both baselines come from font metrics, so the second line stays 3 px below the title's
    // descent whatever the font.
    const int timeBaseline =
        titleBaseline + titleMetrics.descent() + 3 + QFontMetrics(timeFont).ascent();
    // The creation time, then what tells this report from others of the same patient.
    QString second = index.data(LibraryListModel::TimeLabelRole).toString();
    const QString details = index.data(LibraryListModel::DetailsRole).toString();
    if (!details.isEmpty()) {
        second += QStringLiteral(" · ") + details;
    }
    painter->drawText(
        QPoint(textLeft, timeBaseline),
        QFontMetrics(timeFont).elidedText(second, Qt::ElideRight, qMax(0, textRight - textLeft)));
}
