/*
 * Formats date-times as fixed-width local text and reads them back with few time-zone lookups.
 * Reading first tries the exact stored form and leaves other texts to Qt's ISO parser. A stored
 * time is combined with its day's cached UTC offset, or resolved on its own when that day has no
 * single offset; either way the result has its offset pinned.
 */
#include "services/local_time_text.h"

#include <algorithm>

namespace {

// Digits at text[from, from + count), or -1.
int digitsAt(const QString& text, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return -1;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool separatorsAt(const QString& text, std::initializer_list<std::pair<int, char>> expected) {
    for (const auto& [at, c] : expected) {
        if (text.at(at) != QLatin1Char(c)) {
            return false;
        }
    }
    return true;
}

struct WallClock {
    QDate date;
    QTime time;
};

// The form we write ourselves, with three or six fraction digits.
std::optional<WallClock> readStoredForm(const QString& text) {
    // 23 characters are 10 for the date, the T, 8 for the time, a point and 3 digits; 26 have
    // three more. The length is checked first because the fixed positions read below rely on it.
    if (text.size() != 23 && text.size() != 26) {
        return std::nullopt;
    }
    if (!separatorsAt(text, {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}, {19, '.'}})) {
        return std::nullopt;
    }
    const int fields[] = {digitsAt(text, 0, 4),  digitsAt(text, 5, 2),  digitsAt(text, 8, 2),
                          digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2),
                          digitsAt(text, 20, 3)};
    for (const int field : fields) {
        if (field < 0) {
            return std::nullopt;
        }
    }
    // The last three places must be digits but are then dropped: .120456 is kept as 120 ms, since
    // QTime holds milliseconds.
    if (text.size() == 26 && digitsAt(text, 23, 3) < 0) {
        return std::nullopt;
    }
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5], fields[6]);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return WallClock{date, time};
}

std::optional<QDateTime> readOtherForms(const QString& text) {
    // A text such as 2026-03-05T14:07:09Z has 20 characters and lands here; its zone is applied
    // before the conversion to local time.
    const QDateTime parsed = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    return withFixedOffset(parsed.toLocalTime());
}

// Fills from the right with leading zeros: 7 in two places gives 07. Higher digits that do not fit
// are lost, so values must suit the width.
void putDigits(char* at, int value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

std::string localTimeUtf8(const QDateTime& time) {
    // Local and fixed-offset times already hold the wall-clock time they were made from.
    const bool wallClock = time.timeSpec() == Qt::LocalTime || time.timeSpec() == Qt::OffsetFromUTC;
    const QDateTime local = wallClock ? time : time.toLocalTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    std::string text = "0000-00-00T00:00:00.000";
    // Clamped because putDigits would keep just the last four digits: the year 12026 becomes 9999,
    // not 2026.
    putDigits(&text[0], std::clamp(date.year(), 0, 9999), 4);
    putDigits(&text[5], date.month(), 2);
    putDigits(&text[8], date.day(), 2);
    putDigits(&text[11], clock.hour(), 2);
    putDigits(&text[14], clock.minute(), 2);
    putDigits(&text[17], clock.second(), 2);
    putDigits(&text[20], clock.msec(), 3);
    return text;
}

QString localTimeText(const QDateTime& time) {
    return QString::fromStdString(localTimeUtf8(time));
}

std::optional<QDateTime> LocalTimeReader::read(const QString& text) {
    const std::optional<WallClock> stored = readStoredForm(text);
    if (!stored) {
        return readOtherForms(text);
    }
    if (const std::optional<int> offset = dayOffset(stored->date)) {
        return QDateTime(stored->date, stored->time, Qt::OffsetFromUTC, *offset);
    }
    return withFixedOffset(QDateTime(stored->date, stored->time));
}

std::optional<int> LocalTimeReader::dayOffset(const QDate& date) {
    const auto known = offsets_.constFind(date.toJulianDay());
    if (known != offsets_.constEnd()) {
        return *known;
    }
    // Equal offsets at both ends of the day are taken to hold for all of it. A change from 3600 to
    // 7200 seconds gives none, and read then resolves each time by itself.
    const int start = QDateTime(date, QTime(0, 0)).offsetFromUtc();
    const int end = QDateTime(date, QTime(23, 59, 59, 999)).offsetFromUtc();
    const std::optional<int> offset = start == end ? std::optional<int>(start) : std::nullopt;
    // None is stored too, so a day with a change is examined once per reader.
    offsets_.insert(date.toJulianDay(), offset);
    return offset;
}

QDateTime withFixedOffset(const QDateTime& time) {
    if (time.timeSpec() == Qt::OffsetFromUTC || !time.isValid()) {
        return time;
    }
    // The offset is the one valid at this very instant: 13:07 UTC, where local time is one hour
    // ahead, becomes 14:07 with 3600.
    const QDateTime local = time.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::OffsetFromUTC, local.offsetFromUtc());
}

std::optional<QDateTime> parseLocalTime(const QString& text) {
    return LocalTimeReader().read(text);
}
