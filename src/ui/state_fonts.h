#pragma once

#include <QFont>
#include <QString>

// The two faces of a control's text: regular, and semibold while the control is selected (a
// checked segment, the active tab, a chosen pill or chip). A control sized for the wider face
// keeps one width in both states, so a selection never clips its text nor moves its neighbours.
class StateFonts {
public:
    // `font` with the weight of the given state.
    static QFont forState(const QFont& font, bool selected);

    // The width of `text` in the wider of the two faces of `font`, measured as QFontMetrics::size
    // measures it with `flags` (Qt::TextShowMnemonic for buttons, as Qt sizes them).
    static int widestWidth(const QString& text, const QFont& font, int flags = Qt::TextSingleLine);

    // How much wider `text` is in its widest face than in `shown`, the face it has now.
    static int missingWidth(const QString& text, const QFont& shown,
                            int flags = Qt::TextSingleLine);
};
