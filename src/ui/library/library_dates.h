#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The words the library list uses for when a report was created.
class LibraryDates {
public:
    // "Today" (also for a date after `today`), "Yesterday", a weekday name within the last week,
    // "March 5" earlier in this year, "March 5, 2025" in an earlier year.
    static QString dayLabel(const QDate& date, const QDate& today);
    // The time on a 12-hour clock: "9:05 am", "12:30 pm", "12:00 am" at midnight.
    static QString timeLabel(const QTime& time);
};
