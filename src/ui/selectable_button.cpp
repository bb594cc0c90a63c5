/*
 * Ties the font weight to the checked state through toggled, and widens the size hint by what the
 * current face lacks.
 */
#include "ui/selectable_button.h"

#include "ui/state_fonts.h"

SelectableButton::SelectableButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {
    setCheckable(true);
    connect(this, &QPushButton::toggled, this, &SelectableButton::applyWeight);
    // A new button is unchecked and emits no toggled, so the regular weight is set here.
    applyWeight(false);
}

void SelectableButton::applyWeight(bool checked) {
    setFont(StateFonts::forState(font(), checked));
}

QSize SelectableButton::sizeHint() const {
    QSize hint = QPushButton::sizeHint();
    hint.rwidth() += StateFonts::missingWidth(text(), font(), Qt::TextShowMnemonic);
    return hint;
}
