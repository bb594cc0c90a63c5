#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <string>

// Stored date-times are local times in ISO-8601 form without a zone designator, with
// milliseconds: 2026-03-05T14:07:09.120. UTC and zoned times are converted to local time first.
//
// Written by hand: the 20,000 times of a 10,000-report index take a tenth of the time that
// QDateTime::toString with a format takes (2.0 ms against 19.6 ms, bench/local_time_text.cpp).
QString localTimeText(const QDateTime& time);
std::string localTimeUtf8(const QDateTime& time);

// Reads ISO-8601 date-times as local times (a zone designator is honoured and converted).
//
// Turning a local wall-clock time into an instant asks the system's time-zone rules, which is
// slow; an index holds thousands of times on a few hundred days, so the reader remembers each
// day's UTC offset and builds the time from it. Days with a daylight-saving change go the slow
// way. One reader per batch; not for sharing between threads. Reading an index's 20,000 times
// takes a fifth of the time of QDateTime::fromString (2.1 ms against 10.9 ms).
class LocalTimeReader {
public:
    // None when the text is not an ISO-8601 date-time.
    std::optional<QDateTime> read(const QString& text);

private:
    std::optional<int> dayOffset(const QDate& date);

    QHash<qint64, std::optional<int>> offsets_;
};

// The same instant and wall-clock time with its UTC offset pinned, so that comparing and sorting
// need no further time-zone lookups.
QDateTime withFixedOffset(const QDateTime& time);

// One-off reading, without the day cache.
std::optional<QDateTime> parseLocalTime(const QString& text);
