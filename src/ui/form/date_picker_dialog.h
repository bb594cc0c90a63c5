#pragma once

#include <QDate>

#include "ui/dialog_frame.h"

class QCalendarWidget;
class QPushButton;
class QToolButton;

// The form's date picker: a month calendar in the workspace's dialog card, drawn in the form's
// colours with the shown month and year in ink above it. The keyboard works as in any calendar:
// arrows move the day, Page Up and Page Down the month, Return picks the day and Escape cancels.
class DatePickerDialog : public DialogFrame {
    Q_OBJECT
public:
    // A day between `first` and `last` (both included), starting at `initial` (clamped).
    DatePickerDialog(const QDate& initial, const QDate& first, const QDate& last,
                     QWidget* parent = nullptr);

    QDate selectedDate() const;
    QCalendarWidget* calendar() const { return calendar_; }
    // The header buttons that show the month and the year.
    QToolButton* monthButton() const;
    QToolButton* yearButton() const;
    QPushButton* selectButton() const { return select_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void styleCalendar();

    QCalendarWidget* calendar_;
    QPushButton* select_;
};
