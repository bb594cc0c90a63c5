#include "ui/state_fonts.h"

#include <QFontMetrics>
#include <algorithm>

QFont StateFonts::forState(const QFont& font, bool selected) {
    QFont face = font;
    face.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    return face;
}

int StateFonts::widestAdvance(const QString& text, const QFont& font) {
    return std::max(QFontMetrics(forState(font, false)).horizontalAdvance(text),
                    QFontMetrics(forState(font, true)).horizontalAdvance(text));
}

int StateFonts::missingWidth(const QString& text, const QFont& shown) {
    return widestAdvance(text, shown) - QFontMetrics(shown).horizontalAdvance(text);
}
