#pragma once

#include <QString>
#include <QVector>

#include "models/report_state.h"
#include "services/library_entry.h"

// The stored reports a report may be compared with: those of the same patient (names equal once
// trimmed, ignoring case), the report itself left out, newest recording first.
class BaselineCandidates {
public:
    static QVector<LibraryEntry> of(const QVector<LibraryEntry>& entries, const QString& reportId,
                                    const ReportState& report);
    // Whether `date` was recorded after `reportDate` (both "yyyy-MM-dd"); false when either is
    // not a date.
    static bool isNewer(const QString& date, const QString& reportDate);
};
