/*
 * Derives the text, colour and shape of a score change from the sign of one stored integer, so the
 * three agree.
 */
#include "report/change_mark.h"

#include <QPainterPath>

#include "layout/graphic_box.h"
#include "report/hex_color.h"

namespace {
constexpr quint32 kRise = 0x2E7D5B;
constexpr quint32 kFall = 0xB3402F;
constexpr quint32 kSame = 0x7C8090;
}  // namespace

QString ChangeMark::signedText() const {
    if (change_ > 0) {
        return QLatin1Char('+') + QString::number(change_);
    }
    if (change_ < 0) {
        // Negating first keeps QString::number from adding its own hyphen: -3 becomes "3" behind
        // the minus sign.
        return QChar(0x2212) + QString::number(-change_);
    }
    return QStringLiteral("0");
}

QColor ChangeMark::color() const {
    return hexColor(change_ > 0 ? kRise : change_ < 0 ? kFall : kSame);
}

BoxPtr ChangeMark::box(qreal size) const {
    // Copies go into the closure instead of `this`, so painting does not depend on this ChangeMark
    // still existing.
    const int change = change_;
    const QColor tint = color();
    return std::make_shared<GraphicBox>(QSizeF(size, size), [change, tint](GraphicCanvas& canvas) {
        const qreal s = canvas.size().width();
        QPainterPath mark;
        if (change > 0) {
            mark.moveTo(0, s * 0.15);
            mark.lineTo(s, s * 0.15);
            mark.lineTo(s / 2, s * 0.9);
        } else if (change < 0) {
            mark.moveTo(0, s * 0.85);
            mark.lineTo(s, s * 0.85);
            mark.lineTo(s / 2, s * 0.1);
        } else {
            // The bar fills the middle fifth of the square, from 0.4 to 0.6 of its height.
            mark.addRect(0, s * 0.4, s, s * 0.2);
        }
        mark.closeSubpath();
        canvas.fill(mark, tint);
    });
}
