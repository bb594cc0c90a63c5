/*
 * Turns a creation date and time into the short English words of the list. The day label depends
 * on the caller's `today`, so it has to be asked for again when the day changes.
 */
#include "ui/library/library_dates.h"

#include <array>

namespace {

// Fixed English words: the interface is English whatever the system's locale.
const std::array<const char*, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};
const std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};

}  // namespace

QString LibraryDates::dayLabel(const QDate& date, const QDate& today) {
    const qint64 days = date.daysTo(today);
    if (days < 1) {
        return QStringLiteral("Today");
    }
    if (days == 1) {
        return QStringLiteral("Yesterday");
    }
    // Six days back is the limit: seven days back has the same weekday as today and would be
    // ambiguous.
    if (days < 7) {
        // dayOfWeek() counts from 1 for Monday, the table from 0.
        return QLatin1String(kWeekdays[date.dayOfWeek() - 1]);
    }
    const QString monthDay =
        QStringLiteral("%1 %2").arg(QLatin1String(kMonths[date.month() - 1])).arg(date.day());
    if (date.year() == today.year()) {
        return monthDay;
    }
    return QStringLiteral("%1, %2").arg(monthDay).arg(date.year());
}

QString LibraryDates::timeLabel(const QTime& time) {
    const int hour = time.hour();
    // Hours 0 and 12 both leave 0 and become 12, while 13 becomes 1.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(twelve)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QLatin1String("am") : QLatin1String("pm"));
}
