/*
 * Answers repeated height queries from a short list of widths already measured, and lets QLabel
 * lay the text out for a new width. The list is emptied when the text, font, style or layout
 * direction changes.
 */
#include "ui/wrapping_label.h"

#include <QEvent>

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int WrappingLabel::heightForWidth(int width) const {
    if (text() != measuredText_) {
        measuredText_ = text();
        heights_.clear();
    }
    for (const Measured& measured : heights_) {
        if (measured.width == width) {
            return measured.height;
        }
    }
    const int height = QLabel::heightForWidth(width);
    if (heights_.size() == kRemembered) {
        // The oldest entry makes room, so a fifth width pushes out the first.
        heights_.remove(0);
    }
    heights_.append({width, height});
    return height;
}

void WrappingLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
            heights_.clear();
            break;
        default:
            break;
    }
    QLabel::changeEvent(event);
}
