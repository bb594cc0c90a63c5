/*
 * Checks the wording of day and time labels at the points where it changes. Today's date is passed
 * in, so the results do not depend on the day the tests run.
 */
#include "ui/library/library_dates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(LibraryDates, DayLabelsCountCalendarDaysBackFromToday) {
    // Weekday names stop after six days, because the seventh day back, March 4, is a Wednesday
    // again like today.
    const QDate today(2026, 3, 11);  // a Wednesday
    const struct {
        QDate date;
        const char* label;
    } cases[] = {
        {QDate(2026, 3, 12), "Today"},  // a future date
        {QDate(2027, 1, 1), "Today"},
        {today, "Today"},
        {QDate(2026, 3, 10), "Yesterday"},
        {QDate(2026, 3, 9), "Monday"},
        {QDate(2026, 3, 5), "Thursday"},  // six days ago
        {QDate(2026, 3, 4), "March 4"},   // seven days ago
        {QDate(2026, 1, 1), "January 1"},
        {QDate(2025, 12, 31), "December 31, 2025"},
        {QDate(2019, 9, 30), "September 30, 2019"},
    };
    for (const auto& c : cases) {
        // The date is added to the message, since the loop's cases share one line.
        EXPECT_EQ(LibraryDates::dayLabel(c.date, today), QString::fromUtf8(c.label))
            << c.date.toString(Qt::ISODate).toStdString();
    }
    // Early in January, last week lies in the previous year: weekday names, then the year.
    EXPECT_EQ(LibraryDates::dayLabel(QDate(2025, 12, 31), QDate(2026, 1, 2)), u"Wednesday"_s);
    // Thirteen days back is beyond the weekday names, so the date is written out, with its year
    // because that is not today's.
    EXPECT_EQ(LibraryDates::dayLabel(QDate(2025, 12, 20), QDate(2026, 1, 2)),
              u"December 20, 2025"_s);
}

TEST(LibraryDates, TimeLabelsUseTwelveHourClock) {
    // Hours 0 and 12 both read as 12, and seconds are dropped, not rounded: 0:07:59 gives 12:07.
    const struct {
        QTime time;
        const char* label;
    } cases[] = {
        {QTime(0, 0), "12:00 am"},   {QTime(0, 7, 59), "12:07 am"}, {QTime(9, 5), "9:05 am"},
        {QTime(11, 59), "11:59 am"}, {QTime(12, 0), "12:00 pm"},    {QTime(12, 30), "12:30 pm"},
        {QTime(13, 1), "1:01 pm"},   {QTime(23, 59), "11:59 pm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LibraryDates::timeLabel(c.time), QString::fromUtf8(c.label));
    }
}

}  // namespace
