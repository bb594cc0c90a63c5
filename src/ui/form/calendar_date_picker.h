#pragma once

#include "ui/form/date_picker.h"

class QWidget;

// The program's date picker: DatePickerDialog, modal over `parent`'s window.
class CalendarDatePicker : public DatePicker {
public:
    explicit CalendarDatePicker(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<QDate> pickDate(const QDate& initial, const QDate& first,
                                  const QDate& last) override;

private:
    QWidget* parent_;
};
