#pragma once

#include <QDate>
#include <optional>

// The date picker of the form, behind an interface so that tests can answer it. Modal, on the
// GUI thread; none when the user cancels.
class DatePicker {
public:
    virtual ~DatePicker() = default;

    // A day between `first` and `last` (both included), starting at `initial`.
    virtual std::optional<QDate> pickDate(const QDate& initial, const QDate& first,
                                          const QDate& last) = 0;
};
