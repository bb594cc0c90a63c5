#include "services/local_time_text.h"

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

// The form we write ourselves, with three or six fraction digits; parsed by hand because the index
// of a large library holds thousands of them.
std::optional<QDateTime> parseStoredForm(const QString& text) {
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
    if (text.size() == 26 && digitsAt(text, 23, 3) < 0) {
        return std::nullopt;
    }
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5], fields[6]);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return QDateTime(date, time);
}

}  // namespace

QString localTimeText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", date.year(), date.month(),
                             date.day(), clock.hour(), clock.minute(), clock.second(),
                             clock.msec());
}

std::optional<QDateTime> parseLocalTime(const QString& text) {
    if (auto stored = parseStoredForm(text)) {
        return stored;
    }
    const QDateTime parsed = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    return parsed.toLocalTime();
}
