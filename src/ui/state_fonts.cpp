/*
 * Derives both faces from one font by changing its weight alone, then compares their text widths.
 */
#include "ui/state_fonts.h"

#include <QFontMetrics>
#include <algorithm>

QFont StateFonts::forState(const QFont& font, bool selected) {
    QFont face = font;
    face.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    return face;
}

int StateFonts::widestWidth(const QString& text, const QFont& font, int flags) {
    return std::max(QFontMetrics(forState(font, false)).size(flags, text).width(),
                    QFontMetrics(forState(font, true)).size(flags, text).width());
}

int StateFonts::missingWidth(const QString& text, const QFont& shown, int flags) {
    // If the text is 50 px regular and 54 semibold, this gives 4 while regular is shown and 0
    // while semibold is.
    return widestWidth(text, shown, flags) - QFontMetrics(shown).size(flags, text).width();
}
