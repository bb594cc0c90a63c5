/*
 * Keeps the full text apart from the text QLabel shows, and works the shown one out again when the
 * text, elide mode, width or font changes. The preferred width is measured from the full text, so
 * a label that is cut still asks for the room to show it whole.
 */
#include "ui/elided_label.h"

#include <QEvent>

#include "ui/state_fonts.h"

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setFullText(const QString& text) {
    if (text == full_ && !QLabel::text().isEmpty()) {
        return;
    }
    full_ = text;
    setToolTip(QString());
    refresh();
    updateGeometry();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode) {
    mode_ = mode;
    refresh();
}

void ElidedLabel::setSelected(bool selected) {
    selectable_ = true;
    // A font that really changes comes back through changeEvent, which elides the text again for
    // the new face.
    setFont(StateFonts::forState(font(), selected));
}

QSize ElidedLabel::minimumSizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2,
                 QLabel::minimumSizeHint().height());
}

QSize ElidedLabel::sizeHint() const {
    const int full = (selectable_ ? StateFonts::widestWidth(full_, font())
                                  : fontMetrics().horizontalAdvance(full_)) +
                     2;
    return QSize(qMin(full, maximumWidth()), QLabel::sizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    refresh();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refresh();
    }
}

void ElidedLabel::refresh() {
    const QString shown = fontMetrics().elidedText(full_, mode_, width());
    // Setting an unchanged text would only trigger needless layout work.
    if (shown != QLabel::text()) {
        setText(shown);
    }
}
