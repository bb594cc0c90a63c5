/*
 * Reports a user's pick through chosen(), while setValue() shows a stored value without emitting
 * any signal, so that showing a report is not taken for an edit.
 */
#include "ui/form/choice_field.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include "ui/form/form_fields.h"
#include "ui/rounded_popup.h"

ChoiceField::ChoiceField(const QStringList& options, const QString& hint, QWidget* parent)
    : QComboBox(parent) {
    setProperty("formInput", true);
    setFocusPolicy(Qt::StrongFocus);
    addItems(options);
    setPlaceholderText(hint);
    // Adding items to an empty combo box selects the first one; clearing the choice lets the hint
    // show.
    setCurrentIndex(-1);
    // The list is drawn with the form's 12 px corners (FormStyle).
    RoundedPopup::apply(this, 12);
    connect(this, &QComboBox::activated, this, [this](int index) { emit chosen(itemText(index)); });
}

void ChoiceField::setValue(const QString& value) {
    // No match gives -1, which is also the index for no choice.
    const int index = findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index != currentIndex()) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
    // Runs even when the index is unchanged, as the outline must also be right on the first call.
    FormFields::setRequired(this, index < 0);
}

void ChoiceField::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        // An ignored wheel event goes on to the parent, which can then scroll.
        event->ignore();
    }
}
