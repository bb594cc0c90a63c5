/*
 * Runs the dialog to its end and reads the chosen day only when it was accepted; any other close
 * gives nullopt.
 */
#include "ui/form/calendar_date_picker.h"

#include "ui/form/date_picker_dialog.h"

std::optional<QDate> CalendarDatePicker::pickDate(const QDate& initial, const QDate& first,
                                                  const QDate& last) {
    DatePickerDialog dialog(initial, first, last, parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedDate();
}
