/*
 * Picks the stored reports whose title matches the report's name and orders them by recording
 * date, with both functions reading dates through one parser.
 */
#include "app/baseline_candidates.h"

#include <QDate>
#include <algorithm>

namespace {
QDate recordingDate(const QString& text) {
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}
}  // namespace

QVector<LibraryEntry> BaselineCandidates::of(const QVector<LibraryEntry>& entries,
                                             const QString& reportId, const ReportState& report) {
    const QString name = report.name.trimmed();
    QVector<LibraryEntry> same;
    // Without this, an unnamed report would match every entry with a blank title.
    if (name.isEmpty()) {
        return same;
    }
    for (const LibraryEntry& entry : entries) {
        if (entry.id != reportId && entry.title.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            same.append(entry);
        }
    }
    // The library lists newest created first; that order stays among equal or missing dates.
    std::stable_sort(same.begin(), same.end(), [](const LibraryEntry& a, const LibraryEntry& b) {
        // An invalid QDate compares lower than any valid one, so entries without a readable date
        // come last.
        return recordingDate(a.date) > recordingDate(b.date);
    });
    return same;
}

bool BaselineCandidates::isNewer(const QString& date, const QString& reportDate) {
    const QDate earlier = recordingDate(date);
    const QDate report = recordingDate(reportDate);
    // Validity is checked first because any real date would otherwise count as newer than a
    // missing one.
    return earlier.isValid() && report.isValid() && earlier > report;
}
