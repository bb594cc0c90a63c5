#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Stored date-times are local times in ISO-8601 form without a zone designator, with
// milliseconds: 2026-03-05T14:07:09.120.
QString localTimeText(const QDateTime& time);

// Reads an ISO-8601 date-time as local time (a zone designator is honoured and converted);
// none when the text is not one.
std::optional<QDateTime> parseLocalTime(const QString& text);
